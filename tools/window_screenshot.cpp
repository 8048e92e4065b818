// window_screenshot: the window as a new user sees it after splitting the sample words with the offline
// dictionary, saved as a PNG. Run by scripts/screenshot under Xvfb.

#include "gui/desktop_program.h"
#include "gui/window_layout.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    QTemporaryDir settingsFolder; // the screenshot never touches the user's own settings
    setenv("XDG_CONFIG_HOME", settingsFolder.path().toLocal8Bit().constData(), 1);
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: window_screenshot FILE.png\n");
        return 2;
    }
    {
        kestrova::QtSettings settings;
        settings.setValue("Dictionary host", "offline");
        settings.setValue("Open home page", "0");
    }
    kestrova::DesktopProgram program(QApplication::applicationDirPath().toStdString());
    program.start();
    int status = 1;
    QTimer::singleShot(300, [&] {
        // The closing box of the run would cover the window: press its button from here once it is up.
        QTimer::singleShot(500, [] {
            if (QWidget* box = QApplication::activeModalWidget()) box->close();
        });
        program.window().button(kestrova::WindowButton::LoadSamples).click(); // what a new user tries first
        program.window().button(kestrova::WindowButton::StartSplitting).click();
        QTimer::singleShot(300, [&] {
            status = program.window().grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
            QApplication::quit();
        });
    });
    QApplication::exec();
    return status;
}
