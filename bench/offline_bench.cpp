// The offline dictionary against the development words of ../shared/offline-eval/dev.tsv: how often
// its count is right (all words, and those the lexicon lacks), how many splits hold a piece without a
// vowel letter, how fast it splits on one core, and how long the lexicon takes to load. The same figures
// for splitting by the hyphenation patterns alone, the offline dictionary before the lexicon, are printed
// beside them; how its splits agree with a real dictionary's divisions (gcide-dev.tsv); and how fast a
// lookup run goes over the words the lexicon lacks with the helper threads that split ahead, against without.

#include "common/build_info.h"
#include "lookup/headword.h"
#include "lookup/offline/lexicon_file.h"
#include "lookup/offline/offline_dictionary.h"
#include "lookup/offline/word_letters.h"
#include "lookup/syllable_lookup.h"
#include "tests/support/collecting_target.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace kestrova {
namespace {

struct DevWord {
    std::string word;
    int syllables = 0;
    bool inLexicon = false;
};

struct Score {
    double all = 0, lacking = 0, voweless = 0, wordsPerSecond = 0;
};

std::vector<DevWord> devWords(const LexiconFile& lexicon)
{
    std::ifstream in(KESTROVA_OFFLINE_EVAL "/dev.tsv");
    std::vector<DevWord> words;
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos) continue;
        DevWord word{line.substr(0, tab), std::stoi(line.substr(tab + 1))};
        word.inLexicon = lexicon.find(readLetters(word.word).letters).has_value();
        words.push_back(std::move(word));
    }
    return words;
}

bool hasVowelLetter(std::string_view text)
{
    for (char c : readLetters(text).letters)
        if (isVowelLetter(c)) return true;
    return false;
}

bool holdsPieceWithoutVowel(const std::string& split)
{
    if (!hasVowelLetter(split)) return false; // "cnn" has no vowel letter to give a piece
    std::size_t begin = 0;
    while (true) {
        const std::size_t end = split.find(kMiddleDot, begin);
        if (!hasVowelLetter(split.substr(begin, end - begin))) return true;
        if (end == std::string::npos) return false;
        begin = end + kMiddleDot.size();
    }
}

using Splitter = std::function<std::optional<Syllables>(const std::string&)>;

Score score(const std::vector<DevWord>& words, const Splitter& split)
{
    int right = 0, lacking = 0, lackingRight = 0, voweless = 0;
    for (const DevWord& word : words) {
        const std::optional<Syllables> result = split(word.word);
        const bool counted = result && result->count == word.syllables;
        right += counted;
        lacking += !word.inLexicon;
        lackingRight += !word.inLexicon && counted;
        voweless += result && holdsPieceWithoutVowel(result->split);
    }
    const auto start = std::chrono::steady_clock::now();
    constexpr int kRounds = 5;
    std::size_t sink = 0;
    for (int round = 0; round < kRounds; ++round)
        for (const DevWord& word : words) sink += split(word.word)->count;
    benchmark::DoNotOptimize(sink);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double size = static_cast<double>(words.size());
    return {100.0 * right / size, 100.0 * lackingRight / lacking, 100.0 * voweless / size,
            kRounds * size / seconds};
}

// Splitting by the hyphenation patterns alone: every break the patterns give, each piece a syllable.
std::optional<Syllables> patternSplit(const Hyphenator& patterns, const std::string& word)
{
    const WordLetters letters = readLetters(word);
    const std::vector<bool> breaks = patterns.breaksAfter(letters.letters);
    Syllables result;
    result.count = 1;
    std::size_t from = 0;
    for (std::size_t i = 0; i + 1 < breaks.size(); ++i) {
        if (!breaks[i]) continue;
        result.split.append(word, from, letters.offsets[i + 1] - from).append(kMiddleDot);
        from = letters.offsets[i + 1];
        ++result.count;
    }
    result.split.append(word, from);
    return result;
}

// How the splits agree with a real dictionary's divisions (gcide-dev.tsv: word, split, pieces): exactly,
// and whether each split has as many pieces as its own count; and, for the words the lexicon lacks (no
// CMU version holds them), whether the count is the dictionary's number of pieces.
struct Divisions {
    double exact = 0, piecesMatchCount = 0, guessedCounts = 0;
    std::size_t words = 0, guessed = 0;
    double guessedPerSecond = 0; // splitting the words the lexicon lacks, one core
    std::vector<std::string> guessedWords;
};

// How fast these words are split, one core.
double wordsPerSecond(const std::vector<std::string>& words, const Splitter& split)
{
    const auto start = std::chrono::steady_clock::now();
    std::size_t sink = 0;
    for (const std::string& word : words) sink += split(word)->count;
    benchmark::DoNotOptimize(sink);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return static_cast<double>(words.size()) / seconds;
}

Divisions divisions(const Splitter& split)
{
    std::ifstream in(KESTROVA_OFFLINE_EVAL "/gcide-dev.tsv");
    std::size_t words = 0, exact = 0, matching = 0, guessed = 0, guessedRight = 0;
    std::vector<std::string> guessedWords;
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t tab = line.find('\t');
        const std::size_t second = line.find('\t', tab + 1);
        if (tab == std::string::npos || second == std::string::npos) continue;
        const std::optional<Syllables> result = split(line.substr(0, tab));
        ++words;
        exact += result && result->split == line.substr(tab + 1, second - tab - 1);
        matching += result && result->pieces == result->count;
        if (result && result->source == CountSource::Guess) {
            ++guessed;
            guessedRight += result->count == std::stoi(line.substr(second + 1));
            guessedWords.push_back(line.substr(0, tab));
        }
    }
    const auto share = [](std::size_t part, std::size_t whole) {
        return 100.0 * static_cast<double>(part) / static_cast<double>(std::max<std::size_t>(whole, 1));
    };
    return {share(exact, words),
            share(matching, words),
            share(guessedRight, guessed),
            words,
            guessed,
            guessedWords.empty() ? 0.0 : wordsPerSecond(guessedWords, split),
            guessedWords};
}

// A run's words, its rows collected.
class RunOver final : public testing::CollectingTarget {
public:
    explicit RunOver(const std::vector<std::string>& words)
        : CollectingTarget(static_cast<int>(words.size())), m_words(words)
    {
    }
    std::string word(int index) const override { return m_words[static_cast<std::size_t>(index)]; }

private:
    const std::vector<std::string>& m_words;
};

class NoEvents final : public EventLoop {
public:
    void processPendingEvents() override {}
    void waitForEvents(int) override {}
};

// How fast a lookup run answers these words from the offline dictionary, its lexicon already loaded.
double runWordsPerSecond(const std::vector<std::string>& words, unsigned helpers)
{
    OfflineDictionary dictionary(KESTROVA_LEXICON, kHyphenPatternFile, helpers);
    testing::SilentReporter reporter;
    ErrorTrap trap(reporter, commandLocation("PushButton17_Click"));
    NoEvents events;
    const std::vector<std::string> none;
    RunOver loading(none); // the first run loads the lexicon
    SyllableLookup().run(trap, loading, dictionary, events);
    RunOver target(words);
    const auto start = std::chrono::steady_clock::now();
    SyllableLookup().run(trap, target, dictionary, events);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return static_cast<double>(target.rows.size()) / seconds;
}

void BM_LexiconLoad(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(LexiconFile::load(KESTROVA_LEXICON));
}
BENCHMARK(BM_LexiconLoad)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrova

int main(int argc, char** argv)
{
    using namespace kestrova;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const auto loadStart = std::chrono::steady_clock::now();
    const LexiconFile lexicon = LexiconFile::load(KESTROVA_LEXICON);
    const double loadMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - loadStart).count();
    const Hyphenator patterns(kHyphenPatternFile);
    const OfflineSplitter splitter(lexicon, &patterns);
    const std::vector<DevWord> words = devWords(lexicon);
    if (words.empty()) {
        std::printf("no development words at %s\n", KESTROVA_OFFLINE_EVAL "/dev.tsv");
        return 1;
    }
    const Score now = score(words, [&](const std::string& w) { return splitter.split(w); });
    const Score before = score(words, [&](const std::string& w) { return patternSplit(patterns, w); });
    const OfflineSplitter noHints(lexicon, nullptr);
    const Score onsetsOnly = score(words, [&](const std::string& w) { return noHints.split(w); });
    std::printf("without the patterns' hints: %.0f words per second\n", onsetsOnly.wordsPerSecond);
    std::size_t lacking = 0;
    for (const DevWord& word : words) lacking += !word.inLexicon;

    std::printf("\n%zu development words, %zu of them not in the lexicon\n", words.size(), lacking);
    std::printf("%-44s %12s %12s %8s\n", "figure", "lexicon", "patterns", "ratio");
    std::printf("%-44s %11.2f%% %11.2f%% %7.2fx\n", "count right, all words", now.all, before.all,
                now.all / before.all);
    if (lacking > 0)
        std::printf("%-44s %11.2f%% %11.2f%% %7.2fx\n", "count right, words not in the lexicon", now.lacking,
                    before.lacking, now.lacking / before.lacking);
    std::printf("%-44s %11.2f%% %11.2f%%\n", "splits with a piece without a vowel letter", now.voweless,
                before.voweless);
    std::printf("%-44s %12.0f %12.0f %7.2fx\n", "words per second, one core", now.wordsPerSecond,
                before.wordsPerSecond, now.wordsPerSecond / before.wordsPerSecond);
    const Divisions divided = divisions([&](const std::string& w) { return splitter.split(w); });
    const Divisions patternDivided =
        divisions([&](const std::string& w) { return patternSplit(patterns, w); });
    std::printf("%-44s %11.2f%% %11.2f%%\n", "division exactly as gcide-dev's", divided.exact,
                patternDivided.exact);
    std::printf("%-44s %11.2f%%\n", "splits with as many pieces as their count", divided.piecesMatchCount);
    std::printf("%-44s %11.2f%%   (%zu words)\n", "count as gcide-dev's, words the lexicon lacks",
                divided.guessedCounts, divided.guessed);
    std::printf("%-44s %12.0f\n", "words per second, gcide-dev words it lacks", divided.guessedPerSecond);
    std::vector<std::string> runWords;
    for (int times = 0; times < 4; ++times)
        runWords.insert(runWords.end(), divided.guessedWords.begin(), divided.guessedWords.end());
    const unsigned helpers = splitHelpersForThisMachine();
    const double alone = runWordsPerSecond(runWords, 0);
    const double helped = runWordsPerSecond(runWords, helpers);
    std::printf("%-44s %12.0f %12.0f %7.2fx   (helper threads: %u, 0)\n",
                "words per second, a run over those words", helped, alone, helped / alone, helpers);
    std::printf("lexicon: %.1f ms to load, %.2f MB\n", loadMs,
                static_cast<double>(std::filesystem::file_size(KESTROVA_LEXICON)) / 1e6);
}
