// kestrova: the desktop program. Builds the Qt backends, hands them to the main window's logic, runs.

#include "common/application_name.h"
#include "common/build_info.h"
#include "gui/desktop_program.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(kestrova::kApplicationTitle));
    QApplication::setOrganizationName(QString::fromUtf8(kestrova::kOrganizationName));
    QApplication::setApplicationVersion(kestrova::kVersion);
    QGuiApplication::setDesktopFileName(
        "com.kestrova.Kestrova"); // the desktop matches the window to its entry
    QCommandLineParser options;
    options.setApplicationDescription("Splits English words into syllables.");
    options.addHelpOption();
    options.addVersionOption();
    options.addPositionalArgument("FILE", "Word files to load at start.", "[FILE ...]");
    options.process(application); // --help and --version print to the terminal and end the program here
    kestrova::DesktopProgram program(QApplication::applicationDirPath().toStdString());
    std::vector<std::string> wordFiles; // "Open with" runs the program with the files to load
    for (const QString& argument : options.positionalArguments()) wordFiles.push_back(argument.toStdString());
    program.start(wordFiles);
    return QApplication::exec();
}
