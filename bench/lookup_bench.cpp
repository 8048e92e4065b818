// The lookup of 200 words against a local server that adds 40 ms to every page: pages loading one
// after another against six at once, in one run. Prints both times, their ratio, and CPU time as a
// share of wall time (the wait must sleep in the event loop, not spin).

#include "backends/qt_core/qt_event_loop.h"
#include "backends/web/gumbo_html_parser.h"
#include "backends/web/web_page_loader.h"
#include "bench/server_process.h"
#include "lookup/syllable_lookup.h"
#include "lookup/web_dictionary.h"
#include "tests/support/collecting_target.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>
#include <sys/resource.h>
#include <unistd.h>

namespace kestrova {
namespace {

// The route adds 40 ms to each page, so one page at a time gives at least 200 × 40 ms = 8 s, and
// six at once about 34 rounds, roughly 1.4 s.
constexpr int kWords = 200;
constexpr auto kLatency = std::chrono::milliseconds(40);

// User plus system CPU time of this process only; the server's work in its child process is not
// counted.
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

struct Figures {
    double wall = 0;
    double cpuShare = 0;
};
// A function-local static map, made on first use, keyed by window size so main can compare the two
// runs.
std::map<int, Figures>& figures()
{
    static std::map<int, Figures> byWindow;
    return byWindow;
}

void BM_Lookup200Words(benchmark::State& state)
{
    ServerProcess server([](httplib::Server& routes) {
        // The capture is the word, for example "w17", and the page returns "w17·syl" as its
        // headword.
        routes.Get(R"(/dictionary/(w\d+))", [](const httplib::Request& q, httplib::Response& r) {
            std::this_thread::sleep_for(kLatency);
            r.set_content(testing::headwordPage(q.matches[1].str() + "·syl"), "text/html");
        });
    });
    WebPageLoader documents;
    GumboHtmlParser parser;
    QtEventLoop events;
    testing::SilentReporter reporter;
    // The window is the Arg value, 1 or 6, and it is passed to run() as the number of pages
    // loading at once.
    const int window = static_cast<int>(state.range(0));
    for (auto _ : state) {
        testing::CollectingTarget target(kWords);
        ErrorTrap trap(reporter, "bench");
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = cpuSeconds();
        WebDictionary dictionary(documents, parser,
                                 std::get<DictionaryAddress>(parseDictionaryHost(server.host())));
        SyllableLookup().run(trap, target, dictionary, events, window);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double cpu = cpuSeconds() - cpuStart;
        // The target expects kWords rows, so a missing row marks the run as failed.
        if (target.rows.size() != kWords) state.SkipWithError("not every word got its row");
        // Example: 8.4 s wall and 0.2 s CPU gives a share of 0.024, printed as 2.4 %.
        figures()[window] = {wall, cpu / wall};
        state.counters["cpu_share"] = cpu / wall;
    }
}
BENCHMARK(BM_Lookup200Words)->Arg(1)->Arg(6)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrova

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    auto& f = kestrova::figures();
    // Prints only when both window sizes ran, for example when a filter did not skip one.
    if (f.count(1) && f.count(6)) {
        std::printf(
            "lookup of 200 words, 40 ms a page: one at a time %.2f s, six at once %.2f s, ratio %.1fx\n",
            f[1].wall, f[6].wall, f[1].wall / f[6].wall);
        std::printf("CPU time / wall time: %.1f%% (one at a time), %.1f%% (six at once)\n",
                    100 * f[1].cpuShare, 100 * f[6].cpuShare);
    }
}
