// Loading a 100 MB word file into the word list, the real list control included, against `tr -cs`
// splitting the same file; and saving a million result rows against writing the same bytes plainly.
// Prints each figure, the ratios, and the memory the loaded list holds against the file's size.

#include "backends/posix/posix_file_system.h"
#include "backends/qt_core/qt_event_loop.h"
#include "gui/list_control.h"
#include "gui/list_model.h"
#include "io/atomic_file.h"
#include "io/results_export.h"
#include "io/word_file.h"
#include "model/result_list.h"
#include "model/word_list.h"
#include "tests/support/scripted.h"
#include "tests/support/temp_folder.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sys/resource.h>

namespace kestrova {
namespace {

// Decimal megabytes: 100,000,000 bytes.
constexpr std::size_t kFileBytes = 100u * 1000 * 1000;
constexpr int kResultRows = 1'000'000;

// Filled by the two benchmarks and printed by main afterwards; each benchmark runs one iteration,
// so every field holds that single run.
struct Figures {
    double load = 0, tr = 0, save = 0, plainWrite = 0;
    double wordBytes = 0, fileBytes = 0, peakGrowth = 0;
    long long words = 0;
} figures;

// ru_maxrss is the process's peak resident size, which on Linux is in kilobytes. Because it is a
// peak, it grows only when loading goes past the earlier high point.
long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

double seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Seed 7 makes the file the same on every run. Each word is 3 to 10 lowercase letters, and half of
// the separators are single spaces. The inner loop writes chunks of at least 1<<20 bytes, so the
// file ends a little past kFileBytes, and fileBytes records the size actually written.
std::string makeWordFile(const testing::TempFolder& folder)
{
    const std::string path = folder.file("words.txt");
    std::ofstream out(path, std::ios::binary);
    std::mt19937 random(7);
    const char* separators[] = {" ", " ", " ", "\r\n", ", ", ". "};
    std::string chunk;
    std::size_t written = 0;
    while (written < kFileBytes) {
        chunk.clear();
        while (chunk.size() < (1 << 20)) {
            const int length = 3 + static_cast<int>(random() % 8);
            for (int i = 0; i < length; ++i) chunk += static_cast<char>('a' + random() % 26);
            chunk += separators[random() % 6];
        }
        out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        written += chunk.size();
    }
    figures.fileBytes = static_cast<double>(written);
    return path;
}

void BM_LoadWordFileIntoTheListControl(benchmark::State& state)
{
    testing::TempFolder folder;
    const std::string path = makeWordFile(folder);
    testing::ScriptedMessageBox box;
    for (auto _ : state) {
        WordList words;
        words.addColumn(" Words");
        ListControl control(nullptr);
        ListModel model(words);
        words.setObserver(&model);
        control.setModel(&model);
        control.resize(520, 121);
        control.show();
        // The control is shown and laid out before the clock starts, so its first paint of the
        // empty list is not counted.
        QApplication::processEvents();

        const long before = peakKilobytes();
        const auto start = std::chrono::steady_clock::now();
        // Each batch of word views is appended to the list. The second callback forwards a word
        // count and a byte count to reserve.
        loadWordFile([&](std::span<const std::string_view> batch) { words.appendAll(batch); }, path, box,
                     [&](std::size_t count, std::size_t bytes) { words.reserve(count, bytes); });
        QApplication::processEvents(); // the control lays out and paints the long list
        figures.load = seconds(start);
        // Peak growth is converted from kilobytes to bytes to match fileBytes and wordBytes.
        figures.peakGrowth = (peakKilobytes() - before) * 1024.0;
        figures.words = words.count();
        double textBytes = 0;
        // Sums the bytes of the words' text, without separators, which is the base for the memory
        // ratio main prints.
        for (int row = 0; row < words.count(); ++row)
            textBytes += static_cast<double>(words.text(row).size());
        figures.wordBytes = textBytes;

        const auto trStart = std::chrono::steady_clock::now();
        // -c takes the complement of the set and -s squeezes, so each run of characters other than
        // letters and digits becomes one newline. The output is discarded.
        const std::string command = "tr -cs 'A-Za-z0-9' '\\n' < '" + path + "' > /dev/null";
        if (std::system(command.c_str()) != 0) state.SkipWithError("tr failed");
        figures.tr = seconds(trStart);
        // Locals are destroyed in reverse order, so the model goes before the control and the word
        // list. Both links to it are cut first.
        words.setObserver(nullptr);
        control.setModel(nullptr);
    }
    state.counters["words"] = static_cast<double>(figures.words);
}
BENCHMARK(BM_LoadWordFileIntoTheListControl)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_SaveAMillionResultRows(benchmark::State& state)
{
    testing::TempFolder folder;
    ResultList results;
    addResultsColumns(results);
    // Rows are numbered 1 to 1,000,000, and the split text repeats every 1000 rows. Each tenth row
    // is left unchecked, for example i = 10 sets row 9 off, which leaves 900,000 checked rows.
    for (int i = 1; i <= kResultRows; ++i) {
        const std::string split = "syl·la·ble" + std::to_string(i % 1000);
        results.append(testing::foundRow(split, split, 3));
        results.setChecked(i - 1, i % 10 != 0);
    }
    QtEventLoop events;
    PosixFileSystem files;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        saveResultsText(results, folder.file("results.txt"), events, files);
        figures.save = seconds(start);

        // The saved file is read back so the plain write puts exactly the same bytes on disk.
        const std::string bytes = testing::readFile(folder.file("results.txt"));
        const auto plainStart = std::chrono::steady_clock::now();
        std::FILE* out = std::fopen(folder.file("plain.txt").c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fflush(out);
        // fflush and fsync make the plain time include getting the bytes to the disk, not only
        // into buffers.
        fsync(fileno(out));
        std::fclose(out);
        figures.plainWrite = seconds(plainStart);
    }
}
BENCHMARK(BM_SaveAMillionResultRows)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrova

int main(int argc, char** argv)
{
    // The final 0 keeps a platform that is already set in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const auto& f = kestrova::figures;
    std::printf(
        "load %.0f MB (%lld words) into the word list with its control: %.2f s; tr -cs on the same file: "
        "%.2f s; ratio %.1fx\n",
        f.fileBytes / 1e6, f.words, f.load, f.tr, f.load / f.tr);
    std::printf(
        "memory: peak grew by %.0f MB while loading: %.1fx the words' %.0f MB of text, %.1fx the file\n",
        f.peakGrowth / 1e6, f.peakGrowth / f.wordBytes, f.wordBytes / 1e6, f.peakGrowth / f.fileBytes);
    std::printf("save 1,000,000 result rows: %.2f s; writing the same bytes plainly: %.2f s; ratio %.1fx\n",
                f.save, f.plainWrite, f.save / f.plainWrite);
}
