/*
 * Checks how a dictionary headword becomes a syllable split and a count. It also covers how spaces
 * and zero-width marks around or inside a word are cleaned and how a word becomes one
 * percent-encoded path segment of a page address. The last test covers how control and
 * bidirectional characters and over-long headwords are handled. Each helper is called directly on
 * literal input and its output compared exactly.
 */
#include "lookup/headword.h"

#include <gtest/gtest.h>

namespace kestrova {
namespace {

TEST(Headword, TransformsTheExampleTable)
{
    struct Case {
        const char* headword;
        const char* split;
        int count;
    };
    // From the table: one leading digit from 1 to 9 is dropped ('2ex' loses it, '12ab' loses only
    // the 1), but a leading 0 is kept. A space becomes a separator, while a hyphen is neither a
    // separator nor counted. The count is separators plus one, so 'a··b' counts 3, a lone
    // separator counts 2 and the empty headword counts 0.
    const Case cases[] = {
        {"ex·am·ple", "ex·am·ple", 3},
        {"2ex·am·ple", "ex·am·ple", 3},
        {"0ab·cd", "0ab·cd", 2},
        {"New Hamp·shire", "New·Hamp·shire", 3},
        {"a··b", "a··b", 3},
        {"", "", 0},
        {"1word", "word", 1},
        {"12ab", "2ab", 1},
        {"well-be·ing", "well-be·ing", 2},
        {"·", "·", 2},
    };
    for (const Case& c : cases) {
        const Syllables result = headwordToSplit(c.headword);
        EXPECT_EQ(result.split, c.split) << c.headword;
        EXPECT_EQ(result.count, c.count) << c.headword;
    }
}

TEST(Headword, SpaceDigitWordSpaceGivesTheWordAloneCountedOnce)
{
    const Syllables result = headwordToSplit(trimSpaces(" 1word "));
    EXPECT_EQ(result.split, "word");
    EXPECT_EQ(result.count, 1);
}

TEST(Headword, TrimsOnlyThePlainSpaceAndDropsZeroWidthMarks)
{
    // Only the ASCII space is trimmed. A tab or newline at an edge stops trimming, so the spaces
    // inside them stay too.
    EXPECT_EQ(trimSpaces("\t ab \n"), "\t ab \n");
    EXPECT_EQ(trimSpaces("  ab  "), "ab");
    EXPECT_EQ(removeZeroWidth("ex·\u200Bam·\u200Bple\u2060\uFEFF\u200C\u200D"), "ex·am·ple");
}

TEST(Headword, EncodesTheWordAsOnePathSegment)
{
    EXPECT_EQ(pageAddress({"http", "h", 8080}, " New Hampshire "),
              "http://h:8080/dictionary/%20New%20Hampshire%20");
    // '/', '?', '#' and '%' are all encoded, so the word cannot leave its segment or start a query
    // or fragment. Dots are encoded too, so '..' cannot act as a parent-directory segment.
    EXPECT_EQ(percentEncodeSegment("a/b?c#d%e"), "a%2Fb%3Fc%23d%25e");
    EXPECT_EQ(percentEncodeSegment("tab\there\x01"), "tab%09here%01");
    EXPECT_EQ(percentEncodeSegment("caf\xC3\xA9"), "caf%C3%A9");
    EXPECT_EQ(percentEncodeSegment(".."), "%2E%2E");
}

} // namespace
} // namespace kestrova

namespace kestrova {
namespace {

TEST(Headword, ControlAndBidirectionalCharactersNeverReachTheOutput)
{
    // ESC and BEL are removed, but '[2J' stays as plain text. The multibyte sequences at the end
    // are removed entirely.
    EXPECT_EQ(cleanHeadword("ba\x1B[2J\x07·by\xE2\x80\xAE\xC2\x9B"), "ba[2J·by");
    // Each newline, carriage return and tab becomes one space, so CRLF becomes two spaces.
    EXPECT_EQ(cleanHeadword("well\nbe\r\ning\tx"), "well be  ing x");
    EXPECT_EQ(cleanHeadword(std::string(200, 'a')), std::string(200, 'a'));
    // The limit is 200 bytes, measured after removal. 300 control bytes leave an empty string
    // rather than nullopt.
    EXPECT_EQ(cleanHeadword(std::string(201, 'a')), std::nullopt); // longer than a headword can be
    EXPECT_EQ(cleanHeadword(std::string(300, '\x01')), "");        // what is removed does not count
}

} // namespace
} // namespace kestrova
