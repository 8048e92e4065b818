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

LookupSummary SyllableLookup::run(ErrorTrap& trap, LookupTarget& target, const LookupOptions& options)
{
    LookupSummary summary;
    if (m_running) return summary;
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

    PagePipeline pipeline(host.get(), target, options);
    for (int index = 1; index <= count; ++index) {
        if (target.cancelled()) return summary;
        if (index > target.wordCount()) break; // words were removed during the run: it ends here
        std::string word;
        if (!trap.step(108, [&] { word = target.word(index); })) continue;
        std::unique_ptr<PageDocument> page;
        trap.step(110, [&] { page = pipeline.take(index, word); });
        if (!page) continue; // one report, then the next word

        bool stateReadable = true;
        while (true) {
            std::string state;
            if (!trap.step(112, [&] { state = page->readyState(); })) {
                stateReadable = false;
                break;
            }
            if (state == "complete" || target.cancelled()) break;
            trap.step(114, [&] { m_events.waitForEvents(kPollMilliseconds); });
        }
        if (target.cancelled()) return summary;
        if (index > target.wordCount()) break; // the list was shortened while the page loaded
        ++summary.words;
        std::optional<std::string> failure;
        if (stateReadable) trap.step(112, [&] { failure = page->loadFailure(); });
        if (failure && summary.notLoaded++ == 0) summary.firstReason = *failure;

        bool found = false;
        const auto addRow = [&](std::string headword) {
            const SplitResult result = headwordToSplit(trimSpaces(removeZeroWidth(headword)));
            std::string text;
            bool ticked = false;
            trap.step(136, [&] { ticked = target.displayOptionTicked(); });
            int row = 0;
            if (ticked) {
                trap.step(138, [&] {
                    row =
                        target.addResult(std::string(trimSpaces(target.word(index))) + " - " + result.split);
                });
                trap.step(140, [&] { target.setResultCount(row, std::to_string(result.count)); });
            } else {
                trap.step(142, [&] { row = target.addResult(result.split); });
                trap.step(144, [&] { target.setResultCount(row, std::to_string(result.count)); });
            }
            trap.step(146, [&] { target.checkResult(row); });
            trap.step(148, [&] { target.scrollToResult(row); });
            found = true;
            ++summary.rows;
        };

        ElementCollection divs;
        if (stateReadable) trap.step(116, [&] { divs = page->getElementsByTagName("div"); });
        for (long i = 0; i < divs.length() && !found; ++i) {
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
            addRow(std::move(headword));
        }
        if (!found && stateReadable) {
            trap.step(150, [&] {
                if (const HtmlElement* span = presentDayHeadword(*page)) addRow(span->innerText());
            });
        }

        trap.step(152, [&] {
            const int words = target.wordCount();
            if (words > 0) target.setProgress(static_cast<int>(std::lround(100.0 * index / words)));
        });
        trap.step(154, [&] { page->close(); });
        trap.step(156, [&] { page.reset(); });
    }

    pipeline.clear();
    host.reset();
    trap.step(160, [&] { target.setBusy(false); });
    trap.step(162, [&] { target.setProgress(0); });
    trap.step(164, [&] { target.showDone(doneMessage(summary)); });
    return summary;
}

} // namespace kestrova
