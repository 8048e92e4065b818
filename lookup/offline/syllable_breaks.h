#pragma once
// Where a word's syllables meet in its spelling. Each syllable has a vowel group, or half of one that
// gives two syllables, as its nucleus; silent groups stay with the syllable before them. Between two
// nuclei the break goes where the hyphenation patterns put one, when they put one there; otherwise the
// consonants go to the next syllable as far as English lets a syllable begin with them, and ch, sh,
// th, ph, wh, ck, ng and qu are never parted.

#include "lookup/offline/vowel_groups.h"

#include <string_view>
#include <vector>

namespace kestrova {

// The letter positions to break before, in order. `shares` says how many syllables each group gives
// (empty: one each); `hints` marks the letters after which the hyphenation patterns break.
std::vector<int> syllableBreaks(std::string_view letters, const std::vector<VowelGroup>& groups,
                                const std::vector<int>& shares, const std::vector<bool>& hints);

// Whether a syllable may begin with these consonants ("str" may, "ts" may not).
bool isSyllableOnset(std::string_view consonants);

} // namespace kestrova
