#pragma once
// How the syllables a word's vowel groups give are laid out where spelling conventions and the count
// disagree: letters that keep a piece whole though they give two syllables, and counts the usual groups
// cannot hold.

#include "lookup/offline/vowel_groups.h"

#include <string_view>
#include <vector>

namespace kestrova {

// Keeps "fire", "hour", "choir" one piece (`said` is the word's pronunciation), and the u after q no vowel.
void keepRColouredVowelsWhole(std::string_view letters, const std::vector<VowelGroup>& groups,
                              std::string_view said, std::vector<int>& shares);
// Keeps a vowel team whole ("dou·bling", "chau·vin·ism", not "do·u·bling") where the count's extra
// syllable is a syllabic consonant's: that of "-ism" or of a consonant and l before "-ing" or "-er".
void keepTeamsWholeBeforeSyllabicConsonant(std::string_view letters, const std::vector<VowelGroup>& groups,
                                           std::vector<int>& shares);
// Parts the e that keeps a c or g soft before "-able" or "-ability" from the a after it, silent
// ("peace·a·ble").
void keepSofteningE(std::string_view letters, std::vector<VowelGroup>& groups, std::vector<int>& shares);
// Parts the silent e at `at` from the vowels after it in its group ("pine·ap·ple", not "pi·neap·ple").
void keepSilentE(int at, std::vector<VowelGroup>& groups, std::vector<int>& shares);
// Shares for a count the usual groups cannot hold, over the vowel letters they have to spare; empty when
// none has one.
std::vector<int> spreadOverVowels(std::string_view letters, const std::vector<VowelGroup>& groups, int count);

} // namespace kestrova
