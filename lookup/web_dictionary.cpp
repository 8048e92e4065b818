#include "lookup/web_dictionary.h"

#include "lookup/page_pipeline.h"

namespace kestrova {

namespace {

constexpr int kPollMilliseconds = 100;

bool hasClassToken(const std::string& classes, std::string_view token)
{
    std::size_t at = 0;
    while ((at = classes.find(token, at)) != std::string::npos) {
        const bool startsToken = at == 0 || classes[at - 1] == ' ' || classes[at - 1] == '\t';
        const std::size_t end = at + token.size();
        const bool endsToken = end == classes.size() || classes[end] == ' ' || classes[end] == '\t';
        if (startsToken && endsToken) return true;
        at = end;
    }
    return false;
}

// Today's dictionary pages show the dotted headword in a span instead of "div.headword > h2".
const HtmlElement* presentDayHeadword(const PageDocument& page)
{
    const ElementCollection spans = page.getElementsByTagName("span");
    for (std::string_view token : {"word-syllables-entry", "word-syllables"}) {
        for (long i = 0; i < spans.length(); ++i) {
            if (hasClassToken(spans.item(i)->className(), token)) return spans.item(i);
        }
    }
    return nullptr;
}

std::optional<SplitResult> splitOf(const std::string& headword)
{
    const std::optional<std::string> clean = cleanHeadword(headword);
    if (!clean) return std::nullopt;
    return headwordToSplit(trimSpaces(*clean));
}

class WebEntry final : public DictionaryEntry {
public:
    WebEntry(std::unique_ptr<PageDocument> page, EventLoop& events)
        : m_page(std::move(page)), m_events(events)
    {
    }

    // 112, 114.
    bool waitUntilReady(ErrorTrap& trap, const std::function<bool()>& cancelled) override
    {
        while (true) {
            std::string state;
            if (!trap.step(112, [&] { state = m_page->readyState(); })) return false;
            if (state == "complete" || cancelled()) return true;
            trap.step(114, [&] { m_events.waitForEvents(kPollMilliseconds); });
        }
    }

    std::optional<std::string> loadFailure(ErrorTrap& trap) const override
    {
        std::optional<std::string> failure;
        trap.step(112, [&] { failure = m_page->loadFailure(); });
        return failure;
    }

    std::optional<SplitResult> split(ErrorTrap& trap) override
    {
        if (std::optional<std::string> headword = classicHeadword(trap)) return splitOf(*headword);
        std::optional<SplitResult> result;
        trap.step(150, [&] { // today's pages, when the classic layout is not there
            if (const HtmlElement* span = presentDayHeadword(*m_page)) result = splitOf(span->innerText());
        });
        return result;
    }

    void close() override { m_page->close(); }

private:
    // 116 to 126: the first "div" of class exactly "headword" that holds an "h2" decides.
    std::optional<std::string> classicHeadword(ErrorTrap& trap) const
    {
        ElementCollection divs;
        trap.step(116, [&] { divs = m_page->getElementsByTagName("div"); });
        for (long i = 0; i < divs.length(); ++i) {
            trap.step(118, [&] { m_events.processPendingEvents(); });
            const HtmlElement* div = divs.item(i);
            std::string classes;
            if (!trap.step(120, [&] { classes = div->className(); })) continue;
            if (classes != "headword") continue; // 122: the whole value, letter case counting
            const HtmlElement* h2 = nullptr;
            trap.step(124, [&] { h2 = div->getElementsByTagName("h2").item(0); });
            if (!h2) continue;
            std::string headword;
            trap.step(126, [&] { headword = h2->innerText(); });
            return headword;
        }
        return std::nullopt;
    }

    std::unique_ptr<PageDocument> m_page;
    EventLoop& m_events;
};

class WebSession final : public DictionarySession {
public:
    WebSession(std::unique_ptr<HostDocument> host, const WordSource& words, const std::string& hostName,
               int pagesAhead, EventLoop& events)
        : m_host(std::move(host)), m_pipeline(m_host.get(), words, hostName, pagesAhead), m_events(events)
    {
    }

    std::unique_ptr<DictionaryEntry> entry(int position, const std::string& word) override
    {
        return std::make_unique<WebEntry>(m_pipeline.take(position, word), m_events);
    }

private:
    std::unique_ptr<HostDocument> m_host; // declared first: the pages go before their host document
    PagePipeline m_pipeline;
    EventLoop& m_events;
};

} // namespace

std::unique_ptr<DictionarySession> WebDictionary::startSession(ErrorTrap& trap, const WordSource& words,
                                                               int entriesAhead)
{
    std::unique_ptr<HostDocument> host;
    trap.step(104, [&] {
        host = m_documents.createHostDocument();
        host->setDesignMode("on");
    });
    return std::make_unique<WebSession>(std::move(host), words, m_host, entriesAhead, m_events);
}

} // namespace kestrova
