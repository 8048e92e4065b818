#include "lookup/offline/offline_dictionary.h"

#include "common/failure.h"
#include "lookup/headword.h"

#include <hyphen.h>

#include <cctype>
#include <cstdlib>
#include <vector>

namespace kestrova {

namespace {

// Two letters at least before the first break and after the last: "ba·by", "ed·u·ca·tion" and
// "fam·i·ly" as the dictionary prints them, without the one-letter pieces ("e·d·u·ca·tion") that
// smaller minimums give, nor the missed breaks ("baby", "only") of the pattern file's own 2 and 3.
constexpr int kMinimum = 2;
constexpr std::size_t kLongestWord = 100;

bool hasLetter(std::string_view word)
{
    for (unsigned char c : word) {
        if (std::isalpha(c) || c >= 0x80) return true;
    }
    return false;
}

class OfflineEntry final : public DictionaryEntry {
public:
    explicit OfflineEntry(std::optional<SplitResult> split) : m_split(std::move(split)) {}
    bool waitUntilReady(ErrorTrap&, const std::function<bool()>&) override { return true; }
    std::optional<std::string> loadFailure(ErrorTrap&) const override { return std::nullopt; }
    std::optional<SplitResult> split(ErrorTrap&) override { return m_split; }
    void close() override {}

private:
    std::optional<SplitResult> m_split;
};

class OfflineSession final : public DictionarySession {
public:
    explicit OfflineSession(std::shared_ptr<const Hyphenator> hyphenator)
        : m_hyphenator(std::move(hyphenator))
    {
    }
    std::unique_ptr<DictionaryEntry> entry(int, const std::string& word) override
    {
        if (!m_hyphenator) throw Failure("Object variable not set");
        return std::make_unique<OfflineEntry>(offlineSplit(*m_hyphenator, word));
    }

private:
    std::shared_ptr<const Hyphenator> m_hyphenator;
};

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

std::string Hyphenator::dottedWord(std::string_view word) const
{
    if (word.empty() || word.size() > kLongestWord) return std::string(word);
    std::string lower(word);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::vector<char> hyphens(word.size() + 5, '0');
    char** rep = nullptr;
    int* pos = nullptr;
    int* cut = nullptr;
    hnj_hyphen_hyphenate3(m_dictionary, lower.c_str(), static_cast<int>(lower.size()), hyphens.data(),
                          nullptr, &rep, &pos, &cut, kMinimum, kMinimum, kMinimum, kMinimum);
    if (rep) {
        for (std::size_t i = 0; i < word.size(); ++i) std::free(rep[i]);
        std::free(rep);
    }
    std::free(pos);
    std::free(cut);
    std::string out;
    for (std::size_t i = 0; i < word.size(); ++i) {
        out += word[i];
        const bool atCharacterEnd =
            i + 1 < word.size() && (static_cast<unsigned char>(word[i + 1]) & 0xC0) != 0x80;
        if ((hyphens[i] & 1) && atCharacterEnd) out += kMiddleDot;
    }
    return out;
}

std::string Hyphenator::dotted(std::string_view phrase) const
{
    std::string out;
    std::size_t begin = 0;
    while (begin <= phrase.size()) {
        std::size_t end = phrase.find(' ', begin);
        if (end == std::string_view::npos) end = phrase.size();
        out += dottedWord(phrase.substr(begin, end - begin));
        if (end < phrase.size()) out += ' ';
        begin = end + 1;
    }
    return out;
}

std::optional<SplitResult> offlineSplit(const Hyphenator& hyphenator, std::string_view word)
{
    const std::string_view trimmed = trimSpaces(word);
    if (!hasLetter(trimmed)) return std::nullopt;
    return headwordToSplit(trimSpaces(removeZeroWidth(hyphenator.dotted(trimmed))));
}

std::unique_ptr<DictionarySession> OfflineDictionary::startSession(ErrorTrap& trap, const WordSource&, int)
{
    trap.step(104, [&] {
        if (!m_hyphenator) m_hyphenator = std::make_shared<const Hyphenator>(m_patternFile);
    });
    return std::make_unique<OfflineSession>(m_hyphenator);
}

} // namespace kestrova
