#pragma once
// WindowCommands, the main window's logic: one handler per control event, each handing the event to the
// command family that owns it. Each family is given only the services it uses. The Qt window is glue that
// calls these handlers; everything it shows it reads from here.

#include "app/appearance.h"
#include "app/dictionary_choice.h"
#include "app/file_commands.h"
#include "app/lookup_command.h"
#include "app/start_and_close.h"
#include "app/word_list_editing.h"
#include "common/error_report.h"
#include "model/row_list.h"
#include "platform/html_document.h"

namespace kestrova {

struct WindowServices {
    MainWindowView& view;
    MessageBox& messages;
    InputBox& input;
    SettingsBackend& settings;
    EventLoop& events;
    Shell& shell;
    RandomSource& random;
    HtmlDocumentFactory& pages; // the web dictionary's entry pages
    CommonDialog& dialog;       // CommonDialog1, shared by the open and save commands
    Clipboard& clipboard;
    SpreadsheetAutomation& spreadsheet;
    FileSystem& files;
    Skin& skin;                // SkinFramework1
    ProcessFactory& processes; // for the connectivity check
    ConnectionProbe& probe;
    DictionaryDialog& dictionaryDialog;
    Splash& splash;
    std::string programFolder; // without a trailing separator
};

class WindowCommands {
public:
    explicit WindowCommands(const WindowServices& services);

    RowList& wordList() { return m_words; }
    RowList& resultList() { return m_results; }

    void startUp();
    // The window is on screen: the connectivity check runs now, so that it never delays the window.
    void windowShown() { m_startAndClose.checkOnline(m_lookup.host()); }
    void storeOnClose() { m_startAndClose.queryUnload(m_words); }
    // Ends the program's work at once: a running lookup stops without finishing its list.
    void endProgram() { m_unloaded = true; }

    void addOneWord() { m_editing.addOneWord(); }         // Add One Word
    void addSampleWords() { m_editing.addSampleWords(); } // Load Sample/Example Data
    void clearWords() { m_editing.clearWords(); }         // Clear List
    void clearResults() { m_editing.clearResults(); }     // Clear Results
    void wordListDoubleClicked() { WordListEditing::removeSelected(m_words); }
    void wordListKeyPressed(ListKey key) { WordListEditing::keyPressed(m_words, key); }
    void resultListDoubleClicked() { WordListEditing::removeSelected(m_results); }
    void resultListKeyPressed(ListKey key) { WordListEditing::keyPressed(m_results, key); }
    void showWordToggled() { m_startAndClose.storeDisplayOption(); }
    // The pointer handlers of the buttons, the window's background, the frame and the lists.
    void pointerMoved(PointerArea area) { onPointerMoved(m_view, area); }
    void startSplitting() // Start Splitting
    {
        m_lookup.start([this] { return m_unloaded; });
    }
    void stopSplitting() { m_lookup.stop(); } // Escape during a run
    // "Dictionary…" (the window's context menu, Ctrl+,).
    void chooseDictionary()
    {
        if (const std::optional<std::string> host = m_dictionaryChoice.choose(m_lookup.host()))
            m_lookup.useHost(*host);
    }
    void loadWordFiles() { m_files.loadWordFiles(); } // Load Words From File
    // Word files dropped on the window, or named on the command line.
    void openWordFiles(const std::vector<std::string>& paths) { m_files.openWordFiles(paths); }
    void saveResultsText() { m_files.saveResultsText(); }     // Save Results As Text File
    void copyResults() { m_files.copyResults(); }             // Copy Results To File
    void exportSpreadsheet() { m_files.exportSpreadsheet(); } // Save Results As Excel File

    // The dictionary host the lookup uses; "offline" selects the built-in offline dictionary.
    const std::string& dictionaryHost() const { return m_lookup.host(); }

private:
    MainWindowView& m_view;
    MessageBoxErrorReporter m_reporter;
    RowList m_words;
    RowList m_results;
    StartAndClose m_startAndClose;
    WordListEditing m_editing;
    FileCommands m_files;
    LookupCommand m_lookup;
    DictionaryChoice m_dictionaryChoice;
    bool m_unloaded = false;
};

} // namespace kestrova
