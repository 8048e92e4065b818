#pragma once
// The window's start-up sequence (startUp) and its close (storeOnClose), and the display option,
// the one setting the window changes while it runs.

#include "app/home_page.h"
#include "app/lookup_command.h"
#include "app/splash.h"
#include "model/result_list.h"
#include "model/word_list.h"
#include "platform/connection_probe.h"
#include "platform/event_loop.h"
#include "platform/main_window_view.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "platform/settings.h"
#include "platform/shell.h"
#include "platform/window_style.h"

#include <string>

namespace kestrova {

struct StartupServices {
    MainWindowView& view;
    MessageBox& messages;
    SettingsBackend& settings;
    EventLoop& events;
    Shell& shell;
    RandomSource& random;
    WindowStyle& style;
    ProcessFactory& processes; // for the connectivity check
    ConnectionProbe& probe;
    Splash& splash;
    std::string programFolder; // without a trailing separator
};

class StartAndClose {
public:
    explicit StartAndClose(StartupServices services) : m_services(std::move(services)) {}

    // Every start-up step in order; returns the dictionary the settings name.
    LookupChoice load(WordList& words, ResultList& results);
    // The word list of the last session, which may be long: the desktop program fills it once the window
    // is on screen.
    void restoreWords(WordList& words);
    // Once the window is on screen: whether the dictionary host answers (the offline one needs no check).
    void checkOnline(const std::string& dictionaryHost);
    void queryUnload(const WordList& words);
    void storeDisplayOption();

private:
    StartupServices m_services;
};

} // namespace kestrova
