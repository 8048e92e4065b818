#pragma once
// The program's settings: reading and writing text values by key, the stored form of the word list
// ("Zip Codes": every row followed by ";"), and reading a stored number as the number at its start.

#include "common/leading_number.h"
#include "model/syllables.h"
#include "platform/settings.h"

#include <string>
#include <string_view>
#include <vector>

namespace kestrova {

class WordList;

inline constexpr std::string_view kWordListKey = "Zip Codes";
inline constexpr std::string_view kShowWordKey = "Show word";
inline constexpr std::string_view kShowAgainKey = "ShowAgain";
inline constexpr std::string_view kDictionaryHostKey = "Dictionary host";
inline constexpr std::string_view kLastFolderKey = "Last folder";
inline constexpr std::string_view kCountKey = "Syllable count"; // "spoken" (or missing) or "division"
inline constexpr std::string_view kHomePageKey =
    "Open home page"; // "0": never; "1" (or missing): now and then
inline constexpr std::string_view kSavedLookupsKey = "Use saved lookups"; // "0": no; "1" (or missing): yes

std::string readSetting(SettingsBackend& store, std::string_view key, std::string_view defaultText);
void writeSetting(SettingsBackend& store, std::string_view key, std::string_view text);

// The count the web dictionary gives: "division" is the division points, anything else spoken syllables.
CountRule readCountRule(SettingsBackend& store);
void writeCountRule(SettingsBackend& store, CountRule rule);

std::string storedWordListText(const WordList& words);
void storeWordList(SettingsBackend& store, const WordList& words);
// Appends the non-empty pieces of the stored text, cut at every ";", in stored order: in batches, without
// a string of its own for each, so that a long list costs little more than its text.
void restoreWordList(SettingsBackend& store, WordList& words);

} // namespace kestrova
