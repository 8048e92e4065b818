#pragma once
// The desktop program put together: the real backends, the window and its logic, as main() runs them.

#include "app/window_commands.h"
#include "backends/posix/posix_file_system.h"
#include "backends/qt_core/qt_background_work.h"
#include "backends/qt_core/qt_event_loop.h"
#include "backends/qt_core/qt_process.h"
#include "backends/qt_core/qt_settings.h"
#include "backends/qt_widgets/qt_clipboard.h"
#include "backends/qt_widgets/qt_dialogs.h"
#include "backends/qt_widgets/qt_dictionary_dialog.h"
#include "backends/qt_widgets/qt_file_dialogs.h"
#include "backends/qt_widgets/qt_shell.h"
#include "backends/qt_widgets/qt_window_style.h"
#include "backends/sqlite/sqlite_lookup_cache.h"
#include "backends/web/gumbo_html_parser.h"
#include "backends/web/qt_connection_probe.h"
#include "backends/web/web_page_loader.h"
#include "backends/xlsx/xlsx_spreadsheet.h"
#include "gui/main_window.h"
#include "gui/splash_window.h"

#include <string>
#include <vector>

namespace kestrova {

class DesktopProgram {
public:
    explicit DesktopProgram(const std::string& programFolder);

    // Loads the window and the word files named on the command line, shows it, and checks the connection
    // once it is on screen.
    void start(const std::vector<std::string>& wordFiles = {});
    MainWindow& window() { return m_window; }

private:
    MainWindow m_window;
    QtMessageBox m_messages{&m_window};
    QtInputBox m_input{&m_window};
    QtSettings m_settings;
    QtEventLoop m_events;
    QtShell m_shell;
    TimeSeededRandom m_random;
    WebPageLoader m_pages;
    GumboHtmlParser m_parser;
    QtBackgroundWork m_reading; // after the parser: its end waits for the parses it runs
    QtFileDialogs m_dialogs{&m_window};
    QtClipboard m_clipboard;
    QtProgramLauncher m_launcher;
    XlsxSpreadsheet m_spreadsheet{m_launcher};
    PosixFileSystem m_files;
    QtWindowStyle m_style{m_window};
    QtProcessFactory m_processes;
    QtConnectionProbe m_probe;
    QtDictionaryDialog m_dictionaryDialog{&m_window};
    SqliteLookupCache m_savedLookups;
    SplashWindow m_splashWindow;
    SteadyClock m_clock;
    Splash m_splash;
    WindowCommands m_commands;
};

} // namespace kestrova
