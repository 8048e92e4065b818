/*
 * Folds the case of UTF-8 text one code point at a time. ASCII bytes are lowered directly, and
 * two- and three-byte sequences are decoded, mapped by foldCodePoint and re-encoded. Anything
 * decode rejects, such as four-byte sequences, stray continuation bytes and overlong forms, is
 * copied byte for byte.
 */
#include "common/case_fold.h"

#include "common/utf8.h"

namespace kestrova {

namespace {

char32_t foldCodePoint(char32_t c)
{
    if (c >= 'A' && c <= 'Z') return c + 0x20;
    if (c < 0xB5) return c;
    if (c == 0xB5) return 0x3BC; // micro sign: Greek mu
    // Latin-1 capitals sit 0x20 below their small letters; 0xD7, the multiplication sign, lies
    // inside the range and is left out.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    const bool evenUpper = (c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) ||
                           (c >= 0x14A && c <= 0x177) || (c >= 0x1E00 && c <= 0x1E95) ||
                           (c >= 0x1EA0 && c <= 0x1EFF);
    // In these ranges a capital is even and its small letter follows it: 0x100 gives 0x101, and
    // 0x101 stays.
    if (evenUpper) return c % 2 == 0 ? c + 1 : c;
    // In these ranges the pairs start on odd code points: 0x139 gives 0x13A.
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return c % 2 == 1 ? c + 1 : c;
    if (c == 0x178) return 0xFF;
    if (c == 0x17F) return 's';
    if (c == 0x1E9E) return 0xDF; // capital sharp s
    if ((c >= 0x391 && c <= 0x3A1) || (c >= 0x3A3 && c <= 0x3AB)) return c + 0x20;
    if (c == 0x3C2) return 0x3C3; // final sigma
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;
    // This must follow the check above: 0x400 to 0x40F map 0x50 up, so 0x400 gives 0x450, while
    // 0x410 to 0x42F map 0x20 up.
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    return c;
}

// The code point of a two- or three-byte sequence at `at`, and its length; 0 when it is none.
std::size_t decode(std::string_view text, std::size_t at, char32_t& c)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const auto follows = [&](std::size_t i) { return i < text.size() && (byte(i) & 0xC0) == 0x80; };
    // Lead bytes 0xC0 and 0xC1 could only encode ASCII in two bytes, so requiring 0xC2 or more
    // rejects those overlong forms.
    if ((byte(at) & 0xE0) == 0xC0 && byte(at) >= 0xC2 && follows(at + 1)) {
        c = ((byte(at) & 0x1F) << 6) | (byte(at + 1) & 0x3F);
        return 2;
    }
    if ((byte(at) & 0xF0) == 0xE0 && follows(at + 1) && follows(at + 2)) {
        c = ((byte(at) & 0x0F) << 12) | ((byte(at + 1) & 0x3F) << 6) | (byte(at + 2) & 0x3F);
        // A three-byte form below 0x800 is overlong; E0 80 80 decodes to 0 and is rejected.
        return c >= 0x800 ? 3 : 0;
    }
    return 0;
}

} // namespace

std::string foldCase(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            out += static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte + 0x20 : byte);
            ++i;
            continue;
        }
        char32_t c = 0;
        const std::size_t length = decode(text, i, c);
        if (length == 0) {
            out += text[i++];
            continue;
        }
        utf8::appendCodePoint(out, foldCodePoint(c));
        i += length;
    }
    return out;
}

bool sameFolded(std::string_view a, std::string_view b)
{
    // Equal texts return without folding either one.
    return a == b || foldCase(a) == foldCase(b);
}

} // namespace kestrova
