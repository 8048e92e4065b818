/*
 * Tests how a word list is stored under the "Zip Codes" setting and read back, how leadingNumber
 * reads a number from the start of stored text, and how readSetting falls back to a default.
 * Storing writes each row followed by a semicolon. Restoring splits on semicolons, drops empty
 * pieces and keeps the rest untrimmed. MemorySettings stands in for the settings backend.
 */
#include "model/settings_store.h"
#include "model/word_list.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

namespace kestrova {
namespace {

using testing::MemorySettings;

TEST(SettingsStore, StoresEveryRowFollowedBySemicolonAndAnEmptyListAsEmptyText)
{
    MemorySettings settings;
    WordList words;
    storeWordList(settings, words);
    // An empty list is still written, as empty text, so the key exists afterwards.
    EXPECT_EQ(settings.values.at("Zip Codes"), "");
    for (auto w : {"baby", "diamond", "New Hampshire"}) words.append(w);
    storeWordList(settings, words);
    EXPECT_EQ(settings.values.at("Zip Codes"), "baby;diamond;New Hampshire;");
}

TEST(SettingsStore, RestoresRowsInStoredOrderSkippingEmptyPieces)
{
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        std::vector<std::string> rows;
    };
    // Each case gives the stored text, or nothing for an absent key, and the rows it must restore.
    // Its name is printed with a failing case.
    const Case cases[] = {
        {"missing", std::nullopt, {}},
        {"written by the program", "baby;diamond;New Hampshire;", {"baby", "diamond", "New Hampshire"}},
        {"no final separator", "one;two", {"one", "two"}},
        {"separators only", ";;;", {}},
        {"leading and doubled separators", ";a;;b;", {"a", "b"}},
        {"pieces kept untrimmed", " a ;b", {" a ", "b"}},
        {"commas kept", "a,b;c", {"a,b", "c"}},
    };
    for (const Case& c : cases) {
        MemorySettings settings;
        // The key is set only when the case gives text, so "missing" tests a key that is absent,
        // not one that is empty.
        if (c.stored) settings.values["Zip Codes"] = *c.stored;
        WordList words;
        restoreWordList(settings, words);
        std::vector<std::string> rows;
        for (int row = 0; row < words.count(); ++row) rows.emplace_back(words.text(row));
        EXPECT_EQ(rows, c.rows) << c.name;
    }
}

// 40000 rows go past the 32766 in the test's name. The last row must still come back intact and in
// its place.
TEST(SettingsStore, StoresAndRestoresMoreThan32766Rows)
{
    MemorySettings settings;
    WordList words;
    for (int i = 0; i < 40000; ++i) words.append("w" + std::to_string(i));
    storeWordList(settings, words);
    WordList back;
    restoreWordList(settings, back);
    ASSERT_EQ(back.count(), 40000);
    EXPECT_EQ(back.text(39999), "w39999");
}

struct StoredNumber {
    const char* name;
    const char* text;
    double value;
};

class LeadingNumber : public ::testing::TestWithParam<StoredNumber> {};

TEST_P(LeadingNumber, IsTheNumberAtTheStartOfTheText)
{
    // Exact comparison of doubles holds here because every expected value is exactly
    // representable.
    EXPECT_EQ(leadingNumber(GetParam().text), GetParam().value);
}

// Reading starts at the text's beginning. A leading space or plus sign is accepted, text after the
// number is ignored, and an inner space is skipped, so "1 0" gives 10. An exponent counts only
// after digits. Text that starts with no number gives 0. The lambda makes each case's name the
// test's name.
INSTANTIATE_TEST_SUITE_P(
    SettingsStore, LeadingNumber,
    ::testing::Values(StoredNumber{"One", "1", 1}, StoredNumber{"LeadingSpace", " 1", 1},
                      StoredNumber{"Decimal", "1.0", 1}, StoredNumber{"Zero", "0", 0},
                      StoredNumber{"Two", "2", 2}, StoredNumber{"Letter", "x", 0},
                      StoredNumber{"Empty", "", 0}, StoredNumber{"TrailingText", "1x", 1},
                      StoredNumber{"Negative", "-1", -1}, StoredNumber{"Exponent", "1e0", 1},
                      StoredNumber{"NoLeadingDigit", ".5", 0.5}, StoredNumber{"InnerSpace", "1 0", 10},
                      StoredNumber{"Plus", "+1", 1}, StoredNumber{"ExponentAlone", "e1", 0}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(SettingsStore, ReadSettingGivesTheDefaultOnlyForAMissingKey)
{
    MemorySettings settings;
    // The default comes back only for an absent key; a key stored as empty text gives empty text.
    EXPECT_EQ(readSetting(settings, "Show word", "0"), "0");
    settings.values["Show word"] = "";
    EXPECT_EQ(readSetting(settings, "Show word", "0"), "");
}

} // namespace
} // namespace kestrova
