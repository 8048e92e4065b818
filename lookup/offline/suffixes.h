#pragma once
// Suffixes as the offline splitter reads them: which ones a word can have taken, and whether a listed
// word is said as its stem and the suffix's sound.

#include <array>
#include <cstddef>
#include <string_view>

namespace kestrova {

bool isNativeSuffix(std::string_view suffix);
bool mayTakeSuffix(std::string_view stem, std::string_view suffix);
// A pronunciation without its stress marks and the dots between syllables, without allocating (a
// lexicon's pronunciation has 255 bytes at most; what is longer is cut there).
class PlainSounds {
public:
    explicit PlainSounds(std::string_view ipa);
    std::string_view view() const { return {m_bytes.data(), m_size}; }

private:
    std::array<char, 255> m_bytes{};
    std::size_t m_size = 0;
};
bool saidAsStemAndSuffix(std::string_view word, std::string_view stem, std::string_view suffix);
// A weak -ate or -ize with a native suffix in a word the lexicon lacks ("an·nu·la·ted").
bool isWeakEnding(std::string_view stem, std::string_view suffix);

// Where "-ion" meets a suffix that begins with a vowel ("dic·tion·a·ry"); 0 when there is none.
int ionBeforeSuffixAt(std::string_view letters);

} // namespace kestrova
