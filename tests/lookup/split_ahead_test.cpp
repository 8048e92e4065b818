/*
 * Checks SplitAhead, which prepares syllable splits of a known word list on helper threads and
 * hands each one out through take(word) as the run reaches it. Every result is compared with the
 * splitter called directly, so helpers must never change an answer. The later tests cover skipping
 * ahead, words never expected, zero helpers and an early stop. The last test runs a whole offline
 * SyllableLookup with and without helpers and demands identical rows.
 */
#include "lookup/list_lookup_target.h"
#include "lookup/offline/offline_dictionary.h"
#include "lookup/offline/split_ahead.h"
#include "lookup/syllable_lookup.h"
#include "tests/support/loaded_offline.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

namespace kestrova {
namespace {

using namespace kestrova::testing;

// Listed words, made-up ones, repeats, phrases and words without a letter: more than the words held ready
// at once, so that every slot is used again.
std::vector<std::string> manyWords(std::size_t count)
{
    // There are twelve parts, so appending parts[n % 12] while dividing n by 12 writes i's base-12
    // digits as suffixes. For example, i = 13 gives whole[5] plus "con" twice, which is
    // "James'sconcon". For i = 0 the inner loop does not run, so "diamond" appears bare.
    const char* parts[] = {"ba", "con", "stri", "ing", "tion", "y", "ous", "pre", "al", "ness", "'s", " "};
    const char* whole[] = {"diamond", "well-being", "123", "flying", "rhythm", "James's", "", "cnn"};
    std::vector<std::string> words;
    for (std::size_t i = 0; words.size() < count; ++i) {
        std::string word = whole[i % std::size(whole)];
        for (std::size_t n = i; n > 0; n /= std::size(parts)) word += parts[n % std::size(parts)];
        words.push_back(word);
        // Every seventh word is pushed twice, so the list can end one entry past count.
        if (i % 7 == 0) words.push_back(word);
    }
    return words;
}

TEST(SplitAhead, GivesEachWordInTurnTheSplitTheRunsOwnThreadWouldMake)
{
    const LoadedOffline offline;
    const std::vector<std::string> words = manyWords(5000);
    // Two helpers over 5000 words, which is more than can be held ready at once, so finished slots
    // must be reused correctly.
    SplitAhead ahead(offline.splitter, words, 2);
    for (const std::string& word : words) {
        const std::optional<SplitAhead::Done> done = ahead.take(word);
        ASSERT_TRUE(done) << word;
        EXPECT_EQ(done->syllables, offline.splitter.split(word)) << word;
    }
}

TEST(SplitAhead, PassesOverWordsNotAskedForAndGivesNothingForAWordNotExpected)
{
    const LoadedOffline offline;
    const std::vector<std::string> words = manyWords(3000);
    SplitAhead ahead(offline.splitter, words, 1);
    EXPECT_TRUE(ahead.take(words[0]));
    // Asking for word 2000 passes over words 1 to 1999.
    EXPECT_EQ(ahead.take(words[2000]).value().syllables, offline.splitter.split(words[2000]));
    // A word not in the list gives nothing and does not move the position, as the take of word
    // 2001 below shows.
    EXPECT_FALSE(ahead.take("zyzzogeton"));
    // A word already passed over is not handed out again.
    EXPECT_FALSE(ahead.take(words[1500])) << "passed over";
    EXPECT_EQ(ahead.take(words[2001]).value().syllables, offline.splitter.split(words[2001]));
}

TEST(SplitAhead, WithoutHelpersTheRunsThreadSplitsAlone)
{
    const LoadedOffline offline;
    // With no helpers, take still returns the split, here after passing over "example".
    SplitAhead ahead(offline.splitter, {"example", "rhythm"}, 0);
    EXPECT_EQ(ahead.take("rhythm").value().syllables, offline.splitter.split("rhythm"));
}

TEST(SplitAhead, GoesAtOnceWhenTheRunStopsEarly)
{
    const LoadedOffline offline;
    // Only one of the 200 000 words is taken before the object goes out of scope, so leaving it
    // must not wait for the rest.
    SplitAhead ahead(offline.splitter, manyWords(200000), 3);
    EXPECT_TRUE(ahead.take("diamond"));
}

// The rows of a run over a long list, the same with helpers as without, repeats and all.
TEST(SplitAhead, ARunWithHelpersAddsTheRowsOfARunWithout)
{
    // Builds a complete offline run with the given number of helpers, using a target whose
    // display, progress, busy and done hooks do nothing. It returns the syllables of every result
    // row in order.
    const auto rowsOf = [](unsigned helpers) {
        WordList words;
        ResultList results;
        for (const std::string& word : manyWords(3000)) words.append(word);
        struct Target final : ListLookupTarget {
            using ListLookupTarget::ListLookupTarget;
            bool displayOptionTicked() const override { return false; }
            void setProgress(int) override {}
            void setBusy(bool) override {}
            void showDone(const std::string&) override {}
        } target(words, results);
        OfflineDictionary dictionary(KESTROVA_LEXICON, kHyphenPatternFile, helpers);
        ScriptedMessageBox box;
        MessageBoxErrorReporter reporter(box);
        ErrorTrap trap(reporter, commandLocation("PushButton17_Click"));
        CountingEventLoop events;
        SyllableLookup().run(trap, target, dictionary, events);
        std::vector<Syllables> rows;
        for (int i = 0; i < results.count(); ++i) rows.push_back(results.row(i).syllables);
        return rows;
    };
    const std::vector<Syllables> alone = rowsOf(0);
    // Rows for more than half the words make sure the comparison below is not between two
    // near-empty runs.
    EXPECT_GT(alone.size(), 3000u / 2);
    EXPECT_EQ(rowsOf(2), alone);
}

} // namespace
} // namespace kestrova
