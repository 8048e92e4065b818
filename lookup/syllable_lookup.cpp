#include "lookup/syllable_lookup.h"

#include <cmath>

namespace kestrova {

namespace {

class RunGuard {
public:
    explicit RunGuard(bool& running) : m_running(running) { m_running = true; }
    ~RunGuard() { m_running = false; }
    RunGuard(const RunGuard&) = delete;
    RunGuard& operator=(const RunGuard&) = delete;

private:
    bool& m_running;
};

} // namespace

namespace {

// One run's state and its steps, each under the command's trap.
class LookupRun {
public:
    LookupRun(ErrorTrap& trap, LookupTarget& target) : m_trap(trap), m_target(target) {}

    enum class Outcome { Next, EndOfList, Cancelled };

    // 108 to 156 for the word at this position.
    Outcome lookUp(int index, DictionarySession& session)
    {
        if (m_target.cancelled()) return Outcome::Cancelled;
        if (index > m_target.wordCount()) return Outcome::EndOfList; // words were removed during the run
        std::string word;
        if (!m_trap.step(108, [&] { word = m_target.word(index); })) return Outcome::Next;
        m_target.lookingUp(word);
        WordOutcome outcome;
        outcome.position = index;
        outcome.word = word;
        std::unique_ptr<DictionaryEntry> entry;
        if (!m_trap.step(110, [&] { entry = session.entry(index, word); })) {
            finish(failed(std::move(outcome), "its page could not be created"));
            return Outcome::Next; // one report, then the next word
        }

        const bool readable = entry->waitUntilReady(m_trap, [this] { return m_target.cancelled(); });
        if (m_target.cancelled()) return Outcome::Cancelled;
        if (index > m_target.wordCount()) return Outcome::EndOfList; // shortened while the page loaded
        ++summary.words;
        if (readable) {
            const std::optional<std::string> failure = entry->loadFailure(m_trap);
            outcome.split = entry->split(m_trap);
            if (outcome.split) addRow(*outcome.split, index);
            outcome.status = outcome.split ? WordStatus::Found : WordStatus::NotFound;
            if (failure) outcome = failed(std::move(outcome), *failure);
        } else {
            outcome = failed(std::move(outcome), "its page could not be read");
        }
        finish(outcome);
        m_trap.step(152, [&] {
            const int words = m_target.wordCount();
            if (words > 0) m_target.setProgress(static_cast<int>(std::lround(100.0 * index / words)));
        });
        m_trap.step(154, [&] { entry->close(); });
        m_trap.step(156, [&] { entry.reset(); });
        return Outcome::Next;
    }

    LookupSummary summary;

private:
    static WordOutcome failed(WordOutcome outcome, std::string reason)
    {
        outcome.status = WordStatus::Failed;
        outcome.reason = std::move(reason);
        return outcome;
    }

    void finish(const WordOutcome& outcome)
    {
        summary.add(outcome);
        m_target.wordDone(outcome);
    }

    // 128 to 148.
    void addRow(const SplitResult& result, int index)
    {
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
    }

    ErrorTrap& m_trap;
    LookupTarget& m_target;
};

} // namespace

LookupSummary SyllableLookup::run(ErrorTrap& trap, LookupTarget& target, Dictionary& dictionary,
                                  int entriesAhead)
{
    if (m_running) return {};
    RunGuard guard(m_running);

    trap.step(100, [&] { target.clearResults(); });
    trap.step(102, [&] { target.setBusy(true); });
    std::unique_ptr<DictionarySession> session = dictionary.startSession(trap, target, entriesAhead); // 104
    int count = 0;
    trap.step(106, [&] { count = target.wordCount(); });

    LookupRun run(trap, target);
    for (int index = 1; index <= count; ++index) {
        const LookupRun::Outcome outcome = run.lookUp(index, *session);
        if (outcome == LookupRun::Outcome::Cancelled) return run.summary;
        if (outcome == LookupRun::Outcome::EndOfList) break;
        if (target.stopRequested() && index < count) {
            run.summary.stopped = true;
            break;
        }
    }
    session.reset();
    run.summary.listed = target.wordCount();
    trap.step(160, [&] { target.setBusy(false); });
    trap.step(162, [&] { target.setProgress(0); });
    trap.step(164, [&] { target.showDone(doneMessage(run.summary)); });
    return run.summary;
}

} // namespace kestrova
