// kestrova-split: the batch front end. Builds the backends, hands them to the core, runs.

#include "cli/batch_session.h"
#include "platform/offline/offline_dictionary.h"
#include "platform/qt/qt_event_loop.h"
#include "platform/web/web_documents.h"

#include <QCoreApplication>

#include <iostream>
#include <stdexcept>
#include <unistd.h>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    kestrova::SplitOptions options;
    try {
        options = kestrova::parseSplitOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& bad) {
        std::cerr << "kestrova-split: " << bad.what() << "\nTry 'kestrova-split --help'.\n";
        return 2;
    }
    if (options.help) {
        std::cout << kestrova::kSplitUsage;
        return 0;
    }
    if (options.version) {
        std::cout << "kestrova-split " KESTROVA_VERSION "\n";
        return 0;
    }

    kestrova::WebOptions web;
    web.timeLimitMilliseconds = options.timeoutSeconds * 1000;
    web.userAgent = "Kestrova/" KESTROVA_VERSION;
    kestrova::WebDocumentFactory webDocuments(web);
    kestrova::OfflineDocumentFactory offlineDocuments(KESTROVA_HYPHEN_DICTIONARY);
    kestrova::QtEventLoop events;
    kestrova::BatchStreams streams{std::cin, std::cout, std::cerr, isatty(STDERR_FILENO) == 1};
    try {
        return kestrova::runBatch(
            options,
            options.offline ? static_cast<kestrova::HtmlDocumentFactory&>(offlineDocuments) : webDocuments,
            events, streams);
    } catch (const std::exception& failure) {
        std::cerr << "kestrova-split: " << failure.what() << "\n";
        return 2;
    }
}
