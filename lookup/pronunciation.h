#pragma once
// A dictionary's pronunciation, as its entry prints it ("\ig-ˈzam-pəl\"): the spoken syllables are the
// pieces between hyphens, spaces and stress marks, and the primary stress is the syllable the first ˈ
// begins. Only the first full variant counts (variants are parted by "," or ";"; one that begins with "-"
// is partial). A parenthesised part with a hyphen is an optional syllable and is not counted ("ˈfī(-ə)r"
// is 1); one without is an optional sound or stress inside a syllable ("ˈham(p)-shər" is 2).

#include <optional>
#include <string>
#include <string_view>

namespace kestrova {

struct SpokenSyllables {
    std::string pronunciation; // the variant read, without the backslashes
    int count = 0;
    std::optional<int> stress; // from 1
};

// The longest pronunciation text read; a longer one is no pronunciation.
inline constexpr std::size_t kLongestPronunciation = 400;

// Nothing when the text holds no full variant with a syllable, or is longer than a pronunciation can be.
[[nodiscard]] std::optional<SpokenSyllables> readPronunciation(std::string_view printed);

} // namespace kestrova
