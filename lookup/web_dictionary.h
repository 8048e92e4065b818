#pragma once
// The dictionary web site: each word's entry page is loaded through the HTML document component, a few
// words ahead of the one being read, and its headword is found by the classic rule ("div.headword >
// h2"), or by the present-day one when the classic layout is not there.

#include "lookup/dictionary.h"
#include "platform/event_loop.h"
#include "platform/html_document.h"

namespace kestrova {

class WebDictionary final : public Dictionary {
public:
    WebDictionary(HtmlDocumentFactory& documents, EventLoop& events, std::string host)
        : m_documents(documents), m_events(events), m_host(std::move(host))
    {
    }

    // 104: the host document that creates the pages.
    std::unique_ptr<DictionarySession> startSession(ErrorTrap& trap, const WordSource& words,
                                                    int entriesAhead) override;

private:
    HtmlDocumentFactory& m_documents;
    EventLoop& m_events;
    std::string m_host;
};

} // namespace kestrova
