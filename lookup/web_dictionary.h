#pragma once
// The dictionary web site: each word's entry page is loaded, parsed, and its headword found by the
// classic rule ("div.headword > h2"), or by the present-day one when the classic layout is not there.

#include "lookup/dictionary.h"
#include "lookup/dictionary_address.h"
#include "platform/background_work.h"
#include "platform/lookup_cache.h"
#include "platform/page_loader.h"

#include <optional>
#include <string>

namespace kestrova {

// Pages kept between runs: used unless `refresh`, and every page fetched is kept. No cache: none.
struct SavedLookups {
    LookupCache* cache = nullptr;
    bool refresh = false;
};

class WebDictionary final : public Dictionary {
public:
    // Pages are parsed by `reading` when given, off the window's thread; here, when not.
    WebDictionary(PageLoader& pages, const HtmlParser& parser, DictionaryAddress address,
                  CountRule rule = CountRule::Spoken, SavedLookups saved = {},
                  BackgroundWork* reading = nullptr)
        : m_pages(pages), m_parser(parser), m_address(std::move(address)), m_rule(rule), m_saved(saved),
          m_reading(reading)
    {
    }

    std::unique_ptr<PendingAnswer> lookUp(const std::string& word, Answered answered) override;

private:
    PageLoader& m_pages;
    const HtmlParser& m_parser;
    DictionaryAddress m_address;
    CountRule m_rule;
    SavedLookups m_saved;
    BackgroundWork* m_reading;
};

// The headword and the pronunciation printed beside it; not found when the page has no headword.
SavedPage printedEntry(const HtmlDocument& page);

// The syllables of an entry, counted by the rule (from its pronunciation, when it has one); nothing when
// it was not found or its headword is no word.
std::optional<Syllables> entrySyllables(const SavedPage& entry, CountRule rule);

// The syllables of a parsed entry page: its headword's split, counted by the rule (from the pronunciation
// of the same entry, when it has one); nothing when the page has no headword.
std::optional<Syllables> headwordSyllables(const HtmlDocument& page, CountRule rule);

// The answer a loaded page gives: its failure, or its headword's syllables, or not found.
DictionaryAnswer answerOf(const LoadedPage& page, const HtmlParser& parser, CountRule rule);

} // namespace kestrova
