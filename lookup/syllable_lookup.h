#pragma once
// The "Start Splitting" run: for every word of the word list, in order, load its dictionary page,
// find the headword and add a result row. Pages load a few words ahead of the one being read, but rows
// are added strictly in word-list order and the results are the same however many load at once.

#include "common/error_report.h"
#include "lookup/dictionary.h"
#include "lookup/lookup_summary.h"

#include <string>
#include <string_view>

namespace kestrova {

// What the run reads and fills: the word list, the results list, the display option, the progress bar
// and the pointer. Positions are 1-based; reading a word past the end throws.
class LookupTarget : public WordSource {
public:
    virtual void clearResults() = 0;
    virtual int addResult(const std::string& text) = 0; // returns the new row
    virtual void setResultCount(int row, const std::string& count) = 0;
    virtual void checkResult(int row) = 0;
    virtual void scrollToResult(int row) = 0;
    virtual bool displayOptionTicked() const = 0;
    virtual void setProgress(int value) = 0;
    virtual void setBusy(bool busy) = 0;
    virtual void showDone(const std::string& text) = 0;
    // The word whose page the run is about to load.
    virtual void lookingUp(const std::string& /*word*/) {}
    // A word is done: found, not in the dictionary, or not looked up.
    virtual void wordDone(const WordOutcome& /*outcome*/) {}
    // True once the program is ending (its window unloaded): the run stops where it is, without a word.
    virtual bool cancelled() const { return false; }
    // True once the user asked the run to stop: it ends after the current word and says so.
    virtual bool stopRequested() const { return false; }
};

// Entries loading at once by default; 1 loads strictly one after another.
inline constexpr int kDefaultEntriesAhead = 6;

class SyllableLookup {
public:
    // startSplitting's body. A second call while a run is going returns at once.
    LookupSummary run(ErrorTrap& trap, LookupTarget& target, Dictionary& dictionary,
                      int entriesAhead = kDefaultEntriesAhead);
    bool running() const { return m_running; }

private:
    bool m_running = false;
};

} // namespace kestrova
