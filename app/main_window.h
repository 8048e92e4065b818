#pragma once
// Form1, the main window's logic: one handler per control event, each handing the event to the command
// family that owns it. Each family is given only the services it uses. The Qt window is glue that
// calls these handlers; everything it shows it reads from here.

#include "app/appearance.h"
#include "app/dictionary_choice.h"
#include "app/file_commands.h"
#include "app/lookup_command.h"
#include "app/start_and_close.h"
#include "app/word_list_editing.h"
#include "common/error_report.h"
#include "model/list_view.h"
#include "platform/html_document.h"

namespace kestrova {

struct Form1Services {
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

class Form1 {
public:
    explicit Form1(const Form1Services& services);

    ListView& ListView1() { return m_words; }
    ListView& ListView2() { return m_results; }

    void Form_Load();
    // The window is on screen: the connectivity check runs now, so that it never delays the window.
    void Form_Shown() { m_startAndClose.checkOnline(m_lookup.host()); }
    void Form_QueryUnload() { m_startAndClose.queryUnload(m_words); }
    // Ends the program's work at once: a running lookup stops without finishing its list.
    void Form_Unload() { m_unloaded = true; }

    void PushButton6_Click() { m_editing.addOneWord(); }     // Add One Word
    void PushButton7_Click() { m_editing.addSampleWords(); } // Load Sample/Example Data
    void PushButton1_Click() { m_editing.clearWords(); }     // Clear List
    void PushButton2_Click() { m_editing.clearResults(); }   // Clear Results
    void ListView1_DblClick() { WordListEditing::removeSelected(m_words); }
    void ListView1_KeyDown(ListKey key) { WordListEditing::keyPressed(m_words, key); }
    void ListView2_DblClick() { WordListEditing::removeSelected(m_results); }
    void ListView2_KeyDown(ListKey key) { WordListEditing::keyPressed(m_results, key); }
    void Check5_Click() { m_startAndClose.storeDisplayOption(); }
    // The pointer handlers of the buttons, the window's background, the frame and the lists.
    void pointerMoved(PointerArea area) { onPointerMoved(m_view, area); }
    void PushButton17_Click() // Start Splitting
    {
        m_lookup.start([this] { return m_unloaded; });
    }
    void StopSplitting() { m_lookup.stop(); } // Escape during a run
    // "Dictionary…" (the window's context menu, Ctrl+,).
    void ChooseDictionary()
    {
        if (const std::optional<std::string> host = m_dictionaryChoice.choose(m_lookup.host()))
            m_lookup.useHost(*host);
    }
    void PushButton3_Click() { m_files.loadWordFiles(); } // Load Words From File
    // Word files dropped on the window, or named on the command line.
    void OpenWordFiles(const std::vector<std::string>& paths) { m_files.openWordFiles(paths); }
    void PushButton4_Click() { m_files.saveResultsText(); }    // Save Results As Text File
    void PushButton5_Click() { m_files.copyResults(); }        // Copy Results To File
    void PushButton13_Click() { m_files.exportSpreadsheet(); } // Save Results As Excel File

    // The dictionary host the lookup uses; "offline" selects the built-in offline dictionary.
    const std::string& dictionaryHost() const { return m_lookup.host(); }

private:
    MainWindowView& m_view;
    MessageBoxErrorReporter m_reporter;
    ListView m_words;
    ListView m_results;
    StartAndClose m_startAndClose;
    WordListEditing m_editing;
    FileCommands m_files;
    LookupCommand m_lookup;
    DictionaryChoice m_dictionaryChoice;
    bool m_unloaded = false;
};

} // namespace kestrova
