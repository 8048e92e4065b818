#pragma once
// The built-in offline dictionary: the same page documents as the web, answered at once from the
// hyphenation patterns that office suites use (libhyphen, US English). A word's page holds the classic
// headword, "div.headword > h2", with the syllables separated by middle dots; a word without a letter
// gets a page without a headword, as the dictionary site gives for an unknown word.

#include "platform/html_document.h"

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

class OfflineDocumentFactory final : public HtmlDocumentFactory {
public:
    explicit OfflineDocumentFactory(std::string patternFile) : m_patternFile(std::move(patternFile)) {}
    std::unique_ptr<HostDocument> createHostDocument() override;

private:
    std::string m_patternFile;
    std::shared_ptr<Hyphenator> m_hyphenator; // loaded on first use
};

// The page the offline dictionary serves for one word.
std::string offlinePage(const Hyphenator& hyphenator, std::string_view word);

} // namespace kestrova
