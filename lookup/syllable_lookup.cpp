#include "lookup/syllable_lookup.h"

#include "lookup/headword.h"
#include "lookup/page_pipeline.h"

#include <cmath>

namespace kestrova {

namespace {

constexpr int kPollMilliseconds = 100;

class RunGuard {
public:
    explicit RunGuard(bool& running) : m_running(running) { m_running = true; }
    ~RunGuard() { m_running = false; }
    RunGuard(const RunGuard&) = delete;
    RunGuard& operator=(const RunGuard&) = delete;

private:
    bool& m_running;
};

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

} // namespace

std::string doneMessage(const LookupSummary& summary)
{
    if (summary.notLoaded == 0) return "Done.";
    const std::string words = summary.notLoaded == 1 ? " word" : " words";
    return "Done.\n" + std::to_string(summary.notLoaded) + words +
           " could not be looked up: " + summary.firstReason + ".";
}

namespace {

// One run's state and its steps, each under the command's trap.
class LookupRun {
public:
    LookupRun(ErrorTrap& trap, LookupTarget& target, EventLoop& events)
        : m_trap(trap), m_target(target), m_events(events)
    {
    }

    enum class Outcome { Next, EndOfList, Cancelled };

    // 108 to 156 for the word at this position.
    Outcome lookUp(int index, PagePipeline& pipeline)
    {
        if (m_target.cancelled()) return Outcome::Cancelled;
        if (index > m_target.wordCount()) return Outcome::EndOfList; // words were removed during the run
        std::string word;
        if (!m_trap.step(108, [&] { word = m_target.word(index); })) return Outcome::Next;
        m_target.lookingUp(word);
        std::unique_ptr<PageDocument> page;
        if (!m_trap.step(110, [&] { page = pipeline.take(index, word); })) {
            countNotLoaded("its page could not be created");
            return Outcome::Next; // one report, then the next word
        }

        const bool readable = waitUntilComplete(*page);
        if (m_target.cancelled()) return Outcome::Cancelled;
        if (index > m_target.wordCount()) return Outcome::EndOfList; // shortened while the page loaded
        ++summary.words;
        if (readable) {
            noteLoadFailure(*page);
            if (!scanClassicHeadword(*page, index)) scanPresentDayHeadword(*page, index);
        }
        m_trap.step(152, [&] {
            const int words = m_target.wordCount();
            if (words > 0) m_target.setProgress(static_cast<int>(std::lround(100.0 * index / words)));
        });
        m_trap.step(154, [&] { page->close(); });
        m_trap.step(156, [&] { page.reset(); });
        return Outcome::Next;
    }

    LookupSummary summary;

private:
    // 112, 114: false when the ready state cannot be read, which moves on to the next word.
    bool waitUntilComplete(PageDocument& page)
    {
        while (true) {
            std::string state;
            if (!m_trap.step(112, [&] { state = page.readyState(); })) return false;
            if (state == "complete" || m_target.cancelled()) return true;
            m_trap.step(114, [&] { m_events.waitForEvents(kPollMilliseconds); });
        }
    }

    void noteLoadFailure(const PageDocument& page)
    {
        std::optional<std::string> failure;
        m_trap.step(112, [&] { failure = page.loadFailure(); });
        if (failure) countNotLoaded(*failure);
    }

    void countNotLoaded(const std::string& reason)
    {
        if (summary.notLoaded++ == 0) summary.firstReason = reason;
    }

    // 116 to 126: the first "div" of class exactly "headword" that holds an "h2" decides.
    bool scanClassicHeadword(const PageDocument& page, int index)
    {
        ElementCollection divs;
        m_trap.step(116, [&] { divs = page.getElementsByTagName("div"); });
        for (long i = 0; i < divs.length(); ++i) {
            m_trap.step(118, [&] { m_events.processPendingEvents(); });
            const HtmlElement* div = divs.item(i);
            std::string classes;
            if (!m_trap.step(120, [&] { classes = div->className(); })) continue;
            if (classes != "headword") continue; // 122: the whole value, letter case counting
            const HtmlElement* h2 = nullptr;
            m_trap.step(124, [&] { h2 = div->getElementsByTagName("h2").item(0); });
            if (!h2) continue;
            std::string headword;
            m_trap.step(126, [&] { headword = h2->innerText(); });
            addRow(headword, index);
            return true;
        }
        return false;
    }

    // 150: today's pages, when the classic layout is not there.
    void scanPresentDayHeadword(const PageDocument& page, int index)
    {
        m_trap.step(150, [&] {
            if (const HtmlElement* span = presentDayHeadword(page)) addRow(span->innerText(), index);
        });
    }

    // 128 to 148.
    void addRow(const std::string& headword, int index)
    {
        const SplitResult result = headwordToSplit(trimSpaces(removeZeroWidth(headword)));
        bool ticked = false;
        m_trap.step(136, [&] { ticked = m_target.displayOptionTicked(); });
        int row = 0;
        if (ticked) {
            m_trap.step(138, [&] {
                const std::string word(trimSpaces(m_target.word(index)));
                row = m_target.addResult(word + " - " + result.split);
            });
            m_trap.step(140, [&] { m_target.setResultCount(row, std::to_string(result.count)); });
        } else {
            m_trap.step(142, [&] { row = m_target.addResult(result.split); });
            m_trap.step(144, [&] { m_target.setResultCount(row, std::to_string(result.count)); });
        }
        m_trap.step(146, [&] { m_target.checkResult(row); });
        m_trap.step(148, [&] { m_target.scrollToResult(row); });
        ++summary.rows;
    }

    ErrorTrap& m_trap;
    LookupTarget& m_target;
    EventLoop& m_events;
};

} // namespace

LookupSummary SyllableLookup::run(ErrorTrap& trap, LookupTarget& target, const LookupOptions& options)
{
    if (m_running) return {};
    RunGuard guard(m_running);

    trap.step(100, [&] { target.clearResults(); });
    trap.step(102, [&] { target.setBusy(true); });
    std::unique_ptr<HostDocument> host;
    trap.step(104, [&] {
        host = m_documents.createHostDocument();
        host->setDesignMode("on");
    });
    int count = 0;
    trap.step(106, [&] { count = target.wordCount(); });

    LookupRun run(trap, target, m_events);
    {
        PagePipeline pipeline(host.get(), target, options);
        for (int index = 1; index <= count; ++index) {
            const LookupRun::Outcome outcome = run.lookUp(index, pipeline);
            if (outcome == LookupRun::Outcome::Cancelled) return run.summary;
            if (outcome == LookupRun::Outcome::EndOfList) break;
        }
    } // the pages go before their host document

    host.reset();
    trap.step(160, [&] { target.setBusy(false); });
    trap.step(162, [&] { target.setProgress(0); });
    trap.step(164, [&] { target.showDone(doneMessage(run.summary)); });
    return run.summary;
}

} // namespace kestrova
