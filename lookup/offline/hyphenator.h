#pragma once
// The hyphenation patterns office suites use (libhyphen, US English), as hints for where syllables meet.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct _HyphenDict;

namespace kestrova {

class Hyphenator {
public:
    explicit Hyphenator(const std::string& patternFile); // throws Failure when it cannot be loaded
    ~Hyphenator();
    Hyphenator(const Hyphenator&) = delete;
    Hyphenator& operator=(const Hyphenator&) = delete;

    // For each letter of a lower-case word, whether the patterns break after it.
    std::vector<bool> breaksAfter(std::string_view letters) const;

private:
    _HyphenDict* m_dictionary;
};

// The patterns' breaks in one word, read the first time a break asks for them: most breaks are placed by
// a word's stress and letters alone, and the patterns are the dearest hint to read.
class PatternBreaks {
public:
    PatternBreaks() = default;
    // `letters` must outlive this.
    PatternBreaks(const Hyphenator* patterns, std::string_view letters)
        : m_patterns(patterns), m_letters(letters)
    {
    }

    // Whether the patterns break after the letter at `index`.
    bool after(std::size_t index) const;

private:
    const Hyphenator* m_patterns = nullptr;
    std::string_view m_letters;
    mutable std::optional<std::vector<bool>> m_breaks;
};

} // namespace kestrova
