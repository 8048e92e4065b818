#include "lookup/offline/hyphenator.h"

#include "common/failure.h"

#include <hyphen.h>

#include <cstdlib>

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
    const std::string word(letters);
    char hyphens[kLongestWord + 5];
    char** rep = nullptr;
    int* pos = nullptr;
    int* cut = nullptr;
    hnj_hyphen_hyphenate3(m_dictionary, word.c_str(), static_cast<int>(word.size()), hyphens, nullptr, &rep,
                          &pos, &cut, kMinimum, kMinimum, kMinimum, kMinimum);
    if (rep) {
        for (std::size_t i = 0; i < word.size(); ++i) std::free(rep[i]);
        std::free(rep);
    }
    std::free(pos);
    std::free(cut);
    for (std::size_t i = 0; i + 1 < word.size(); ++i) breaks[i] = (hyphens[i] & 1) != 0;
    return breaks;
}

} // namespace kestrova
