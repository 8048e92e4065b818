/*
 * Turns a printed pronunciation into a syllable count and the syllable carrying primary stress.
 * The text is cleaned, its first full variant chosen, optional syllables removed, and syllables
 * counted as runs of characters between stress marks, hyphens and spaces.
 */
#include "lookup/pronunciation.h"

#include "lookup/headword.h"

#include <vector>

namespace kestrova {

namespace {

constexpr std::string_view kPrimaryStress = "\xCB\x88";   // U+02C8
constexpr std::string_view kSecondaryStress = "\xCB\x8C"; // U+02CC
constexpr std::string_view kVariableStress = "\xC2\xA6";  // U+00A6, the dictionary's broken bar

// Only the ends are stripped; inner spaces stay, since they separate syllables later.
std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\\')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\\')) text.remove_suffix(1);
    return text;
}

// The first variant that is not a partial one ("-ˌsīz"), trimmed.
std::optional<std::string_view> firstFullVariant(std::string_view text)
{
    std::size_t begin = 0;
    while (begin <= text.size()) {
        // Cuts at whichever of ',' or ';' comes first; when neither is found end is npos, substr
        // takes the rest and the loop stops. For "-ˌsīz, ˈsīz" the first piece starts with '-' and
        // "ˈsīz" is returned.
        const std::size_t end = std::min(text.find(',', begin), text.find(';', begin));
        const std::string_view variant = trimmed(text.substr(begin, end - begin));
        if (!variant.empty() && !variant.starts_with('-')) return variant;
        if (end == std::string_view::npos) break;
        begin = end + 1;
    }
    return std::nullopt;
}

// The variant with its optional syllables left out and the parentheses of optional sounds removed.
std::string withoutOptionalParts(std::string_view variant)
{
    std::string out;
    std::size_t at = 0;
    while (at < variant.size()) {
        if (variant[at] != '(') {
            out += variant[at++];
            continue;
        }
        const std::size_t close = variant.find(')', at);
        if (close == std::string_view::npos) { // an unclosed part: keep what follows
            ++at;
            continue;
        }
        const std::string_view inside = variant.substr(at + 1, close - at - 1);
        // A parenthesized sound keeps its text without parentheses, while a part holding a hyphen
        // is dropped: "ˈka(ə)r" gives "ˈkaər".
        if (inside.find('-') == std::string_view::npos) out += inside;
        at = close + 1;
    }
    return out;
}

} // namespace

std::optional<SpokenSyllables> readPronunciation(std::string_view printed)
{
    const std::optional<std::string> clean = cleanText(printed, kLongestPronunciation);
    if (!clean) return std::nullopt;
    const std::optional<std::string_view> variant = firstFullVariant(*clean);
    if (!variant) return std::nullopt;
    SpokenSyllables spoken;
    spoken.pronunciation = std::string(*variant);
    const std::string sounds = withoutOptionalParts(*variant);
    bool inSyllable = false;
    bool primaryNext = false;
    for (std::size_t at = 0; at < sounds.size();) {
        const std::string_view rest = std::string_view(sounds).substr(at);
        const bool primary = rest.starts_with(kPrimaryStress);
        const bool mark = primary || rest.starts_with(kSecondaryStress) || rest.starts_with(kVariableStress);
        if (mark || sounds[at] == '-' || sounds[at] == ' ') {
            inSyllable = false;
            // Only the first primary mark is used; stress goes to the syllable that begins after
            // it, and each mark is two UTF-8 bytes.
            if (primary && !spoken.stress) primaryNext = true;
            at += mark ? 2 : 1;
            continue;
        }
        // The first byte after a separator opens a syllable, so multibyte letters stay inside it.
        // For "ə-ˈbout", "ə" is syllable 1 and "bout" syllable 2, which takes the stress.
        if (!inSyllable) {
            inSyllable = true;
            ++spoken.count;
            if (primaryNext) spoken.stress = spoken.count;
            primaryNext = false;
        }
        ++at;
    }
    if (spoken.count == 0) return std::nullopt;
    return spoken;
}

} // namespace kestrova
