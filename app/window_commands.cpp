/*
 * Builds the window's command families over its two lists, the shared corrections store and the
 * reporter, then runs start-up.
 */
#include "app/window_commands.h"

namespace kestrova {

// Members are built in their declaration order, not this list's; m_words, m_results, m_reporter
// and m_corrections are declared before the families that take them by reference, and must stay
// so.
WindowCommands::WindowCommands(const WindowServices& s)
    : m_view(s.view), m_reporter(s.messages), m_corrections(s.files, s.correctionsPath),
      m_startAndClose({s.view, s.messages, s.settings, s.events, s.shell, s.random, s.style, s.processes,
                       s.probe, s.splash, s.programFolder}),
      m_editing(m_words, m_results, s.input, s.messages, m_reporter),
      m_files(m_words, m_results,
              {s.dialogs, s.view, s.messages, s.events, s.files, s.clipboard, s.spreadsheet, s.settings},
              m_reporter),
      m_lookup(m_words, m_results,
               {s.view, s.messages, s.pages, s.parser, s.events, s.savedLookups, m_corrections,
                s.programFolder, s.reading},
               m_reporter),
      m_dictionaryChoice({s.dictionaryDialog, s.settings, s.processes, s.probe, s.events, s.messages,
                          s.savedLookups, m_corrections, s.shell}),
      m_correction(m_results, {s.input, s.messages, m_corrections})
{
}

void WindowCommands::startUp(WordListRestore restore)
{
    m_lookup.use(m_startAndClose.load(m_words, m_results));
    // With Later, the list stays empty until restoreWordList is called.
    if (restore == WordListRestore::Now) restoreWordList();
}

} // namespace kestrova
