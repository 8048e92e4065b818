#pragma once
// Every platform service of the main window scripted, for tests that build a WindowCommands around their own
// view, skin and splash.

#include "app/window_commands.h"
#include "backends/posix/posix_file_system.h"
#include "tests/support/scripted.h"
#include "tests/support/scripted_pages.h"

namespace kestrova::testing {

struct ScriptedPlatform {
    explicit ScriptedPlatform(double randomDraw = 0.5) : random(randomDraw) {}

    WindowServices services(MainWindowView& view, Skin& skin, Splash& splash,
                            const std::string& programFolder)
    {
        return {view,   messages,  input,  settings,         events,      shell,
                random, documents, dialog, clipboard,        spreadsheet, files,
                skin,   processes, probe,  dictionaryDialog, splash,      programFolder};
    }

    ScriptedMessageBox messages;
    ScriptedInputBox input;
    MemorySettings settings;
    CountingEventLoop events;
    RecordingShell shell;
    ScriptedRandom random;
    ScriptedDocuments documents;
    ScriptedDialog dialog;
    MemoryClipboard clipboard;
    RecordingSpreadsheet spreadsheet;
    PosixFileSystem files;
    ScriptedProcesses processes;
    ScriptedProbe probe;
    ScriptedDictionaryDialog dictionaryDialog;
};

// A WindowCommands whose window, skin and splash window are scripted too; they write to one journal.
struct ScriptedForm : ScriptedPlatform {
    explicit ScriptedForm(double randomDraw = 0.5, const std::string& folder = "/nonexistent")
        : ScriptedPlatform(randomDraw), view(journal), skin(journal), splashView(journal),
          splash(splashView, settings, events, clock, folder), form(services(view, skin, splash, folder))
    {
        view.onCheckChanged = [this] { form.showWordToggled(); };
        messages.onShow = [this] { journal.push_back("message " + messages.shown.back().text); };
    }

    std::vector<std::string> journal;
    ScriptedView view;
    RecordingSkin skin;
    ScriptedSplashView splashView;
    SteppingClock clock{0.5};
    Splash splash;
    WindowCommands form;
};

} // namespace kestrova::testing
