// The spreadsheet export of 10,000 and of 100,000 result rows, from the results list to a written
// workbook handed to the spreadsheet program (here a launcher that only notes what it would start).
// Linear work shows as a ratio near 10.

#include "backends/xlsx/xlsx_spreadsheet.h"
#include "io/spreadsheet_export.h"
#include "model/result_list.h"
#include "tests/support/scripted.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>

namespace kestrova {
namespace {

// find answers with a /usr/bin path for any name. startDetached only counts calls and reports
// success.
class NotingLauncher final : public ProgramLauncher {
public:
    std::optional<std::string> find(const std::string& program) override { return "/usr/bin/" + program; }
    bool startDetached(const std::string&, const std::vector<std::string>&) override { return ++started > 0; }
    int started = 0;
};

// Counts reports, so any error during the export fails the benchmark.
class SilentReporter final : public ErrorReporter {
public:
    void report(const std::string&, const std::string&, int) override { ++reports; }
    int reports = 0;
};

// An event loop that neither processes nor waits, so the timing holds only the export.
class QuietLoop final : public EventLoop {
public:
    void processPendingEvents() override {}
    void waitForEvents(int) override {}
};

// A function-local static map from row count to seconds, read by main after both runs.
std::map<int, double>& seconds()
{
    static std::map<int, double> figures;
    return figures;
}

void BM_SpreadsheetExport(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    ResultList results;
    addResultsColumns(results);
    // Each row gets its own split text, so no two rows repeat.
    for (int r = 1; r <= rows; ++r) {
        const std::string split = "syl·la·ble" + std::to_string(r);
        results.append(testing::foundRow(split, split, 3));
    }
    for (auto _ : state) {
        NotingLauncher launcher;
        XlsxSpreadsheet spreadsheet(launcher);
        SilentReporter reporter;
        ErrorTrap trap(reporter, "bench");
        QuietLoop events;
        const auto start = std::chrono::steady_clock::now();
        // Only the export is timed; the rows are built before the loop.
        exportToSpreadsheet(trap, results, spreadsheet, events);
        seconds()[rows] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Success means no error was reported and the workbook was handed to the launcher exactly
        // once.
        if (reporter.reports > 0 || launcher.started != 1) state.SkipWithError("the export failed");
    }
}
BENCHMARK(BM_SpreadsheetExport)->Arg(10'000)->Arg(100'000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrova

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const auto& s = kestrova::seconds();
    // Example: 0.31 s and 3.2 s give a ratio of about 10.3x, which reads as linear.
    if (s.count(10'000) && s.count(100'000)) {
        std::printf(
            "spreadsheet export: 10,000 rows %.2f s, 100,000 rows %.2f s, ratio %.1fx (linear: ~10x)\n",
            s.at(10'000), s.at(100'000), s.at(100'000) / s.at(10'000));
    }
}
