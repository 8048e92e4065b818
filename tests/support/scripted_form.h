/*
 * Builds a WindowCommands from fakes: ScriptedPlatform owns one of each service, and services()
 * bundles them with the caller's view, style and splash into a WindowServices. ScriptedForm
 * supplies those three itself and then builds the WindowCommands. Members are built in the order
 * they are declared, so each one comes after anything it takes: events before documents,
 * cacheFolder before savedLookups, journal before the views, clock before splash, and form last.
 */
#pragma once
// Every platform service of the main window scripted, for tests that build a WindowCommands around their own
// view, skin and splash.

#include "app/window_commands.h"
#include "backends/posix/posix_file_system.h"
#include "backends/sqlite/sqlite_lookup_cache.h"
#include "backends/web/gumbo_html_parser.h"
#include "tests/support/scripted.h"
#include "tests/support/scripted_pages.h"
#include "tests/support/temp_folder.h"

namespace kestrova::testing {

struct ScriptedPlatform {
    explicit ScriptedPlatform(double randomDraw = 0.5) : random(randomDraw) {}

    WindowServices services(MainWindowView& view, WindowStyle& style, Splash& splash,
                            const std::string& programFolder)
    {
        // The corrections file and the lookup cache both sit in cacheFolder, so each platform
        // starts from a fresh folder.
        return {view,
                messages,
                input,
                settings,
                events,
                shell,
                random,
                documents,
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
                programFolder,
                cacheFolder.file("corrections.tsv")};
    }

    ScriptedMessageBox messages;
    ScriptedInputBox input;
    MemorySettings settings;
    CountingEventLoop events;
    RecordingShell shell;
    ScriptedRandom random;
    ScriptedPages documents{events};
    GumboHtmlParser parser;
    ScriptedFileDialogs dialogs;
    MemoryClipboard clipboard;
    RecordingSpreadsheet spreadsheet;
    PosixFileSystem files;
    ScriptedProcesses processes;
    ScriptedProbe probe;
    ScriptedDictionaryDialog dictionaryDialog;
    TempFolder cacheFolder;
    SqliteLookupCache savedLookups{cacheFolder.file("lookups.sqlite")};
};

// A WindowCommands whose window, skin and splash window are scripted too; they write to one journal.
struct ScriptedForm : ScriptedPlatform {
    explicit ScriptedForm(double randomDraw = 0.5, const std::string& folder = "/nonexistent")
        : ScriptedPlatform(randomDraw), view(journal), style(journal), splashView(journal),
          splash(splashView, settings, events, clock, folder), form(services(view, style, splash, folder))
    {
        // This is set in the body, not the initialiser list, because the hook calls into form, and
        // form exists only once every member is built.
        view.onCheckChanged = [this] { form.showWordToggled(); };
        // Each message box that is shown adds its text to the journal, so it takes its place among
        // the view, style and splash entries in the order they happened.
        messages.onShow = [this] { journal.push_back("message " + messages.shown.back().text); };
    }

    std::vector<std::string> journal;
    ScriptedView view;
    RecordingStyle style;
    ScriptedSplashView splashView;
    SteppingClock clock{0.5};
    Splash splash;
    WindowCommands form;
};

} // namespace kestrova::testing
