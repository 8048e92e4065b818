#pragma once
// From a word to its page address, and from the headword on that page to a result row.

#include "lookup/dictionary_address.h"
#include "model/syllables.h"

#include <optional>
#include <string>
#include <string_view>

namespace kestrova {

// The dictionary's address + "/dictionary/" + the word as one percent-encoded path segment (UTF-8).
std::string pageAddress(const DictionaryAddress& dictionary, std::string_view word);
std::string percentEncodeSegment(std::string_view word);

// U+0020 only, from both ends.
std::string_view trimSpaces(std::string_view text);

// Zero-width characters (U+200B, U+200C, U+200D, U+2060, U+FEFF) that pages put between syllables.
std::string removeZeroWidth(std::string_view text);

// A headword as it may reach a table, a terminal or a file: line breaks and tabs become spaces; control
// characters, bidirectional controls and zero-width characters are removed. Nothing for text longer than
// a headword can be (kLongestHeadword characters), which is no headword.
inline constexpr std::size_t kLongestHeadword = 200;
[[nodiscard]] std::optional<std::string> cleanHeadword(std::string_view text);
// The same for any text a page gives, up to `longest` characters.
[[nodiscard]] std::optional<std::string> cleanText(std::string_view text, std::size_t longest);

// One leading "1"-"9" removed, every U+0020 made a middle dot, pieces counted (0 for an empty split).
[[nodiscard]] Syllables headwordToSplit(std::string_view headword);

} // namespace kestrova
