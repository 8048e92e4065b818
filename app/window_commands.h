#pragma once
// WindowCommands, the main window's logic: one handler per control event, each handing the event to the
// command family that owns it. Each family is given only the services it uses. The Qt window is glue that
// calls these handlers; everything it shows it reads from here.

#include "app/appearance.h"
#include "app/dictionary_choice.h"
#include "app/file_commands.h"
#include "app/lookup_command.h"
#include "app/split_correction.h"
#include "app/start_and_close.h"
#include "app/word_list_editing.h"
#include "common/error_report.h"
#include "model/word_list.h"

namespace kestrova {

struct WindowServices {
    MainWindowView& view;
    MessageBox& messages;
    InputBox& input;
    SettingsBackend& settings;
    EventLoop& events;
    Shell& shell;
    RandomSource& random;
    PageLoader& pages; // the web dictionary's entry pages
    const HtmlParser& parser;
    FileDialogs& dialogs;
    Clipboard& clipboard;
    Spreadsheet& spreadsheet;
    FileSystem& files;
    WindowStyle& style;
    ProcessFactory& processes; // for the connectivity check
    ConnectionProbe& probe;
    DictionaryDialog& dictionaryDialog;
    LookupCache& savedLookups; // the web dictionary's pages, kept between runs
    Splash& splash;
    std::string programFolder;         // without a trailing separator
    std::string correctionsPath;       // the user's corrections file, read and written by both programs
    BackgroundWork* reading = nullptr; // parses the pages off the window's thread; none: parsed here
};

class WindowCommands {
public:
    explicit WindowCommands(const WindowServices& services);

    WordList& wordList() { return m_words; }
    ResultList& resultList() { return m_results; }

    // The window's start: its look, its settings and (unless it waits for restoreWordList) the word list
    // of the last session.
    enum class WordListRestore { Now, Later };
    void startUp(WordListRestore restore = WordListRestore::Now);
    void restoreWordList() { m_startAndClose.restoreWords(m_words); }
    // The window is on screen: the connectivity check runs now, so that it never delays the window.
    void windowShown() { m_startAndClose.checkOnline(m_lookup.host()); }
    void storeOnClose() { m_startAndClose.queryUnload(m_words); }
    // Ends the program's work at once: a running lookup stops without finishing its list.
    void endProgram() { m_unloaded = true; }

    void addOneWord() { m_editing.addOneWord(); }
    void addSampleWords() { m_editing.addSampleWords(); }
    void clearWords() { m_editing.clearWords(); }
    void clearResults() { m_editing.clearResults(); }
    // The list handlers get the row the list control has selected, if any.
    void wordListDoubleClicked(std::optional<int> row) { WordListEditing::removeRow(m_words, row); }
    void wordListKeyPressed(ListKey key, std::optional<int> row)
    {
        WordListEditing::keyPressed(m_words, key, row);
    }
    void resultListDoubleClicked(std::optional<int> row) { WordListEditing::removeRow(m_results, row); }
    void resultListKeyPressed(ListKey key, std::optional<int> row)
    {
        if (key == ListKey::Edit) return m_correction.correct(row);
        WordListEditing::keyPressed(m_results, key, row);
    }
    // "Correct Split…" (the menu over a result row, F2).
    void correctSplit(std::optional<int> row) { m_correction.correct(row); }
    void showWordToggled() { m_startAndClose.storeDisplayOption(); }
    // The pointer handlers of the buttons, the window's background, the frame and the lists.
    void pointerMoved(PointerArea area) { onPointerMoved(m_view, area); }
    void startSplitting()
    {
        m_lookup.start([this] { return m_unloaded; });
    }
    void stopSplitting() { m_lookup.stop(); } // Escape during a run
    // "Dictionary…" (the window's context menu, Ctrl+,).
    void chooseDictionary()
    {
        if (const std::optional<LookupChoice> chosen = m_dictionaryChoice.choose(m_lookup.choice()))
            m_lookup.use(*chosen);
    }
    void loadWordFiles() { m_files.loadWordFiles(); }
    // Word files dropped on the window, or named on the command line.
    void openWordFiles(const std::vector<std::string>& paths) { m_files.openWordFiles(paths); }
    void saveResultsText() { m_files.saveResultsText(); }
    void copyResults() { m_files.copyResults(); }
    void exportSpreadsheet() { m_files.exportSpreadsheet(); }

    // The dictionary host the lookup uses; "offline" selects the built-in offline dictionary.
    const std::string& dictionaryHost() const { return m_lookup.host(); }

private:
    MainWindowView& m_view;
    MessageBoxErrorReporter m_reporter;
    WordList m_words;
    ResultList m_results;
    CorrectionsStore m_corrections;
    StartAndClose m_startAndClose;
    WordListEditing m_editing;
    FileCommands m_files;
    LookupCommand m_lookup;
    DictionaryChoice m_dictionaryChoice;
    SplitCorrection m_correction;
    bool m_unloaded = false;
};

} // namespace kestrova
