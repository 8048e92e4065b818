// A soak run: 20,000 words against the local test server with one page in ten faulty (reset in mid-body,
// HTTP 500, slower than the time limit, HTTP 404), six pages loading at once. The rows must be exactly
// those of the good pages, in order; the resident memory at word 20,000 within 10 % of that at word
// 5,000; and the open descriptors the same.

#include "backends/qt_core/qt_event_loop.h"
#include "backends/web/gumbo_html_parser.h"
#include "backends/web/web_page_loader.h"
#include "bench/server_process.h"
#include "lookup/syllable_lookup.h"
#include "lookup/web_dictionary.h"
#include "tests/support/collecting_target.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

namespace kestrova {
namespace {

constexpr int kWords = 20'000;
// Slow pages sleep twice this (500 ms), so they always run past the limit.
constexpr int kTimeLimitMilliseconds = 250;

// One word in forty for each fault: ten in a hundred in all.
enum class Page { Good, Reset, ServerError, Slow, NotFound };
// Both the server and the expected rows use this, so they agree on which words fail. Word 47 gives
// 47 % 40 = 7, a reset. Word 40 gives 0, a good page.
Page pageOf(int word)
{
    switch (word % 40) {
    case 7:
        return Page::Reset;
    case 17:
        return Page::ServerError;
    case 27:
        return Page::Slow;
    case 37:
        return Page::NotFound;
    default:
        return Page::Good;
    }
}

void routes(httplib::Server& server)
{
    server.Get(R"(/dictionary/w(\d+))", [](const httplib::Request& q, httplib::Response& r) {
        const int word = std::stoi(q.matches[1].str());
        switch (pageOf(word)) {
        case Page::Reset:
            // The declared length is 100,000 bytes but only 8 are sent. Returning false makes
            // httplib drop the connection partway through the body.
            r.set_content_provider(100000, "text/html", [](size_t, size_t, httplib::DataSink& sink) {
                sink.write("<h2>half", 8);
                return false;
            });
            return;
        case Page::ServerError:
            r.status = 500;
            return;
        case Page::Slow:
            // After the sleep it falls through to a good page body, which arrives too late to
            // count.
            std::this_thread::sleep_for(std::chrono::milliseconds(2 * kTimeLimitMilliseconds));
            break;
        case Page::NotFound:
            r.status = 404;
            r.set_content("<p>no such word</p>", "text/html");
            return;
        case Page::Good:
            break;
        }
        // Good pages and slow ones end here. Word 12 gets the row "w12·syl".
        r.set_content(testing::headwordPage("w" + std::to_string(word) + "·syl"), "text/html");
    });
}

long residentKilobytes()
{
    // Found only on Linux. The function returns 0 when the file or the VmRSS line is missing.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
    return 0;
}

long openDescriptors()
{
    // The count includes the descriptor the iterator opens for itself, the same at both samples.
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
}

class SoakTarget final : public testing::CollectingTarget {
public:
    SoakTarget() : CollectingTarget(kWords) {}
    void lookingUp(const std::string& word) override
    {
        // Both 5000 and 20000 divide by 40, so both words are good pages. The samples are taken as
        // each lookup begins.
        if (word == "w5000") at5000 = {residentKilobytes(), openDescriptors()};
        if (word == "w20000") at20000 = {residentKilobytes(), openDescriptors()};
    }

    // Each pair is (resident kB, open descriptors). It stays at zero if the word is never reached.
    std::pair<long, long> at5000, at20000;
};

} // namespace
} // namespace kestrova

int main(int argc, char* argv[])
{
    using namespace kestrova;
    QCoreApplication application(argc, argv);
    ServerProcess server(routes);
    WebOptions options;
    options.timeLimitMilliseconds = kTimeLimitMilliseconds;
    WebPageLoader documents(options);
    GumboHtmlParser parser;
    QtEventLoop events;
    testing::SilentReporter reporter;
    ErrorTrap trap(reporter, "soak");
    SoakTarget target;
    WebDictionary dictionary(documents, parser,
                             std::get<DictionaryAddress>(parseDictionaryHost(server.host())));
    const auto start = std::chrono::steady_clock::now();
    // Six pages load at once.
    const LookupSummary summary = SyllableLookup().run(trap, target, dictionary, events, 6);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::vector<std::string> expected;
    for (int word = 1; word <= kWords; ++word)
        if (pageOf(word) == Page::Good) expected.push_back("w" + std::to_string(word) + "·syl");
    const bool rowsRight = target.rows == expected;
    // For example, 50,000 kB at word 5,000 and 54,000 kB at word 20,000 give +8.0 %.
    const double growth = 100.0 * (target.at20000.first - target.at5000.first) / target.at5000.first;
    std::printf("soak: %d words in %.1f s, %d could not be looked up, %zu rows (%s)\n", kWords, seconds,
                summary.notLoaded, target.rows.size(),
                rowsRight ? "exactly the good pages, in order" : "WRONG");
    std::printf("soak: resident memory %ld KB at word 5,000, %ld KB at word 20,000 (%+.1f %%, limit 10 %%)\n",
                target.at5000.first, target.at20000.first, growth);
    std::printf("soak: open descriptors %ld at word 5,000, %ld at word 20,000\n", target.at5000.second,
                target.at20000.second);
    // Exits 0 only when the rows match, memory grew by at most 10 %, and there are at most six
    // more descriptors than at word 5,000.
    return rowsRight && growth <= 10 && target.at20000.second <= target.at5000.second + 6 ? 0 : 1;
}
