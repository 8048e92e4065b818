#include "gui/desktop_program.h"

#include "common/application_name.h"
#include "common/build_info.h"
#include "common/user_folders.h"

#include <QTimer>

namespace kestrova {

namespace {

WebOptions webOptions()
{
    WebOptions options;
    options.userAgent = userAgent();
    return options;
}

} // namespace

DesktopProgram::DesktopProgram(const std::string& programFolder)
    : m_pages(webOptions()), m_savedLookups(savedLookupsPath(userFoldersFromEnvironment())),
      m_splash(m_splashWindow, m_settings, m_events, m_clock, programFolder),
      m_commands({m_window,
                  m_messages,
                  m_input,
                  m_settings,
                  m_events,
                  m_shell,
                  m_random,
                  m_pages,
                  m_parser,
                  m_dialogs,
                  m_clipboard,
                  m_spreadsheet,
                  m_files,
                  m_style,
                  m_processes,
                  m_probe,
                  m_dictionaryDialog,
                  m_savedLookups,
                  m_splash,
                  programFolder,
                  correctionsPath(userFoldersFromEnvironment()),
                  &m_reading})
{
    m_window.attach(m_commands);
}

void DesktopProgram::start(const std::vector<std::string>& wordFiles)
{
    m_commands.startUp(WindowCommands::WordListRestore::Later);
    m_window.show();
    // Once the window is on screen: the last session's list, however long, fills it after the first paint,
    // and a message about a file the command line named stands over it.
    QTimer::singleShot(0, &m_window, [this, wordFiles] {
        m_commands.restoreWordList();
        m_commands.openWordFiles(wordFiles);
        m_commands.windowShown();
    });
}

} // namespace kestrova
