/*
 * Builds a word's page address and cleans text read from pages. A word is percent-encoded as one
 * path segment. Spaces and zero-width marks are stripped. Headwords are filtered by code point,
 * with a cap on length. Spaces become middle dots for a Syllables row. cleanText decodes UTF-8
 * itself through codePointAt, so a malformed or cut-off sequence never fails: its lead byte passes
 * as a character of its own.
 */
#include "lookup/headword.h"

#include <array>

namespace kestrova {

std::string percentEncodeSegment(std::string_view word)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(word.size());
    for (unsigned char c : word) {
        // Letters, digits and the marks a path segment may hold stay as they are. "/", "?", "#",
        // "%", space and every byte of a multi-byte character are encoded: "a b" gives "a%20b",
        // "café" gives "caf%C3%A9".
        const bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~' || c == '\'' || c == '!' ||
                                c == '*' || c == '(' || c == ')' || c == ',' || c == ';' || c == ':' ||
                                c == '@' || c == '&' || c == '=' || c == '+' || c == '$';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // The high four bits come first, then the low four: 0x20 gives "2" then "0".
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    // "." and ".." alone would be read as path steps, not as a word.
    if (out == ".") return "%2E";
    if (out == "..") return "%2E%2E";
    return out;
}

std::string pageAddress(const DictionaryAddress& dictionary, std::string_view word)
{
    return dictionary.base() + "/dictionary/" + percentEncodeSegment(word);
}

// Only U+0020 is stripped; tabs and other spaces stay. The result views the same memory as `text`
// and lives only as long as it.
std::string_view trimSpaces(std::string_view text)
{
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

std::string removeZeroWidth(std::string_view text)
{
    static constexpr std::array<std::string_view, 5> kZeroWidth = {
        "\xE2\x80\x8B", "\xE2\x80\x8C", "\xE2\x80\x8D", "\xE2\x81\xA0", "\xEF\xBB\xBF"};
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        bool skipped = false;
        for (std::string_view mark : kZeroWidth) {
            // Each mark is three bytes. Near the end substr clips to what is left, so a cut-off
            // mark compares unequal and its bytes are copied one by one.
            if (text.substr(i, mark.size()) == mark) {
                i += mark.size();
                skipped = true;
                break;
            }
        }
        if (!skipped) out += text[i++];
    }
    return out;
}

namespace {

// How a character of a headword is kept: as it is, as a space, or not at all.
enum class Keep { AsIs, AsSpace, Not };

Keep keepOf(char32_t c)
{
    // Tested before the control range, so "\n", "\r" and "\t", all below 0x20, become spaces
    // rather than being removed.
    if (c == '\n' || c == '\r' || c == '\t' || c == 0x2028 || c == 0x2029) return Keep::AsSpace;
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return Keep::Not; // C0, DEL and C1 controls
    if (c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
        (c >= 0x2066 && c <= 0x2069))
        return Keep::Not; // bidirectional marks, embeddings, overrides and isolates
    if ((c >= 0x200B && c <= 0x200D) || c == 0x2060 || c == 0xFEFF) return Keep::Not; // zero-width
    return Keep::AsIs;
}

// The code point at `at` and its length in bytes; a stray byte stands for itself.
std::pair<char32_t, std::size_t> codePointAt(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    // The lead byte alone sets the length. A continuation byte (0x80-0xBF) in lead position gives
    // length 1. "é", C3 A9, gives length 2: C3 & 0x1F = 0x03, then (0x03 << 6) | 0x29 = 0xE9.
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // A stray byte keeps its own value, so one from 0x80 to 0x9F falls in the C1 range of keepOf
    // and is dropped.
    if (length == 1 || at + length > text.size()) return {lead, 1};
    char32_t c = lead & (0xFF >> (length + 1));
    for (std::size_t i = 1; i < length; ++i) {
        // Only the lead is taken here; the byte that broke the sequence is read afresh on the next
        // call.
        if ((byte(at + i) & 0xC0) != 0x80) return {lead, 1};
        c = (c << 6) | (byte(at + i) & 0x3F);
    }
    return {c, length};
}

} // namespace

std::optional<std::string> cleanHeadword(std::string_view text)
{
    return cleanText(text, kLongestHeadword);
}

std::optional<std::string> cleanText(std::string_view text, std::size_t longest)
{
    std::string out;
    out.reserve(text.size());
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size();) {
        const auto [c, length] = codePointAt(text, at);
        const Keep keep = keepOf(c);
        if (keep == Keep::AsSpace) out += ' ';
        if (keep == Keep::AsIs) out.append(text.substr(at, length));
        // Only kept characters count, a line break turned space among them. The check runs as each
        // one is added, so with `longest` 200 the 201st kept character returns nothing at once.
        if (keep != Keep::Not && ++characters > longest) return std::nullopt;
        at += length;
    }
    return out;
}

Syllables headwordToSplit(std::string_view headword)
{
    // Only one digit from 1 to 9 is dropped; a leading "0" or a second digit stays.
    if (!headword.empty() && headword.front() >= '1' && headword.front() <= '9') headword.remove_prefix(1);
    Syllables result;
    result.split.reserve(headword.size() * 2);
    int dots = 0;
    for (std::size_t i = 0; i < headword.size(); ++i) {
        if (headword[i] == ' ') {
            result.split += kMiddleDot;
            ++dots;
        } else {
            // A middle dot already in the headword also counts as a break, so "ba by" and "ba·by"
            // both give "ba·by" with one dot and a count of 2.
            if (headword.substr(i, kMiddleDot.size()) == kMiddleDot) ++dots;
            result.split += headword[i];
        }
    }
    result.count = result.split.empty() ? 0 : dots + 1;
    result.pieces = countPieces(result.split);
    return result;
}

} // namespace kestrova
