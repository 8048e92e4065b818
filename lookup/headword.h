#pragma once
// From a word to its page address, and from the headword on that page to a result row.

#include <string>
#include <string_view>

namespace kestrova {

inline constexpr std::string_view kMiddleDot = "\xC2\xB7"; // U+00B7

struct SplitResult {
    std::string split; // syllables separated by U+00B7
    int count = 0;     // pieces; 0 for an empty split
};

// "http://" + host + "/dictionary/" + the word as one percent-encoded path segment (UTF-8).
std::string pageAddress(std::string_view host, std::string_view word);
std::string percentEncodeSegment(std::string_view word);

// U+0020 only, from both ends.
std::string_view trimSpaces(std::string_view text);

// Zero-width characters (U+200B, U+200C, U+200D, U+2060, U+FEFF) that pages put between syllables.
std::string removeZeroWidth(std::string_view text);

// One leading "1"-"9" removed, every U+0020 made a middle dot, pieces counted.
SplitResult headwordToSplit(std::string_view headword);

} // namespace kestrova
