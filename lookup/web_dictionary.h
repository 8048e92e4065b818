#pragma once
// The dictionary web site: each word's entry page is loaded, parsed, and its headword found by the
// classic rule ("div.headword > h2"), or by the present-day one when the classic layout is not there.

#include "lookup/dictionary.h"
#include "lookup/dictionary_address.h"
#include "platform/page_loader.h"

#include <optional>
#include <string>

namespace kestrova {

class WebDictionary final : public Dictionary {
public:
    WebDictionary(PageLoader& pages, const HtmlParser& parser, DictionaryAddress address)
        : m_pages(pages), m_parser(parser), m_address(std::move(address))
    {
    }

    std::unique_ptr<PendingAnswer> lookUp(const std::string& word, Answered answered) override;

private:
    PageLoader& m_pages;
    const HtmlParser& m_parser;
    DictionaryAddress m_address;
};

// The split of a parsed entry page's headword; nothing when the page has none.
std::optional<Syllables> headwordSyllables(const HtmlDocument& page);

// The answer a loaded page gives: its failure, or its headword's split, or not found.
DictionaryAnswer answerOf(const LoadedPage& page, const HtmlParser& parser);

} // namespace kestrova
