// kestrova: the desktop program. Builds the Qt backends, hands them to the main window's logic, runs.

#include "app/main_window.h"
#include "backends/posix/posix_file_system.h"
#include "backends/qt/qt_clipboard.h"
#include "backends/qt/qt_common_dialog.h"
#include "backends/qt/qt_dialogs.h"
#include "backends/qt/qt_event_loop.h"
#include "backends/qt/qt_process.h"
#include "backends/qt/qt_settings.h"
#include "backends/qt/qt_shell.h"
#include "backends/qt/qt_skin.h"
#include "backends/web/web_documents.h"
#include "backends/xlsx/xlsx_spreadsheet.h"
#include "gui/main_window.h"
#include "gui/splash_window.h"

#include "build_info.h"
#include "common/application_name.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(kestrova::kApplicationTitle));
    QApplication::setOrganizationName(QString::fromUtf8(kestrova::kOrganizationName));
    QApplication::setApplicationVersion(kestrova::kVersion);
    const std::string programFolder = QApplication::applicationDirPath().toStdString();

    kestrova::MainWindow window;
    kestrova::QtMessageBox messages(&window);
    kestrova::QtInputBox input(&window);
    kestrova::QtSettings settings;
    kestrova::QtEventLoop events;
    kestrova::QtShell shell;
    kestrova::TimeSeededRandom random;
    kestrova::WebOptions webOptions;
    webOptions.userAgent = std::string("Kestrova/") + kestrova::kVersion;
    kestrova::WebDocumentFactory webDocuments(webOptions);
    kestrova::QtCommonDialog dialog(&window);
    kestrova::QtClipboard clipboard;
    kestrova::QtProgramLauncher launcher;
    kestrova::XlsxSpreadsheet spreadsheet(launcher);
    kestrova::PosixFileSystem files;
    kestrova::QtSkin skin(window);
    kestrova::QtProcessFactory processes;
    kestrova::SplashWindow splashWindow;
    kestrova::SteadyClock clock;
    kestrova::Splash splash(splashWindow, settings, events, clock, programFolder);

    kestrova::Form1 form({window, messages, input, settings, events, shell, random, webDocuments, dialog,
                          clipboard, spreadsheet, files, skin, processes, splash, programFolder});
    window.attach(form);
    form.Form_Load();
    window.show();
    return QApplication::exec();
}
