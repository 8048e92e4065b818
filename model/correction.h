#pragma once
// A split the user gives a word: the pieces parted by "·" (a "-" between letters is read as "·"), the
// stressed one marked with a leading ˈ. Its letters must spell the word, capitals aside; the split keeps
// the word's own letters, its hyphens and its spaces. Its count is its number of pieces.

#include "model/syllables.h"

#include <string>
#include <string_view>
#include <variant>

namespace kestrova {

inline constexpr std::string_view kStressMark = "\xCB\x88"; // U+02C8

// The syllables the typed split gives the word, or why it gives none, as a sentence.
std::variant<Syllables, std::string> readCorrection(std::string_view word, std::string_view typed);

// The split as the user writes it: the pieces of the split, "ˈ" before the stressed one.
std::string correctionText(const Syllables& syllables);

} // namespace kestrova
