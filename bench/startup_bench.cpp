// From the start of the desktop program to the first paint of its window, with the real backends and
// a fresh settings folder (no word list, no splash picture). The connectivity check runs once the
// window is on screen, so it is not part of this time.

#include "bench/private_home.h"
#include "gui/desktop_program.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// Seconds from this process's start to now, by the kernel's clock of process starts (10 ms ticks).
double secondsSinceProcessStart()
{
    std::ifstream statFile("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(statFile)), {});
    std::size_t at = stat.rfind(')');
    for (int field = 2; field < 22 && at != std::string::npos; ++field) at = stat.find(' ', at + 1);
    const double started = std::stod(stat.substr(at + 1)) / static_cast<double>(sysconf(_SC_CLK_TCK));
    double uptime = 0;
    std::ifstream("/proc/uptime") >> uptime;
    return uptime - started;
}

class FirstPaint final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            at = std::chrono::steady_clock::now();
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }
    bool painted = false;
    std::chrono::steady_clock::time_point at; // of the first paint
};

} // namespace

int main(int argc, char* argv[])
{
    const double beforeMain = secondsSinceProcessStart();
    auto start = std::chrono::steady_clock::now();
    const std::string folder = kestrova::usePrivateHome("startup");
    if (folder.empty()) return 1;
    // KESTROVA_BENCH_LIST_MB: a word list of so many megabytes in the settings, as a long session leaves.
    if (const char* megabytes = std::getenv("KESTROVA_BENCH_LIST_MB")) {
        std::filesystem::create_directories(folder + "/Orvanta");
        std::ofstream settings(folder + "/Orvanta/Kestrova.conf", std::ios::binary);
        settings << "[Kestrova]\nZip%20Codes=";
        const std::size_t words = static_cast<std::size_t>(std::atof(megabytes) * 1e6 / 8);
        for (std::size_t i = 0; i < words; ++i) settings << "word" << (i % 1000 + 100) << ';';
        settings << "\n";
        settings.close();
        std::printf("(a word list of %s MB written to the settings in %.0f ms, not counted)\n", megabytes,
                    1000 * std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        start = std::chrono::steady_clock::now();
    }
    QApplication application(argc, argv);
    kestrova::DesktopProgram program(folder);
    FirstPaint watch;
    program.window().installEventFilter(&watch);
    program.start();
    QTimer::singleShot(10'000, &application, &QCoreApplication::quit);
    QApplication::exec();
    const double toPaint = std::chrono::duration<double>(watch.at - start).count();
    std::printf(
        "start to first paint: %.0f ms (%.0f ms before main, %.0f ms from main; goal: under 300 ms)%s\n",
        1000 * (beforeMain + toPaint), 1000 * beforeMain, 1000 * toPaint,
        watch.painted ? "" : " - the window was never painted");
    return watch.painted ? 0 : 1;
}
