/*
 * Shows the first picture of the Splash folder in a window sized to it plus a strip for the check
 * box, waits while letting events run, then hides it; the check box writes ShowAgain, which the
 * next show reads.
 */
#include "app/splash.h"

#include "common/application_name.h"
#include "common/leading_number.h"
#include "io/file_exists.h"
#include "model/settings_store.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

namespace kestrova {

namespace {

constexpr int kCheckStripTwips = 300;

} // namespace

double SteadyClock::seconds() const
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void pause(double seconds, EventLoop& events, const MonotonicClock& clock)
{
    const double start = clock.seconds();
    while (true) {
        const double left = seconds - (clock.seconds() - start);
        if (left <= 0) return;
        // Waits in slices of 1 to 50 ms so the clock is rechecked often: 0.12 s left waits 50 ms,
        // and 0.0004 s left waits 1 ms rather than 0.
        events.waitForEvents(std::max(1, std::min(50, static_cast<int>(left * 1000))));
    }
}

std::string firstSplashPicture(const std::string& folder)
{
    std::error_code error;
    std::vector<std::string> names;
    // A folder that cannot be read sets the error and yields no entries, so the result is empty.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        std::error_code typeError;
        if (name.starts_with(".") || !entry.is_regular_file(typeError)) continue;
        names.push_back(name);
    }
    if (names.empty()) return {};
    // The smallest name by byte order wins, so "B.png" comes before "a.png".
    return *std::min_element(names.begin(), names.end());
}

Splash::Splash(SplashView& view, SettingsBackend& settings, EventLoop& events, const MonotonicClock& clock,
               std::string programFolder, double pauseSeconds)
    : m_view(view), m_settings(settings), m_events(events), m_clock(clock),
      m_programFolder(std::move(programFolder)), m_pauseSeconds(pauseSeconds)
{
    // The view calls back into this object on each click, so this Splash must outlive those
    // callbacks.
    m_view.onCheckBoxClick = [this] { showAgainClicked(); };
}

void Splash::show()
{
    // Read as a number; text that is not a number counts as 0, so the window shows.
    if (leadingNumber(readSetting(m_settings, kShowAgainKey, "0")) != 0) return;
    const std::string folder = m_programFolder + "/Splash/";
    const std::string name = firstSplashPicture(folder);
    if (name.empty() || !fileExists(folder + name)) return;
    m_view.setCaption(std::string(kApplicationTitle));
    const std::optional<Size> picture = m_view.loadPicture(folder + name);
    if (!picture) return; // not a picture: no window, no delay
    // The check box strip is added below the picture, and the check box sits 20 twips above the
    // window's bottom edge.
    const Size image{picture->width, picture->height + kCheckStripTwips};
    m_view.setImageSize(image);
    m_view.setWindowSize(image);
    m_view.setCheckBoxTop(image.height - m_view.checkBoxHeight() - 20);
    const int w = image.width, h = image.height;
    m_view.setLines({0, 0, 0, 10000}, {0, 0, 10000, 0}, {w - 10, 0, w - 10, 10000},
                    {0, h - 10, 10000, h - 10});
    m_view.showNonModal();
    m_view.centreOnScreen();
    pause(m_pauseSeconds, m_events, m_clock);
    m_view.hide();
}

void Splash::showAgainClicked()
{
    writeSetting(m_settings, kShowAgainKey, m_view.checkBoxChecked() ? "1" : "0");
}

} // namespace kestrova
