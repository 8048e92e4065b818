#include "lookup/offline/hyphenator.h"

#include "common/failure.h"

#include <hyphen.h>

namespace kestrova {

namespace {

// Two letters at least before the first break and after the last: "ba·by", "ed·u·ca·tion", not
// "e·d·u·ca·tion" as smaller minimums give.
constexpr int kMinimum = 2;
constexpr std::size_t kLongestWord = 100;

} // namespace

Hyphenator::Hyphenator(const std::string& patternFile) : m_dictionary(hnj_hyphen_load(patternFile.c_str()))
{
    if (!m_dictionary) throw Failure("cannot load the hyphenation patterns '" + patternFile + "'");
    // hnj_hyphen_hyphenate3 raises the minimums passed to it to the dictionary's own unless these agree.
    m_dictionary->lhmin = kMinimum;
    m_dictionary->rhmin = kMinimum;
}

Hyphenator::~Hyphenator()
{
    hnj_hyphen_free(m_dictionary);
}

std::vector<bool> Hyphenator::breaksAfter(std::string_view letters) const
{
    std::vector<bool> breaks(letters.size(), false);
    if (letters.size() < 2 * kMinimum || letters.size() > kLongestWord) return breaks;
    char word[kLongestWord + 1];
    letters.copy(word, letters.size());
    word[letters.size()] = '\0';
    char hyphens[kLongestWord + 5];
    // libhyphen loads the patterns as their second level, under a first one that only breaks at hyphens
    // and apostrophes, which a word's letters never hold. The patterns' own level alone gives the same
    // breaks, without the non-standard hyphenation's allocations: about twice as fast.
    HyphenDict* patterns = m_dictionary->nextlevel ? m_dictionary->nextlevel : m_dictionary;
    hnj_hyphen_hyphenate(patterns, word, static_cast<int>(letters.size()), hyphens);
    for (std::size_t i = kMinimum - 1; i + kMinimum < letters.size(); ++i) breaks[i] = (hyphens[i] & 1) != 0;
    return breaks;
}

bool PatternBreaks::after(std::size_t index) const
{
    if (!m_patterns) return false;
    if (!m_breaks) m_breaks = m_patterns->breaksAfter(m_letters);
    return index < m_breaks->size() && (*m_breaks)[index];
}

} // namespace kestrova
