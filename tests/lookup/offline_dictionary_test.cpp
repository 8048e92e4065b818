#include "build_info.h"
#include "lookup/offline/offline_dictionary.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

namespace kestrova {
namespace {

using namespace kestrova::testing;

TEST(OfflineDictionary, SplitsWordsWithTheUsEnglishPatterns)
{
    Hyphenator hyphenator(kHyphenPatternFile);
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

TEST(OfflineDictionary, EntriesAreReadyAtOnceAndWordsWithoutLettersHaveNone)
{
    Hyphenator hyphenator(kHyphenPatternFile);
    const std::optional<SplitResult> example = offlineSplit(hyphenator, " example ");
    ASSERT_TRUE(example);
    EXPECT_EQ(example->split, "ex·am·ple");
    EXPECT_EQ(example->count, 3);
    EXPECT_FALSE(offlineSplit(hyphenator, "42"));
    EXPECT_FALSE(offlineSplit(hyphenator, "<>"));
}

TEST(OfflineDictionary, MissingPatternFileIsReportedOnceAtTheStartOfTheRun)
{
    ScriptedMessageBox box;
    MessageBoxErrorReporter reporter(box);
    ErrorTrap trap(reporter, "run");
    OfflineDictionary dictionary("/nonexistent/hyph.dic");
    struct NoWords final : WordSource {
        int wordCount() const override { return 0; }
        std::string word(int) const override { return {}; }
    } words;
    const std::unique_ptr<DictionarySession> session = dictionary.startSession(trap, words, 1);
    EXPECT_EQ(trap.lastStep(), 104);
    EXPECT_EQ(box.shown.size(), 1u);
    EXPECT_THROW(session->entry(1, "baby"), std::exception);
}

} // namespace
} // namespace kestrova
