#pragma once
// Form1, the main window's logic: the start-up and close sequences and one handler per control event.
// The Qt window is glue that calls these handlers; everything it shows it reads from here.

#include "app/home_page.h"
#include "app/word_lists.h"
#include "common/appearance.h"
#include "common/error_report.h"
#include "common/splash.h"
#include "lookup/syllable_lookup.h"
#include "io/atomic_file.h"
#include "platform/clipboard.h"
#include "platform/common_dialog.h"
#include "platform/event_loop.h"
#include "platform/main_window_view.h"
#include "platform/message_box.h"
#include "platform/settings.h"
#include "platform/process.h"
#include "platform/shell.h"
#include "platform/skin.h"
#include "platform/spreadsheet.h"

#include <string>

namespace kestrova {

inline constexpr std::string_view kApplicationTitle = "Kestrova";
inline constexpr int kDeleteKeyCode = 46;

struct Form1Services {
    MainWindowView& view;
    MessageBox& messages;
    InputBox& input;
    SettingsBackend& settings;
    EventLoop& events;
    Shell& shell;
    RandomSource& random;
    HtmlDocumentFactory& webDocuments;
    HtmlDocumentFactory& offlineDocuments; // for the dictionary host "offline"
    CommonDialog& dialog;                  // CommonDialog1, shared by the open and save commands
    Clipboard& clipboard;
    SpreadsheetAutomation& spreadsheet;
    FileSystemCalls& files;
    Skin& skin;                // SkinFramework1
    ProcessFactory& processes; // for the connectivity check
    Splash& splash;
    std::string programFolder; // without a trailing separator
};

class Form1 {
public:
    explicit Form1(Form1Services services);

    ListView& ListView1() { return m_words; }
    ListView& ListView2() { return m_results; }

    void Form_Load();
    void Form_QueryUnload();
    // Ends the program's work at once: a running lookup stops without finishing its list.
    void Form_Unload() { m_unloaded = true; }
    bool unloaded() const { return m_unloaded; }

    void PushButton6_Click(); // Add One Word
    void PushButton7_Click(); // Load Sample/Example Data
    void PushButton1_Click(); // Clear List
    void PushButton2_Click(); // Clear Results
    void ListView1_DblClick();
    void ListView1_KeyDown(int keyCode);
    void ListView2_DblClick();
    void ListView2_KeyDown(int keyCode);
    void Check5_Click();
    // The pointer handlers of the buttons, the window's background, the frame and the lists.
    void pointerMoved(PointerArea area) { onPointerMoved(m_services.view, area); }
    void PushButton17_Click(); // Start Splitting
    void PushButton3_Click();  // Load Words From File
    void PushButton4_Click();  // Save Results As Text File
    void PushButton5_Click();  // Copy Results To File
    void PushButton13_Click(); // Save Results As Excel File

    // The dictionary host the lookup uses; "offline" selects the built-in offline dictionary.
    const std::string& dictionaryHost() const { return m_lookupOptions.host; }

private:
    ErrorTrap trap(std::string_view handler);
    void showMessage(const std::string& text, MessageIcon icon);
    void loadWordFile(ErrorTrap& t, int step, const std::string& path);

    Form1Services m_services;
    MessageBoxErrorReporter m_reporter;
    ListView m_words;
    ListView m_results;
    LookupOptions m_lookupOptions;
    SyllableLookup m_webLookup;
    SyllableLookup m_offlineLookup;
    bool m_unloaded = false;
};

void CenterForm(MainWindowView& window);

} // namespace kestrova
