/*
 * Checks how a printed dictionary pronunciation becomes a count of spoken syllables and a stressed
 * syllable, first on bare strings and then on golden HTML pages. The parameterised cases go
 * through readPronunciation alone. The page tests parse a stored file with GumboHtmlParser and
 * pass the document to headwordSyllables. That shows which count wins under each CountRule and
 * where the count came from.
 */
#include "lookup/pronunciation.h"

#include "backends/web/gumbo_html_parser.h"
#include "lookup/web_dictionary.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace kestrova {
namespace {

using namespace kestrova::testing;

// One printed pronunciation and what reading it must give. Stress is the 1-based syllable carrying
// the primary mark, or nullopt where the string has none.
struct PronunciationCase {
    const char* name;
    std::string printed;
    int syllables; // 0: no pronunciation
    std::optional<int> stress;
};

class Pronunciation : public ::testing::TestWithParam<PronunciationCase> {};

TEST_P(Pronunciation, CountsTheSpokenSyllablesOfTheFirstFullVariant)
{
    const auto& [name, printed, syllables, stress] = GetParam();
    const std::optional<SpokenSyllables> spoken = readPronunciation(printed);
    // A row expecting no pronunciation checks only that nothing came back, since count and stress
    // have no meaning then.
    if (syllables == 0) {
        EXPECT_FALSE(spoken.has_value());
        return;
    }
    ASSERT_TRUE(spoken.has_value());
    EXPECT_EQ(spoken->count, syllables);
    EXPECT_EQ(spoken->stress, stress);
}

// Worked rows: "igˈzam-pəl" gives 3 because the stress mark opens a syllable just as a hyphen
// does. "ˈfī(-ə)r" gives 1 because the bracketed syllable is not counted. "-ˌsīz, ˈsīz" skips the
// partial variant that starts with a hyphen. Only the text before ";" is read. A space also
// divides syllables, so "nü ˈham(p)-shər" gives 3 with stress on the second. The 100 000-character
// row must yield nothing at all.
INSTANTIATE_TEST_SUITE_P(
    Printed, Pronunciation,
    ::testing::Values(PronunciationCase{"Backslashes", "\\ig-ˈzam-pəl\\", 3, 2},
                      PronunciationCase{"SecondaryStress", "ˈdik-shə-ˌner-ē", 4, 1},
                      PronunciationCase{"StressWithoutHyphen", "igˈzam-pəl", 3, 2},
                      PronunciationCase{"OptionalSyllable", "ˈfī(-ə)r", 1, 1},
                      PronunciationCase{"OptionalSound", "ˈham(p)-shər", 2, 1},
                      PronunciationCase{"OptionalStress", "ˈev-rē-(ˌ)wən", 3, 1},
                      PronunciationCase{"PartialVariantFirst", "-ˌsīz, ˈsīz", 1, 1},
                      PronunciationCase{"SecondVariantIgnored", "ə-ˈbau̇t; ˈa-bau̇t", 2, 2},
                      PronunciationCase{"MultiWord", "nü ˈham(p)-shər", 3, 2},
                      PronunciationCase{"NoStressMark", "ə-gō", 2, std::nullopt},
                      PronunciationCase{"OnlyPartials", "-ˌsīz, -ər", 0, std::nullopt},
                      PronunciationCase{"Empty", "\\ \\", 0, std::nullopt},
                      PronunciationCase{"Hostile100KB", std::string(100'000, 'a') + "-b", 0, std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Pronunciation, ControlAndBidirectionalCharactersAreCleanedAway)
{
    // The ESC byte, the right-to-left override and the tab are dropped, while the printable text
    // between them, "[2J" included, stays.
    const std::optional<SpokenSyllables> spoken = readPronunciation("\\ˈbā-\x1B[2J\u202Ebē\t\\");
    ASSERT_TRUE(spoken.has_value());
    EXPECT_EQ(spoken->pronunciation, "ˈbā-[2Jbē");
}

// Records a failure naming the page when no headword is found. It then returns an empty Syllables
// so the caller's expectations fail instead of reading an empty optional.
Syllables pageSyllables(const std::string& page, CountRule rule = CountRule::Spoken)
{
    const std::optional<Syllables> found = headwordSyllables(
        *GumboHtmlParser().parse(goldenFile("pages/" + page), "text/html; charset=utf-8"), rule);
    EXPECT_TRUE(found.has_value()) << page;
    return found.value_or(Syllables());
}

TEST(Pronunciation, TheCountOfBothLayoutsIsSpokenAndTheSplitStaysTheDictionarys)
{
    // The split has three pieces, but the pronunciation has four syllables, and under the Spoken
    // rule the count follows the pronunciation.
    const Syllables dictionary = pageSyllables("classic_dictionary.html");
    EXPECT_EQ(dictionary.split, "dic·tio·nary");
    EXPECT_EQ(dictionary.count, 4);
    EXPECT_EQ(dictionary.pieces, 3);
    EXPECT_EQ(dictionary.stress, 1);
    EXPECT_EQ(dictionary.pronunciation, "ˈdik-shə-ˌner-ē");
    EXPECT_EQ(dictionary.source, CountSource::Pronunciation);
    const Syllables about = pageSyllables("present_about.html");
    EXPECT_EQ(about.split, "about");
    EXPECT_EQ(about.count, 2);
    EXPECT_EQ(about.stress, 2);
    const Syllables area = pageSyllables("present_area.html"); // its first pronunciation is a partial one
    EXPECT_EQ(area.count, 3);
    EXPECT_EQ(area.pronunciation, "ˈer-ē-ə");
}

TEST(Pronunciation, AnEntryWithoutOneCountsItsPiecesAndNeverTakesAnotherEntrys)
{
    // This entry has no pronunciation, so the count falls back to the pieces of the split.
    const Syllables wellBeing = pageSyllables("two_entries.html");
    EXPECT_EQ(wellBeing.split, "well-be·ing");
    EXPECT_EQ(wellBeing.count, 3); // the hyphen parts pieces too
    EXPECT_EQ(wellBeing.source, CountSource::Division);
    EXPECT_TRUE(wellBeing.pronunciation.empty());
}

TEST(Pronunciation, TheDivisionRuleKeepsTheOldCount)
{
    // Under the Division rule the count is the three pieces, yet the pronunciation is still filled
    // in.
    const Syllables dictionary = pageSyllables("classic_dictionary.html", CountRule::Division);
    EXPECT_EQ(dictionary.count, 3);
    EXPECT_EQ(dictionary.source, CountSource::Division);
    EXPECT_EQ(dictionary.pronunciation, "ˈdik-shə-ˌner-ē");
    // The same hyphenated entry counts 2 here, against the 3 the Spoken rule gives it.
    EXPECT_EQ(pageSyllables("two_entries.html", CountRule::Division).count, 2);
}

} // namespace
} // namespace kestrova
