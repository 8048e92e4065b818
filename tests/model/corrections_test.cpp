// A split the user gives, and the corrections file: reading it, finding a word whatever its capitals, and
// merging corrections in without losing a line.

#include "model/correction.h"
#include "model/corrections.h"

#include <gtest/gtest.h>

namespace kestrova {
namespace {

// Returns the message readCorrection gives for a rejected split, or empty text when it accepted
// one, so each case below can search that message with find.
std::string problemOf(std::string_view word, std::string_view typed)
{
    auto read = readCorrection(word, typed);
    return std::holds_alternative<std::string>(read) ? std::get<std::string>(read) : "";
}

TEST(Correction, ThePiecesMustSpellTheWordAndKeepItsOwnLetters)
{
    // Spaces around the typed split are dropped, a hyphen breaks pieces as the middle dot does,
    // and the pieces take the word's own capitals: "Fire" gives "Fi·re". The stress mark before
    // the second piece sets stress to 2, and correctionText writes it back before that piece.
    const Syllables fire = std::get<Syllables>(readCorrection("Fire", " fi-\u02C8re "));
    EXPECT_EQ(fire.split, "Fi\u00B7re");
    EXPECT_EQ(fire.count, 2);
    EXPECT_EQ(fire.stress, 2);
    EXPECT_EQ(fire.source, CountSource::Correction);
    EXPECT_EQ(correctionText(fire), "Fi\u00B7\u02C8re");

    // A hyphen the word itself contains stays a hyphen in the split yet still ends a syllable:
    // well, be, ing give a count of 3.
    const Syllables wellBeing = std::get<Syllables>(readCorrection("well-being", "well-be\u00B7ing"));
    EXPECT_EQ(wellBeing.split, "well-be\u00B7ing") << "the word's own hyphen stays";
    EXPECT_EQ(wellBeing.count, 3);
    // Letters match whatever their case, accented ones included, and the split copies the capitals
    // of the word, not of what was typed.
    const Syllables city = std::get<Syllables>(readCorrection("\u00C9COLE", "\u00E9\u00B7cole"));
    EXPECT_EQ(city.split, "\u00C9\u00B7COLE");
    // The space in the word is matched by the typed space, and the hyphen adds one more break:
    // new, hamp, shire.
    EXPECT_EQ(std::get<Syllables>(readCorrection("New Hampshire", "new hamp-shire")).count, 3);

    // Each rejected split is named in its message: different letters, missing letters, two breaks
    // side by side or one at the end, more than one stress mark, a stress mark inside a piece, and
    // nothing typed.
    EXPECT_NE(problemOf("fire", "fi-ry").find("does not spell \u2018fire\u2019"), std::string::npos);
    EXPECT_NE(problemOf("fire", "fir").find("does not spell"), std::string::npos);
    EXPECT_NE(problemOf("fire", "fi\u00B7\u00B7re").find("empty piece"), std::string::npos);
    EXPECT_NE(problemOf("fire", "fire-").find("empty piece"), std::string::npos);
    EXPECT_NE(problemOf("fire", "\u02C8fi\u02C8re").find("one syllable at most"), std::string::npos);
    EXPECT_NE(problemOf("fire", "f\u02C8ire").find("not inside one"), std::string::npos);
    EXPECT_NE(problemOf("fire", "").find("Type"), std::string::npos);
}

TEST(CorrectionsFile, FindsAWordWhateverItsCapitalsAndSkipsLinesThatDoNotParse)
{
    std::vector<BadCorrectionLine> bad;
    const Corrections corrections = Corrections::read("\xEF\xBB\xBF# mine\r\n"
                                                      "poem\tpoem\r\n"
                                                      "fire\tfi\u00B7re\n"
                                                      "no tab here\n"
                                                      "\n"
                                                      "Poem\tpo\u00B7\u02C8em\n"
                                                      "cat\tdog\n",
                                                      &bad);
    EXPECT_EQ(corrections.size(), 3u);
    ASSERT_EQ(bad.size(), 2u);
    EXPECT_EQ(bad[0].line, 4);
    EXPECT_EQ(bad[1].line, 7);
    // Lookup ignores case, and of two lines for the same word the later wins. The split is given
    // back in the capitals of the word asked for.
    const std::optional<Syllables> poem = corrections.find("POEM");
    ASSERT_TRUE(poem);
    EXPECT_EQ(poem->split, "PO\u00B7EM") << "the later line counts, in the word's own capitals";
    EXPECT_EQ(poem->stress, 2);
    // Spaces around the asked word are dropped before the lookup.
    EXPECT_EQ(corrections.find(" Fire ")->count, 2);
    EXPECT_FALSE(corrections.find("fir"));
    EXPECT_FALSE(Corrections().find("fire"));
}

TEST(CorrectionsFile, MergingSortsTheCorrectionsAndKeepsEveryOtherLine)
{
    // The file mixes a header comment, a blank line, a correction, a comment over a correction and
    // a line that does not parse; merging must keep each of them.
    const std::string file = "# header\n"
                             "\n"
                             "zebra\tze\u00B7bra\n"
                             "# about poem\n"
                             "poem\tpoem\n"
                             "broken line\n";
    // With Replace, "Poem" takes over the existing poem line and "apple" is added. The corrections
    // come out in alphabetical order regardless of case (apple, Poem, zebra), and each comment
    // moves with the correction below it. The header and blank line stay before them and the
    // broken line stays after.
    const MergedCorrections replaced =
        mergeCorrections(file, {{"Poem", "po\u00B7em"}, {"apple", "ap\u00B7ple"}}, OnConflict::Replace);
    EXPECT_EQ(replaced.text, "# header\n"
                             "\n"
                             "apple\tap\u00B7ple\n"
                             "# about poem\n"
                             "Poem\tpo\u00B7em\n"
                             "zebra\tze\u00B7bra\n"
                             "broken line\n");
    EXPECT_EQ(replaced.added, 1);
    EXPECT_EQ(replaced.replaced, 1);

    // With KeepExisting the existing poem line wins and counts as skipped. zebra, already there
    // with the same split, is counted neither added nor skipped. The corrections are still put in
    // order.
    const MergedCorrections imported =
        mergeCorrections(file, {{"poem", "po\u00B7em"}, {"zebra", "ze\u00B7bra"}}, OnConflict::KeepExisting);
    EXPECT_EQ(imported.text, "# header\n\n# about poem\npoem\tpoem\nzebra\tze\u00B7bra\nbroken line\n");
    EXPECT_EQ(imported.skipped, 1);
    EXPECT_EQ(imported.added, 0);
    // Merged into empty text, the new correction ends the text on a line of its own, after at
    // least one earlier line.
    EXPECT_TRUE(mergeCorrections("", {{"a", "a"}}, OnConflict::Replace).text.ends_with("\na\ta\n"));
}

} // namespace
} // namespace kestrova
