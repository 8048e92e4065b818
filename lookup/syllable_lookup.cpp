#include "lookup/syllable_lookup.h"

#include "common/failure.h"
#include "lookup/headword.h"

#include <cmath>
#include <deque>
#include <memory>
#include <unordered_map>

namespace kestrova {

namespace {

// How long a wait for an answer lasts before the run looks again whether it was cancelled.
constexpr int kWaitMilliseconds = 100;
// Answers that come at once (the offline dictionary, the pages loaded ahead) yield to the window this
// often: a few milliseconds of work, so the window stays responsive without paying for every word.
constexpr int kWordsPerYield = 256;

// Tells the dictionary when the run asks for no more words, however it ends.
class ExpectedWords {
public:
    ExpectedWords(Dictionary& dictionary, const LookupTarget& target, int count) : m_dictionary(dictionary)
    {
        m_dictionary.expect(count, [&target](int index) { return target.word(index); });
    }
    ~ExpectedWords() { m_dictionary.expect(0, {}); }
    ExpectedWords(const ExpectedWords&) = delete;
    ExpectedWords& operator=(const ExpectedWords&) = delete;

private:
    Dictionary& m_dictionary;
};

class RunGuard {
public:
    explicit RunGuard(bool& running) : m_running(running) { m_running = true; }
    ~RunGuard() { m_running = false; }
    RunGuard(const RunGuard&) = delete;
    RunGuard& operator=(const RunGuard&) = delete;

private:
    bool& m_running;
};

// One word asked for: its answer once it has come.
struct Request {
    std::string word;
    std::shared_ptr<std::optional<DictionaryAnswer>> answer =
        std::make_shared<std::optional<DictionaryAnswer>>();
    std::shared_ptr<PendingAnswer> pending; // shared by the requests of one word
    std::optional<std::string> notStarted;  // why the lookup could not be started
};

// How many answers a run keeps, so that a word that comes again is not looked up again.
constexpr std::size_t kRememberedAnswers = 4096;

// The words asked for ahead of the one being read, in list order.
class RequestWindow {
public:
    RequestWindow(Dictionary& dictionary, int size) : m_dictionary(dictionary), m_size(std::max(1, size)) {}

    // The request of the word at `index`, asked for anew when the list changed under it; the next words
    // up to the window's size are asked for too. Failures to ask ahead are not reported: the word's own
    // turn asks again and reports then.
    Request& take(int index, const std::string& word, const LookupTarget& target)
    {
        while (!m_requests.empty() && m_first < index) drop();
        if (m_requests.empty()) m_first = index;
        if (m_requests.empty() || m_requests.front().word != word) {
            m_requests.clear();
            m_first = index;
            m_requests.push_back(ask(word));
        }
        const int last = std::min(index + m_size, target.wordCount()) - 1;
        for (int next = m_first + static_cast<int>(m_requests.size()); next <= last; ++next) {
            try {
                m_requests.push_back(ask(target.word(next)));
            } catch (...) {
                break;
            }
        }
        return m_requests.front();
    }

private:
    // A word already answered, or on its way, is not asked for again: its repeats share the answer.
    Request ask(const std::string& word)
    {
        Request request;
        request.word = word;
        if (const auto known = m_remembered.find(word); known != m_remembered.end()) {
            request.answer = known->second;
            return request;
        }
        for (const Request& asked : m_requests) {
            if (asked.word != word || asked.notStarted) continue;
            request.answer = asked.answer;
            request.pending = asked.pending;
            return request;
        }
        try {
            request.pending = m_dictionary.lookUp(
                word, [answer = request.answer](DictionaryAnswer given) { *answer = std::move(given); });
        } catch (const std::exception& failure) {
            request.notStarted = failure.what();
        }
        return request;
    }

    void drop()
    {
        remember(m_requests.front());
        m_requests.pop_front();
        ++m_first;
    }

    // Failures are never kept: the next occurrence tries again.
    void remember(const Request& done)
    {
        if (!*done.answer || (*done.answer)->failure || m_remembered.count(done.word)) return;
        if (m_order.size() == kRememberedAnswers) {
            m_remembered.erase(m_order.front());
            m_order.pop_front();
        }
        m_remembered.emplace(done.word, done.answer);
        m_order.push_back(done.word);
    }

    Dictionary& m_dictionary;
    int m_size;
    int m_first = 0;
    std::unordered_map<std::string, std::shared_ptr<std::optional<DictionaryAnswer>>>
        m_remembered;                // shared, not copied
    std::deque<std::string> m_order; // the remembered words, oldest first
    std::deque<Request> m_requests;
};

// One run's state and its steps, each under the command's trap.
class LookupRun {
public:
    LookupRun(ErrorTrap& trap, LookupTarget& target, EventLoop& events)
        : m_trap(trap), m_target(target), m_events(events)
    {
    }

    enum class Outcome { Next, EndOfList, Cancelled, Stopped };

    // 108 to 152 for the word at this index.
    Outcome lookUp(int index, RequestWindow& requests)
    {
        if (m_target.cancelled()) return Outcome::Cancelled;
        if (index >= m_target.wordCount()) return Outcome::EndOfList; // words were removed during the run
        std::string word;
        if (!m_trap.step(108, [&] { word = m_target.word(index); })) return Outcome::Next;
        m_target.lookingUp(word);
        WordOutcome outcome;
        outcome.index = index;
        outcome.word = word;
        Request& request = requests.take(index, word, m_target);
        if (request.notStarted) {
            m_trap.step(110, [&] { throw Failure(*request.notStarted); });
            finish(failed(std::move(outcome), "its page could not be created"));
            return Outcome::Next; // one report, then the next word
        }
        const bool waits = !*request.answer;
        if (waits) showSoFar(index);
        while (!*request.answer && !m_target.cancelled() && !m_target.stopRequested())
            m_events.waitForEvents(kWaitMilliseconds);
        if (m_target.cancelled()) return Outcome::Cancelled;
        if (!*request.answer) return Outcome::Stopped;                // its page is dropped with the others
        if (index >= m_target.wordCount()) return Outcome::EndOfList; // shortened while the page loaded
        ++summary.words;
        const DictionaryAnswer& answer = **request.answer;
        outcome.syllables = answer.syllables;
        if (outcome.syllables) addRow(word, *outcome.syllables);
        outcome.status = outcome.syllables ? WordStatus::Found : WordStatus::NotFound;
        if (answer.failure) outcome = failed(std::move(outcome), *answer.failure);
        finish(outcome);
        if (waits || ++m_sinceYield >= kWordsPerYield) {
            showSoFar(index + 1);
            m_events.processPendingEvents();
        }
        return Outcome::Next;
    }

    // 152: the rows so far and the progress, as the window is about to show them.
    void showSoFar(int done)
    {
        m_sinceYield = 0;
        m_target.showResults();
        m_trap.step(152, [&] {
            const int words = m_target.wordCount();
            const int progress = words > 0 ? static_cast<int>(std::lround(100.0 * done / words)) : 0;
            if (progress != m_progress) m_target.setProgress(progress);
            m_progress = progress;
        });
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

    // 136 to 142: the row shows the word too when the display option is ticked as it is added.
    void addRow(const std::string& word, const Syllables& syllables)
    {
        bool ticked = false;
        m_trap.step(136, [&] { ticked = m_target.displayOptionTicked(); });
        m_trap.step(ticked ? 138 : 142, [&] { m_target.addResult({word, syllables, ticked}); });
    }

    ErrorTrap& m_trap;
    LookupTarget& m_target;
    EventLoop& m_events;
    int m_sinceYield = 0;
    int m_progress = 0;
};

} // namespace

LookupSummary SyllableLookup::run(ErrorTrap& trap, LookupTarget& target, Dictionary& dictionary,
                                  EventLoop& events, int wordsAhead)
{
    if (m_running) return {};
    RunGuard guard(m_running);

    trap.step(100, [&] { target.clearResults(); });
    trap.step(102, [&] { target.setBusy(true); });
    dictionary.prepare(trap); // 104: the offline lexicon loads here, and reports here when it cannot
    int count = 0;
    trap.step(106, [&] { count = target.wordCount(); });

    LookupRun run(trap, target, events);
    {
        const ExpectedWords expected(dictionary, target, count);
        // The pages still loading stop when the window goes, before the closing box.
        RequestWindow requests(dictionary, wordsAhead);
        for (int index = 0; index < count; ++index) {
            const LookupRun::Outcome outcome = run.lookUp(index, requests);
            if (outcome == LookupRun::Outcome::Cancelled) return run.summary;
            if (outcome == LookupRun::Outcome::EndOfList) break;
            if (outcome == LookupRun::Outcome::Stopped || (target.stopRequested() && index + 1 < count)) {
                run.summary.stopped = true;
                break;
            }
        }
    }
    run.showSoFar(run.summary.done);
    run.summary.listed = target.wordCount();
    trap.step(160, [&] { target.setBusy(false); });
    trap.step(162, [&] { target.setProgress(0); });
    trap.step(164, [&] { target.showDone(doneMessage(run.summary)); });
    return run.summary;
}

} // namespace kestrova
