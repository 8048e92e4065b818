/*
 * Encodes code points as UTF-8, counts and checks UTF-8, and converts Windows-1252 and UTF-16
 * bytes to UTF-8, with every converter writing through appendCodePoint. decodeText picks the
 * reading: a UTF-16 byte-order mark first, then the UTF-8 validity check, and Windows-1252 for
 * anything else.
 */
#include "common/utf8.h"

#include <array>
#include <cstdint>

namespace kestrova::utf8 {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// 0x80 to 0x9F of Windows-1252; 0 marks the five bytes the code page leaves unassigned.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

} // namespace

// The value is not range-checked; e.g. 0xE9 takes the two-byte branch and gives C3 A9.
void appendCodePoint(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::size_t length(std::string_view text)
{
    std::size_t count = 0;
    for (unsigned char c : text) {
        // Every byte that is not a continuation byte (10xxxxxx) starts a character, so a stray
        // byte is counted once.
        if ((c & 0xC0) != 0x80) ++count;
    }
    return count;
}

std::optional<std::size_t> firstInvalid(std::string_view bytes)
{
    const auto* begin = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* p = begin;
    const auto* end = p + bytes.size();
    while (p < end) {
        // Skip ASCII eight bytes at a time: word files are mostly ASCII.
        while (end - p >= 8) {
            std::uint64_t chunk;
            __builtin_memcpy(&chunk, p, 8);
            // A set high bit in any of the eight bytes ends the fast scan, and the byte-by-byte
            // code below then finds which byte it was.
            if (chunk & 0x8080808080808080ULL) break;
            p += 8;
        }
        if (p == end) break;
        unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int extra;
        char32_t min;
        if ((c & 0xE0) == 0xC0) {
            extra = 1, min = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2, min = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3, min = 0x10000;
        } else {
            // Continuation bytes and leads from 0xF8 up cannot start a sequence.
            return static_cast<std::size_t>(p - begin);
        }
        // The sequence would run past the end, so the offset of its lead byte is returned.
        if (end - p <= extra) return static_cast<std::size_t>(p - begin);
        // The lead keeps only its payload bits: 5 for a two-byte sequence, 4 for three bytes and 3
        // for four.
        char32_t code = c & (0x3F >> extra);
        for (int i = 1; i <= extra; ++i) {
            if ((p[i] & 0xC0) != 0x80) return static_cast<std::size_t>(p - begin);
            code = (code << 6) | (p[i] & 0x3F);
        }
        // Overlong forms, values above 0x10FFFF and surrogates are refused; e.g. C0 80 decodes to
        // 0, below the two-byte minimum 0x80, so the offset of C0 is returned.
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return static_cast<std::size_t>(p - begin);
        p += extra + 1;
    }
    return std::nullopt;
}

bool isValid(std::string_view bytes)
{
    return !firstInvalid(bytes);
}

std::string fromWindows1252(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (unsigned char c : bytes) {
        // Only bytes 0x80 to 0x9F that have a table entry are remapped; the unassigned ones and
        // every byte from 0xA0 up become the code point of the same value.
        if (c >= 0x80 && c < 0xA0 && kHighControls[c - 0x80] != 0) {
            appendCodePoint(out, kHighControls[c - 0x80]);
        } else {
            appendCodePoint(out, c);
        }
    }
    return out;
}

std::string fromUtf16(std::string_view bytes, bool littleEndian)
{
    const auto unit = [&](std::size_t i) -> char32_t {
        const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
        return littleEndian ? (b << 8 | a) : (a << 8 | b);
    };
    std::string out;
    out.reserve(bytes.size());
    // A trailing odd byte has no partner and is ignored.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t c = unit(i);
        if (c >= 0xD800 && c <= 0xDBFF && i + 3 < bytes.size() && unit(i + 2) >= 0xDC00 &&
            unit(i + 2) <= 0xDFFF) {
            // A high surrogate followed by a low one combines; e.g. D83D DE00 gives 0x10000 +
            // (0x3D << 10) + 0x200 = 0x1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
            i += 2;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            // A high surrogate with no low one after it, or a lone low surrogate, becomes U+FFFD.
            c = 0xFFFD;
        }
        appendCodePoint(out, c);
    }
    return out;
}

Utf16Mark utf16Mark(std::string_view head)
{
    if (head.starts_with("\xFF\xFE")) return Utf16Mark::LittleEndian;
    if (head.starts_with("\xFE\xFF")) return Utf16Mark::BigEndian;
    return Utf16Mark::None;
}

std::string_view withoutUtf8Mark(std::string_view bytes)
{
    if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
    return bytes;
}

std::string decodeText(std::string_view bytes)
{
    // The UTF-16 mark is tested before UTF-8 validity, and its two bytes are left out of the
    // conversion.
    if (const Utf16Mark mark = utf16Mark(bytes); mark != Utf16Mark::None)
        return fromUtf16(bytes.substr(2), mark == Utf16Mark::LittleEndian);
    return isValid(bytes) ? std::string(withoutUtf8Mark(bytes)) : fromWindows1252(bytes);
}

} // namespace kestrova::utf8
