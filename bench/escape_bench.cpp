// Escape during a run that waits on a slow page (20 s) in the real window: from the key to the closing
// box, with the rows of the words already done kept.

#include "backends/qt_core/qt_settings.h"
#include "bench/private_home.h"
#include "bench/server_process.h"
#include "gui/desktop_program.h"
#include "gui/list_control.h"
#include "gui/window_layout.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argc, char* argv[])
{
    using namespace kestrova;
    // The server runs in a child process; the "/dictionary/slow" handler sleeps 20 s before it
    // answers, so a run that reaches that word is still waiting when Escape is sent.
    ServerProcess server([](httplib::Server& routes) {
        routes.Get("/dictionary/quick", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(testing::headwordPage("quick"), "text/html");
        });
        routes.Get("/dictionary/slow", [](const httplib::Request&, httplib::Response& r) {
            std::this_thread::sleep_for(std::chrono::seconds(20));
            r.set_content(testing::headwordPage("slow"), "text/html");
        });
    });
    // An empty result means the private folder could not be made, and the benchmark exits with 1
    // before any window exists.
    const std::string folder = kestrova::usePrivateHome("escape");
    if (folder.empty()) return 1;
    QApplication application(argc, argv);
    {
        // The settings object lives only inside this block, so it is destroyed before
        // DesktopProgram is built from the same settings.
        QtSettings settings;
        settings.setValue("Dictionary host", server.host());
        // The run covers three words: "quick" answers at once, "slow" holds the run for 20 s, and
        // the last "quick" is never reached, so the kept rows count what was done before Escape.
        settings.setValue("Zip Codes", "quick;slow;quick;");
        settings.setValue("Open home page", "0");
    }
    DesktopProgram program(QApplication::applicationDirPath().toStdString());
    program.start();
    QElapsedTimer clock;
    // Stays -1 until the watch sees a modal box after the clock has started; main returns 1 in
    // that case.
    qint64 toBox = -1;
    QTimer watch;
    // This polls every 5 ms and records only the first modal box seen after Escape; the toBox < 0
    // test keeps later boxes from overwriting the time.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (QWidget* box = QApplication::activeModalWidget(); box && clock.isValid() && toBox < 0) {
            toBox = clock.elapsed();
            box->close();
        }
    });
    QTimer::singleShot(1500, [&] { // after the start-up check
        watch.start(5);
        // The next lines read toBox and the row count right after click(), so they rely on click()
        // returning only when the run has ended, with this timer and the watch firing while the
        // run is in progress.
        QTimer::singleShot(500, [&] { // the slow page is loading by now
            clock.start();
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&program.window(), &escape);
        });
        program.window().button(WindowButton::StartSplitting).click();
        std::printf("escape: %lld ms from Escape to the closing box (goal: under 1000 ms), %d row(s) kept\n",
                    static_cast<long long>(toBox), program.window().resultsList().model()->rowCount());
        QApplication::quit();
    });
    QApplication::exec();
    return toBox >= 0 ? 0 : 1;
}
