#pragma once
// The running program for the window's tests, put together as main() does with the real backends, but
// with a shell and random source that never open a browser, a ping that never leaves the machine, and a
// spreadsheet program that is noted rather than started; and what those tests do to it as a person would.

#include "app/window_commands.h"
#include "backends/posix/posix_file_system.h"
#include "backends/qt_core/qt_background_work.h"
#include "backends/qt_core/qt_event_loop.h"
#include "backends/qt_core/qt_settings.h"
#include "backends/qt_widgets/qt_clipboard.h"
#include "backends/qt_widgets/qt_dialogs.h"
#include "backends/qt_widgets/qt_dictionary_dialog.h"
#include "backends/qt_widgets/qt_file_dialogs.h"
#include "backends/qt_widgets/qt_window_style.h"
#include "backends/sqlite/sqlite_lookup_cache.h"
#include "backends/web/gumbo_html_parser.h"
#include "backends/web/web_page_loader.h"
#include "backends/xlsx/xlsx_spreadsheet.h"
#include "gui/list_control.h"
#include "gui/main_window.h"
#include "gui/screen_centre.h"
#include "gui/splash_window.h"
#include "tests/support/dialog_answers.h"
#include "tests/support/scripted.h"
#include "tests/support/temp_folder.h"

#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

namespace kestrova::testing {

// Finds a spreadsheet program but records instead of starting it.
class RecordingLauncher final : public ProgramLauncher {
public:
    std::optional<std::string> find(const std::string& program) override
    {
        if (program == "soffice") return "/usr/bin/soffice";
        return std::nullopt;
    }
    bool startDetached(const std::string& program, const std::vector<std::string>& arguments) override
    {
        started.push_back({program, arguments});
        return true;
    }
    std::vector<std::pair<std::string, std::vector<std::string>>> started;
};

// The running program, put together as main() does, with a shell and random source that never open
// a browser.
struct Program {
    Program()
        : messages(&window), input(&window), dialogs(&window), style(window),
          splash(splashWindow, settings, events, clock, "/nonexistent"),
          form({window,
                messages,
                input,
                settings,
                events,
                shell,
                random,
                pages,
                parser,
                dialogs,
                clipboard,
                spreadsheet,
                files,
                style,
                processes,
                probe,
                dictionaryDialog,
                savedLookups,
                splash,
                "/nonexistent",
                cacheFolder.file("corrections.tsv"),
                &reading})
    {
        window.attach(form);
        form.startUp();
        window.show();
    }

    QPushButton& button(WindowButton which) { return window.button(which); }
    void click(WindowButton which) { QTest::mouseClick(&button(which), Qt::LeftButton); }

    MainWindow window;
    QtMessageBox messages;
    QtInputBox input;
    QtSettings settings;
    QtEventLoop events;
    RecordingShell shell;
    ScriptedRandom random{0.5};
    WebPageLoader pages{WebOptions{5000}};
    GumboHtmlParser parser;
    QtBackgroundWork reading;
    QtFileDialogs dialogs;
    QtClipboard clipboard;
    RecordingLauncher launcher;
    XlsxSpreadsheet spreadsheet{launcher};
    PosixFileSystem files;
    QtWindowStyle style;
    ScriptedProcesses processes; // never a real ping from a test
    ScriptedProbe probe;
    QtDictionaryDialog dictionaryDialog{&window};
    TempFolder cacheFolder;
    SqliteLookupCache savedLookups{cacheFolder.file("lookups.sqlite")};
    SplashWindow splashWindow;
    SteadyClock clock;
    Splash splash;
    WindowCommands form;
};

// Twips as the layout gives them, in the pixels of 96 dots per inch.
inline QRect twips(int left, int top, int width, int height)
{
    return {left / 15, top / 15, width / 15, height / 15};
}

inline void clickRow(ListControl& list, int row, bool twice = false)
{
    const QRect area = list.visualRect(list.model()->index(row, 0));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, area.center());
    if (twice) QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, area.center());
}

inline std::vector<std::string> words(WindowCommands& form)
{
    std::vector<std::string> out;
    for (int row = 0; row < form.wordList().count(); ++row) out.emplace_back(form.wordList().text(row));
    return out;
}

} // namespace kestrova::testing
