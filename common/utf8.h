#pragma once
// UTF-8 helpers for the core, which keeps all text as UTF-8 std::string.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kestrova::utf8 {

// Characters (code points) in valid UTF-8; a stray byte counts as one character.
std::size_t length(std::string_view text);

bool isValid(std::string_view bytes);

// Appends the code point as UTF-8.
void appendCodePoint(std::string& out, char32_t c);
// Where the first byte that is not UTF-8 stands; nothing for valid UTF-8.
std::optional<std::size_t> firstInvalid(std::string_view bytes);

// Windows-1252 bytes to UTF-8 (the five unassigned bytes map to the C1 controls of the same value).
std::string fromWindows1252(std::string_view bytes);

// UTF-16 bytes (no byte-order mark) to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string fromUtf16(std::string_view bytes, bool littleEndian);

// Whether the bytes start with a UTF-16 byte-order mark, and which: little-endian (Notepad's
// "Unicode") or big-endian.
enum class Utf16Mark { None, LittleEndian, BigEndian };
Utf16Mark utf16Mark(std::string_view head);

// The bytes without a leading UTF-8 byte-order mark.
std::string_view withoutUtf8Mark(std::string_view bytes);

// UTF-16 with its byte-order mark, valid UTF-8 as it is (a leading byte-order mark dropped), anything
// else read as Windows-1252.
std::string decodeText(std::string_view bytes);

} // namespace kestrova::utf8
