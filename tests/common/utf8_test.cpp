/*
 * Tests the UTF-8 helpers: length counts code points, isValid checks encoding rules, and
 * decodeText turns raw file bytes into UTF-8. decodeText drops a UTF-8 mark, converts UTF-16 that
 * starts with its mark, keeps valid UTF-8 and reads anything else as Windows-1252.
 */
#include "common/utf8.h"

#include <gtest/gtest.h>

namespace kestrova {
namespace {

TEST(Utf8, CountsCharactersNotBytes)
{
    // Eleven bytes, two of them two-byte sequences, count as 2 + 1 + 2 + 1 + 3 = 9 characters.
    EXPECT_EQ(utf8::length("ex\xC2\xB7"
                           "am\xC2\xB7"
                           "ple"),
              9u);
    EXPECT_EQ(utf8::length(""), 0u);
    EXPECT_EQ(utf8::length("\xE2\x80\x8B"), 1u);
}

TEST(Utf8, DecodeKeepsValidUtf8DropsBomAndReadsTheRestAsWindows1252)
{
    EXPECT_EQ(utf8::decodeText("\xEF\xBB\xBF"
                               "caf\xC3\xA9"),
              "caf\xC3\xA9");
    // A lone high byte makes the input invalid UTF-8, so the whole input is read as Windows-1252.
    EXPECT_EQ(utf8::decodeText("caf\xE9"), "caf\xC3\xA9");
    EXPECT_EQ(utf8::decodeText("\x93quoted\x94 \x80"), "\xE2\x80\x9Cquoted\xE2\x80\x9D \xE2\x82\xAC");
    EXPECT_EQ(utf8::decodeText("plain ascii that is long enough to take the fast path"),
              "plain ascii that is long enough to take the fast path");
}

TEST(Utf8, Utf16WithItsMarkIncludingPairsAndLoneSurrogates)
{
    // "a", "é", U+1F600 as a surrogate pair, and a lone high surrogate at the end.
    const std::string wide("\xFF\xFE"
                           "a\0\xE9\0\x3D\xD8\x00\xDE\x00\xD8",
                           12);
    // The lone high surrogate becomes the three-byte replacement character instead of being
    // dropped.
    EXPECT_EQ(utf8::decodeText(wide), "a\xC3\xA9\xF0\x9F\x98\x80\xEF\xBF\xBD");
}

TEST(Utf8, RejectsOverlongSurrogatesAndTruncatedSequences)
{
    EXPECT_FALSE(utf8::isValid("\xC0\xAF"));         // overlong "/"
    EXPECT_FALSE(utf8::isValid("\xED\xA0\x80"));     // a surrogate
    EXPECT_FALSE(utf8::isValid("abcdefgh\xE2\x80")); // cut short after the fast path
    EXPECT_TRUE(utf8::isValid("\xF0\x9F\x98\x80"));
}

} // namespace
} // namespace kestrova
