#pragma once
// The splash window: the first picture of the program's Splash folder, shown for a few seconds while
// the main window loads, unless the user switched it off ("ShowAgain").

#include "platform/event_loop.h"
#include "platform/settings.h"
#include "platform/splash_view.h"

#include <string>

namespace kestrova {

// Waits the given seconds by a clock that does not jump back, letting the event loop run meanwhile.
void pause(double seconds, EventLoop& events, const MonotonicClock& clock);

class SteadyClock final : public MonotonicClock {
public:
    double seconds() const override;
};

// The first plain, unhidden file of the folder, by name; empty when there is none.
std::string firstSplashPicture(const std::string& folder);

class Splash {
public:
    Splash(SplashView& view, SettingsBackend& settings, EventLoop& events, const MonotonicClock& clock,
           std::string programFolder, double pauseSeconds = 4);

    // Shows the picture, waits, hides the window; returns at once when switched off or without a picture.
    void show();

private:
    void showAgainClicked();

    SplashView& m_view;
    SettingsBackend& m_settings;
    EventLoop& m_events;
    const MonotonicClock& m_clock;
    std::string m_programFolder;
    double m_pauseSeconds;
};

} // namespace kestrova
