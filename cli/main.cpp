// kestrova-split: the batch front end. Builds the backends, hands them to the core, runs.

#include "backends/posix/posix_file_system.h"
#include "backends/posix/termination_signals.h"
#include "backends/qt_core/qt_background_work.h"
#include "backends/qt_core/qt_event_loop.h"
#include "backends/sqlite/sqlite_lookup_cache.h"
#include "backends/web/gumbo_html_parser.h"
#include "backends/web/web_page_loader.h"
#include "backends/xlsx/xlsx_spreadsheet.h"
#include "cli/batch_session.h"
#include "common/application_name.h"
#include "common/build_info.h"
#include "common/user_folders.h"

#include <QCoreApplication>

#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <unistd.h>

// Returns 0 after --help or --version, 2 for bad usage or for any exception thrown while building
// the services or running, and otherwise whatever runBatch returns.
int main(int argc, char* argv[])
{
    // Before any thread starts, so that every thread takes the signals the same way.
    const kestrova::TerminationSignals termination;
    // This is built before the options are read because splitUsage takes the program's name from
    // QCoreApplication::arguments(), and the services need applicationDirPath().
    QCoreApplication application(argc, argv);
    kestrova::SplitOptions options;
    try {
        // argv + 1 skips the program's name, because parseSplitOptions puts its own name in front.
        options = kestrova::parseSplitOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& bad) {
        std::cerr << "kestrova-split: " << bad.what() << "\nTry 'kestrova-split --help'.\n";
        return 2;
    }
    if (options.help) {
        std::cout << kestrova::splitUsage();
        return 0;
    }
    if (options.version) {
        std::cout << "kestrova-split " << kestrova::kVersion << "\n";
        return 0;
    }

    kestrova::WebOptions web;
    // timeoutSeconds is at most 3600, so the product is at most 3,600,000 and fits in an int; the
    // default 30 gives 30000.
    web.timeLimitMilliseconds = options.timeoutSeconds * 1000;
    web.userAgent = kestrova::userAgent();
    kestrova::WebPageLoader pages(web);
    kestrova::GumboHtmlParser parser;
    kestrova::QtBackgroundWork reading; // after the parser: its end waits for the parses it runs
    kestrova::QtEventLoop events;
    kestrova::PosixFileSystem files(kestrova::WhileWriting::SignalsHandled);
    // A terminal is recognised only when isatty returns 1; a pipe or a file on standard error
    // gives 0, so progressOnTerminal is false.
    kestrova::BatchStreams streams{std::cin, std::cout, std::cerr, isatty(STDERR_FILENO) == 1};
    // A pipe or a file on standard input is read as the word files are; a terminal or a device through cin.
    std::error_code ignored;
    // If status fails, the error is dropped and the type is neither fifo nor regular, so inputPath
    // stays unset and cin is used.
    const auto input = std::filesystem::status("/dev/stdin", ignored).type();
    if (input == std::filesystem::file_type::fifo || input == std::filesystem::file_type::regular)
        streams.inputPath = "/dev/stdin";
    try {
        // These are built inside the try block, so a failure while constructing them is caught
        // below and exits with 2.
        kestrova::QtProgramLauncher launcher;
        kestrova::XlsxSpreadsheet spreadsheet(launcher);
        const kestrova::UserFolders folders = kestrova::userFoldersFromEnvironment();
        kestrova::BatchServices services{termination,
                                         pages,
                                         parser,
                                         events,
                                         files,
                                         spreadsheet,
                                         QCoreApplication::applicationDirPath().toStdString(),
                                         kestrova::correctionsPath(folders),
                                         [&folders] {
                                             // The saved lookups are opened only when runBatch
                                             // calls this; folders is captured by reference and
                                             // lives as long as services, since both end with the
                                             // try block.
                                             return std::make_unique<kestrova::SqliteLookupCache>(
                                                 kestrova::savedLookupsPath(folders));
                                         },
                                         &reading};
        return kestrova::runBatch(options, services, streams);
    } catch (const std::exception& failure) {
        std::cerr << "kestrova-split: " << failure.what() << "\n";
        return 2;
    }
}
