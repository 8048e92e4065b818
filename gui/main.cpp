// kestrova: the desktop program. Builds the Qt backends, hands them to the main window's logic, runs.

#include "app/main_window.h"
#include "platform/offline/offline_dictionary.h"
#include "platform/qt/main_window.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_common_dialog.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_event_loop.h"
#include "platform/qt/qt_process.h"
#include "platform/qt/qt_settings.h"
#include "platform/qt/qt_shell.h"
#include "platform/qt/qt_skin.h"
#include "platform/qt/splash_window.h"
#include "platform/sheet/xlsx_spreadsheet.h"
#include "platform/web/web_documents.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName("Kestrova");
    QApplication::setOrganizationName("Orvanta");
    QApplication::setApplicationVersion(KESTROVA_VERSION);
    const std::string programFolder = QApplication::applicationDirPath().toStdString();

    kestrova::MainWindow window;
    kestrova::QtMessageBox messages(&window);
    kestrova::QtInputBox input(&window);
    kestrova::QtSettings settings;
    kestrova::QtEventLoop events;
    kestrova::QtShell shell;
    kestrova::TimeSeededRandom random;
    kestrova::WebOptions webOptions;
    webOptions.userAgent = "Kestrova/" KESTROVA_VERSION;
    kestrova::WebDocumentFactory webDocuments(webOptions);
    kestrova::OfflineDocumentFactory offlineDocuments(KESTROVA_HYPHEN_DICTIONARY);
    kestrova::QtCommonDialog dialog(&window);
    kestrova::QtClipboard clipboard;
    kestrova::QtProgramLauncher launcher;
    kestrova::XlsxSpreadsheet spreadsheet(launcher);
    kestrova::FileSystemCalls files;
    kestrova::QtSkin skin(window);
    kestrova::QtProcessFactory processes;
    kestrova::SplashWindow splashWindow;
    kestrova::SteadyClock clock;
    kestrova::Splash splash(splashWindow, settings, events, clock, programFolder);

    kestrova::Form1 form({window, messages, input, settings, events, shell, random, webDocuments,
                          offlineDocuments, dialog, clipboard, spreadsheet, files, skin, processes, splash,
                          programFolder});
    window.attach(form);
    form.Form_Load();
    window.show();
    return QApplication::exec();
}
