#pragma once
// One word's syllables as a dictionary gives them: the one value that travels from the dictionary to
// the results list, every export, the clipboard, the spreadsheet and the batch records.

#include <optional>
#include <string>
#include <string_view>

namespace kestrova {

inline constexpr std::string_view kMiddleDot = "\xC2\xB7"; // U+00B7, between the pieces of a split

// Where a count came from: the dictionary's pronunciation, its division points, the offline lexicon, a
// guess from the spelling, or the user's own correction.
enum class CountSource { Pronunciation, Division, Lexicon, Guess, Correction };

// Which count the web dictionary gives: the spoken syllables of the entry's pronunciation, or the pieces
// between its division points, as the program counted before it read pronunciations.
enum class CountRule { Spoken, Division };

struct Syllables {
    std::string split;         // the pieces parted by U+00B7; a hyphen of the word stays
    int count = 0;             // the syllables the program reports
    int pieces = 0;            // the parts of the split between dots and hyphens
    std::optional<int> stress; // the primary stressed syllable, from 1; nothing when unknown
    std::string pronunciation; // as the dictionary gives it; empty when unknown
    CountSource source = CountSource::Division;

    bool operator==(const Syllables&) const = default;
};

// The parts of a split between middle dots and hyphens, empty parts not counted.
int countPieces(std::string_view split);

// "pronunciation", "division", "lexicon", "guess", "correction": the name records give the source.
std::string_view sourceName(CountSource source);

} // namespace kestrova
