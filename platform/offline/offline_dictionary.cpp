/*
 * Serves dictionary pages without a network. OfflineDocumentFactory loads one Hyphenator when a
 * host is first asked for and shares it with every OfflineHost it makes. A host takes the word
 * from the address after "/dictionary/", builds its HTML with offlinePage and wraps it in an
 * OfflinePage that is complete at once and reports no load failure. Hyphenator splits a phrase at
 * spaces and has libhyphen mark where each word may break.
 */
#include "platform/offline/offline_dictionary.h"

#include "common/failure.h"
#include "lookup/headword.h"
#include "platform/web/parsed_html.h"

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
// Words longer than this come back without dots, as empty ones do.
constexpr std::size_t kLongestWord = 100;

// Only the characters that would start a tag or an entity are escaped; the text goes between tags.
std::string escapeHtml(std::string_view text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

bool hasLetter(std::string_view word)
{
    // ASCII letters count, and so does any byte of 0x80 or above, which is each byte of a
    // non-ASCII UTF-8 character. Digits and punctuation do not, so "42" has no letter.
    for (unsigned char c : word) {
        if (std::isalpha(c) || c >= 0x80) return true;
    }
    return false;
}

class OfflinePage final : public PageDocument {
public:
    explicit OfflinePage(const std::string& html) : m_parsed(html) {}
    std::string readyState() const override { return "complete"; }
    ElementCollection getElementsByTagName(std::string_view tag) const override
    {
        return m_parsed.getElementsByTagName(tag);
    }
    std::optional<std::string> loadFailure() const override { return std::nullopt; }
    // Nothing to release: the page was parsed in full when it was built.
    void close() override {}

private:
    ParsedHtml m_parsed;
};

class OfflineHost final : public HostDocument {
public:
    explicit OfflineHost(std::shared_ptr<Hyphenator> hyphenator) : m_hyphenator(std::move(hyphenator)) {}
    void setDesignMode(std::string_view) override {}
    std::unique_ptr<PageDocument> createDocumentFromUrl(const std::string& address) override
    {
        const std::string_view marker = "/dictionary/";
        const std::size_t at = address.find(marker);
        // An address without the marker names no word, so it fails rather than serve a page.
        if (at == std::string::npos) throw Failure("Invalid address: " + address);
        const std::string word = percentDecode(std::string_view(address).substr(at + marker.size()));
        return std::make_unique<OfflinePage>(offlinePage(*m_hyphenator, word));
    }

private:
    std::shared_ptr<Hyphenator> m_hyphenator;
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
    // The patterns are matched against a lowercased copy; the output is built from the word
    // itself, so it keeps its case.
    std::string lower(word);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // libhyphen writes one digit per byte here; an odd digit at position i allows a break after
    // byte i.
    std::vector<char> hyphens(word.size() + 5, '0');
    char** rep = nullptr;
    int* pos = nullptr;
    int* cut = nullptr;
    hnj_hyphen_hyphenate3(m_dictionary, lower.c_str(), static_cast<int>(lower.size()), hyphens.data(),
                          nullptr, &rep, &pos, &cut, kMinimum, kMinimum, kMinimum, kMinimum);
    // The replacement arrays are freed unused: only the break digits are read.
    if (rep) {
        for (std::size_t i = 0; i < word.size(); ++i) std::free(rep[i]);
        std::free(rep);
    }
    std::free(pos);
    std::free(cut);
    std::string out;
    for (std::size_t i = 0; i < word.size(); ++i) {
        out += word[i];
        // A dot goes only between whole UTF-8 characters. A break reported before a continuation
        // byte (10xxxxxx) is dropped, and none follows the last byte.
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
    // The loop also runs for the text after a final space. So "a  b" gives "a", an empty word and
    // "b", keeping both spaces, and an empty phrase gives one empty word.
    while (begin <= phrase.size()) {
        std::size_t end = phrase.find(' ', begin);
        if (end == std::string_view::npos) end = phrase.size();
        out += dottedWord(phrase.substr(begin, end - begin));
        if (end < phrase.size()) out += ' ';
        begin = end + 1;
    }
    return out;
}

std::string offlinePage(const Hyphenator& hyphenator, std::string_view word)
{
    const std::string_view trimmed = trimSpaces(word);
    if (!hasLetter(trimmed))
        return "<!DOCTYPE html><title>Not found</title><p>The word is not in the dictionary.</p>";
    // The title holds the trimmed word as given, and the h2 its dotted form, "baby" becoming
    // "ba·by". Both are escaped.
    return "<!DOCTYPE html><title>" + escapeHtml(trimmed) + "</title><div class=\"headword\"><h2>" +
           escapeHtml(hyphenator.dotted(trimmed)) + "</h2></div>";
}

std::unique_ptr<HostDocument> OfflineDocumentFactory::createHostDocument()
{
    // The patterns load here rather than in the constructor, so a pattern file that cannot be
    // loaded throws only when a host is first requested. Every later host reuses the same
    // Hyphenator.
    if (!m_hyphenator) m_hyphenator = std::make_shared<Hyphenator>(m_patternFile);
    return std::make_unique<OfflineHost>(m_hyphenator);
}

} // namespace kestrova
