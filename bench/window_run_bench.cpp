// "Start Splitting" in the real window over 100,000 words with the offline dictionary: from the click to
// the closing box, and how responsive the window stays meanwhile (the longest time between two passes of
// its event loop). The closing box is answered as it comes up.

#include "bench/private_home.h"
#include "gui/desktop_program.h"
#include "gui/list_control.h"
#include "gui/window_layout.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char* argv[])
{
    constexpr int kWords = 100'000;
    const std::string folder = kestrova::usePrivateHome("window-run");
    if (folder.empty()) return 1;
    QApplication application(argc, argv);
    {
        kestrova::QtSettings settings;
        settings.setValue("Dictionary host", "offline");
        std::string words;
        for (int i = 0; i < kWords; ++i) words += i % 2 ? "syllable;" : "education;";
        settings.setValue("Zip Codes", words);
    }
    kestrova::DesktopProgram program(QApplication::applicationDirPath().toStdString());
    program.start();

    QElapsedTimer clock, sinceTick;
    qint64 longestGap = 0, toBox = -1;
    QTimer ticker; // a pass of the event loop: how long since the last one
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longestGap = std::max(longestGap, sinceTick.restart());
        if (QWidget* box = QApplication::activeModalWidget(); box && toBox < 0) {
            toBox = clock.elapsed();
            box->close();
        }
    });
    QTimer::singleShot(100, [&] {
        clock.start();
        sinceTick.start();
        ticker.start(5);
        program.window().button(kestrova::WindowButton::StartSplitting).click();
        ticker.stop();
        std::printf("window run: %d offline words, %lld ms to the closing box (goal: 1500 ms), %d rows, "
                    "longest wait between two passes of the event loop %lld ms\n",
                    kWords, static_cast<long long>(toBox), program.window().resultsList().model()->rowCount(),
                    static_cast<long long>(longestGap));
        QApplication::quit();
    });
    QApplication::exec();
    return toBox >= 0 ? 0 : 1;
}
