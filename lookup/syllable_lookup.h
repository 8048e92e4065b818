#pragma once
// The "Start Splitting" run: for every word of the word list, in order, ask the dictionary for its
// syllables and add a result row. A few words are asked for ahead of the one being read, but rows are
// added strictly in word-list order and the results are the same however many are asked for at once. The
// window hears of the rows and the progress when the run yields to it: while it waits for a page, and
// every few hundred words that need no wait.

#include "common/error_report.h"
#include "lookup/dictionary.h"
#include "lookup/lookup_summary.h"
#include "model/result_list.h"
#include "platform/event_loop.h"

#include <string>

namespace kestrova {

// What the run reads and fills: the word list, the results list, the display option, the progress bar
// and the pointer. Words are numbered from 0; reading one past the end throws.
class LookupTarget {
public:
    virtual ~LookupTarget() = default;
    virtual int wordCount() const = 0;
    virtual std::string word(int index) const = 0;
    virtual void clearResults() = 0;
    virtual void addResult(ResultRow row) = 0; // checked; it may wait for showResults to be seen
    // The rows added so far are to be seen now: the run is about to yield to the window, or has ended.
    virtual void showResults() {}
    virtual bool displayOptionTicked() const = 0;
    virtual void setProgress(int value) = 0;
    virtual void setBusy(bool busy) = 0;
    virtual void showDone(const std::string& text) = 0;
    // The word the run is about to read.
    virtual void lookingUp(const std::string& /*word*/) {}
    // A word is done: found, not in the dictionary, or not looked up.
    virtual void wordDone(const WordOutcome& /*outcome*/) {}
    // True once the program is ending (its window unloaded): the run stops where it is, without a word.
    virtual bool cancelled() const { return false; }
    // True once the user asked the run to stop: it ends at once, its pages still loading dropped, and says
    // how many words it had done.
    virtual bool stopRequested() const { return false; }
};

// Words asked for at once by default; 1 asks strictly one after another.
inline constexpr int kDefaultWordsAhead = 6;

class SyllableLookup {
public:
    // A second call while a run is going returns at once.
    LookupSummary run(ErrorTrap& trap, LookupTarget& target, Dictionary& dictionary, EventLoop& events,
                      int wordsAhead = kDefaultWordsAhead);
    bool running() const { return m_running; }

private:
    bool m_running = false;
};

} // namespace kestrova
