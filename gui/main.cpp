// kestrova: the desktop program. Builds the Qt backends, hands them to the main window's logic, runs.

#include "app/main_window.h"
#include "platform/qt/main_window.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_event_loop.h"
#include "platform/qt/qt_settings.h"
#include "platform/qt/qt_shell.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName("Kestrova");
    QApplication::setOrganizationName("Orvanta");
    QApplication::setApplicationVersion(KESTROVA_VERSION);

    kestrova::MainWindow window;
    kestrova::QtMessageBox messages(&window);
    kestrova::QtInputBox input(&window);
    kestrova::QtSettings settings;
    kestrova::QtEventLoop events;
    kestrova::QtShell shell;
    kestrova::TimeSeededRandom random;
    const std::string programFolder = QDir::toNativeSeparators(QApplication::applicationDirPath()).toStdString();

    kestrova::Form1 form({window, messages, input, settings, events, shell, random, programFolder, {}});
    window.attach(form);
    form.Form_Load();
    window.show();
    return QApplication::exec();
}
