// The user's corrections at scale: reading a file of 1,000,000 corrections (time and memory), finding
// words among 10,000, and a kestrova-split run of 100,000 words with those 10,000 corrections against the
// same run with none.

#include "model/corrections.h"
#include "tests/support/temp_folder.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <random>

namespace kestrova {
namespace {

// The first count sizes the file-reading test; the other two size the batch runs and the lookup
// test, whose corrections are the first 10,000 of the 100,000 run words.
constexpr int kFileCorrections = 1'000'000;
constexpr int kRunWords = 100'000;
constexpr int kRunCorrections = 10'000;

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Distinct made-up words of 4 to 12 letters.
std::vector<std::string> madeUpWords(int count, unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<std::string> words;
    words.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        std::string word;
        // random() % 9 gives 0 to 8, so a word has 4 to 12 letters before its digit, 5 to 13
        // characters in all.
        for (int n = 4 + static_cast<int>(random() % 9); n > 0; --n)
            word += static_cast<char>('a' + random() % 26);
        words.push_back(word + std::to_string(i % 10)); // a digit keeps them apart cheaply
    }
    return words;
}

std::string splitOf(const std::string& word)
{
    std::string split;
    // A middle dot goes before every third character: "abcdefg1" becomes "abc·def·g1".
    for (std::size_t i = 0; i < word.size(); ++i)
        split += (i > 0 && i % 3 == 0 ? "\u00B7" : "") + word.substr(i, 1);
    return split;
}

std::string correctionsFile(const std::vector<std::string>& words)
{
    std::vector<std::string> sorted(words);
    std::sort(sorted.begin(), sorted.end());
    // The lines are sorted and follow one comment line; each holds a word, a tab and its split.
    std::string text = "# made up\n";
    for (const std::string& word : sorted) text += word + "\t" + splitOf(word) + "\n";
    return text;
}

// One kestrova-split run over the word file, records to /dev/null: its seconds.
double batchRun(const std::string& wordFile, const std::string& corrections)
{
    // An empty corrections path runs with --no-corrections, so the two timed runs differ only in
    // the corrections.
    const std::string command = std::string(KESTROVA_SPLIT) + " --offline -q --format json " +
                                (corrections.empty() ? "--no-corrections" : "--corrections " + corrections) +
                                " " + wordFile + " >/dev/null";
    const auto start = std::chrono::steady_clock::now();
    // A failed run is reported on stderr, but its time is still returned and can still win the
    // minimum.
    if (std::system(command.c_str()) != 0) std::fprintf(stderr, "failed: %s\n", command.c_str());
    return secondsSince(start);
}

} // namespace
} // namespace kestrova

int main()
{
    using namespace kestrova;
    std::string text = correctionsFile(madeUpWords(kFileCorrections, 1));
    const double megabytes = static_cast<double>(text.size()) / 1e6;
    // uordblks is the heap's bytes in use, taken just before reading, so the difference is what
    // reading allocates.
    const std::size_t before = mallinfo2().uordblks;
    const auto start = std::chrono::steady_clock::now();
    const Corrections many = Corrections::read(std::move(text));
    const double load = secondsSince(start);
    // The text moved in is counted: the corrections hold it.
    const double held = static_cast<double>(mallinfo2().uordblks - before) / 1e6 + megabytes;
    std::printf("read %zu corrections (%.1f MB file): %.3f s, holding %.1f MB\n", many.size(), megabytes,
                load, held);

    std::vector<std::string> words = madeUpWords(kRunWords, 2);
    std::vector<std::string> corrected(words.begin(), words.begin() + kRunCorrections);
    const Corrections some = Corrections::read(correctionsFile(corrected));
    auto findStart = std::chrono::steady_clock::now();
    std::size_t hits = 0;
    // Every run word is looked up, so hits counts the words that have a correction, and the time
    // is averaged over all 100,000 lookups.
    for (const std::string& word : words) hits += some.find(word).has_value();
    std::printf("finding %d words among %zu corrections (%zu found): %.1f ns a word\n", kRunWords,
                some.size(), hits, secondsSince(findStart) * 1e9 / kRunWords);
    testing::TempFolder folder;
    std::string wordText;
    // The run's input file holds all 100,000 words, one per line.
    for (const std::string& word : words) wordText += word + "\n";
    const std::string wordFile = folder.write("words.txt", wordText);
    const std::string correctionFile = folder.write("corrections.tsv", correctionsFile(corrected));
    // Alternating the two runs each round exposes both to the same changes in the machine's load,
    // and the minimum keeps each one's least disturbed time.
    double without = 1e9, with = 1e9; // the best of five each, taken in turns
    for (int round = 0; round < 5; ++round) {
        without = std::min(without, batchRun(wordFile, ""));
        with = std::min(with, batchRun(wordFile, correctionFile));
    }
    std::printf(
        "kestrova-split --offline --format json, %d words: %.3f s without corrections, %.3f s with %zu: "
        "ratio %.2f\n",
        kRunWords, without, with, some.size(), with / without);
    return 0;
}
