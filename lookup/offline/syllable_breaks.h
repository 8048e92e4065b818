#pragma once
// Where a word's syllables meet in its spelling. Each syllable has a vowel group, or half of one that
// gives two syllables, as its nucleus; silent groups stay with the syllable before them. Between two
// nuclei the break goes where two words or a word and its suffix meet; else after the one consonant that
// a stressed short vowel keeps ("cit·y"); else where the hyphenation patterns put one, when they put one
// there; otherwise the consonants go to the next syllable as far as English lets a syllable begin with
// them, and ch, sh, th, ph, wh, ck, ng and qu are never parted.

#include "lookup/offline/hyphenator.h"
#include "lookup/offline/vowel_groups.h"

#include <cstdint>

#include <string_view>
#include <vector>

namespace kestrova {

// What decides a break besides the letters, strongest first.
struct BreakHints {
    std::vector<int> boundaries; // letters to break before: where two words, or a word and its suffix, meet
    std::uint32_t closed = 0;    // bit k: syllable k's stressed short vowel keeps the consonant after it
    PatternBreaks patterns;      // where the hyphenation patterns break
    bool stressKnown = false;    // the word's stressed short vowels are known, not guessed
    int primaryStress = 0;       // the listed word's primary stressed syllable, from 1; 0 when unknown
};

// The letter positions to break before, in order. `shares` says how many syllables each group gives
// (empty: one each).
std::vector<int> syllableBreaks(std::string_view letters, const std::vector<VowelGroup>& groups,
                                const std::vector<int>& shares, const BreakHints& hints);

// Whether a syllable may begin with these consonants ("str" may, "ts" may not).
bool isSyllableOnset(std::string_view consonants);

} // namespace kestrova
