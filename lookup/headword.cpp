#include "lookup/headword.h"

#include <array>

namespace kestrova {

std::string percentEncodeSegment(std::string_view word)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(word.size());
    for (unsigned char c : word) {
        const bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~' || c == '\'' || c == '!' ||
                                c == '*' || c == '(' || c == ')' || c == ',' || c == ';' || c == ':' ||
                                c == '@' || c == '&' || c == '=' || c == '+' || c == '$';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    // "." and ".." alone would be read as path steps, not as a word.
    if (out == ".") return "%2E";
    if (out == "..") return "%2E%2E";
    return out;
}

std::string pageAddress(std::string_view host, std::string_view word)
{
    return "http://" + std::string(host) + "/dictionary/" + percentEncodeSegment(word);
}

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

SplitResult headwordToSplit(std::string_view headword)
{
    if (!headword.empty() && headword.front() >= '1' && headword.front() <= '9') headword.remove_prefix(1);
    SplitResult result;
    result.split.reserve(headword.size() * 2);
    int dots = 0;
    for (std::size_t i = 0; i < headword.size(); ++i) {
        if (headword[i] == ' ') {
            result.split += kMiddleDot;
            ++dots;
        } else {
            if (headword.substr(i, kMiddleDot.size()) == kMiddleDot) ++dots;
            result.split += headword[i];
        }
    }
    result.count = result.split.empty() ? 0 : dots + 1;
    return result;
}

} // namespace kestrova
