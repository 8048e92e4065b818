#include "platform/offline/offline_dictionary.h"
#include "lookup/syllable_lookup.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

namespace kestrova {
namespace {

TEST(OfflineDictionary, SplitsWordsWithTheUsEnglishPatterns)
{
    Hyphenator hyphenator(KESTROVA_HYPHEN_DICTIONARY);
    const std::pair<const char*, const char*> cases[] = {
        {"example", "ex·am·ple"},
        {"baby", "ba·by"},
        {"diamond", "di·a·mond"},
        {"education", "ed·u·ca·tion"},
        {"Family", "Fam·i·ly"},
        {"New Hampshire", "New Hamp·shire"},
        {"a", "a"},
    };
    for (const auto& [word, dotted] : cases) EXPECT_EQ(hyphenator.dotted(word), dotted) << word;
}

TEST(OfflineDictionary, ServesTheClassicHeadwordPageAndNoneForWordsWithoutLetters)
{
    OfflineDocumentFactory factory(KESTROVA_HYPHEN_DICTIONARY);
    auto host = factory.createHostDocument();
    auto page = host->createDocumentFromUrl("http://offline/dictionary/%20example%20");
    EXPECT_EQ(page->readyState(), "complete");
    const ElementCollection divs = page->getElementsByTagName("div");
    ASSERT_EQ(divs.length(), 1);
    EXPECT_EQ(divs.item(0)->className(), "headword");
    EXPECT_EQ(divs.item(0)->getElementsByTagName("h2").item(0)->innerText(), "ex·am·ple");
    EXPECT_EQ(
        host->createDocumentFromUrl("http://offline/dictionary/42")->getElementsByTagName("div").length(), 0);
    EXPECT_EQ(
        host->createDocumentFromUrl("http://offline/dictionary/%3Cb%3E")->getElementsByTagName("b").length(),
        0);
}

TEST(OfflineDictionary, MissingPatternFileIsAFailure)
{
    OfflineDocumentFactory factory("/nonexistent/hyph.dic");
    EXPECT_THROW(factory.createHostDocument(), std::exception);
}

} // namespace
} // namespace kestrova
