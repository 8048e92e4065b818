#pragma once
// The built-in offline dictionary: every entry is ready at once, split by the hyphenation patterns
// that office suites use (libhyphen, US English). A word without a letter has no headword, as the
// dictionary site gives for an unknown word.

#include "lookup/dictionary.h"

#include <memory>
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

    // The word's syllables joined with U+00B7; words of a phrase keep their spaces.
    std::string dotted(std::string_view phrase) const;

private:
    std::string dottedWord(std::string_view word) const;
    _HyphenDict* m_dictionary;
};

class OfflineDictionary final : public Dictionary {
public:
    explicit OfflineDictionary(std::string patternFile) : m_patternFile(std::move(patternFile)) {}
    // 104: the patterns are loaded for the first run.
    std::unique_ptr<DictionarySession> startSession(ErrorTrap& trap, const WordSource& words,
                                                    int entriesAhead) override;

private:
    std::string m_patternFile;
    std::shared_ptr<const Hyphenator> m_hyphenator;
};

// The split of one word, or nothing for a word without a letter.
std::optional<SplitResult> offlineSplit(const Hyphenator& hyphenator, std::string_view word);

} // namespace kestrova
