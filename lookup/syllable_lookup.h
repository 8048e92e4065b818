#pragma once
// The "Start Splitting" run: for every word of the word list, in order, load its dictionary page,
// find the headword and add a result row. Pages load a few words ahead of the one being read, but rows
// are added strictly in word-list order and the results are the same however many load at once.

#include "common/error_report.h"
#include "platform/event_loop.h"
#include "platform/html_document.h"

#include <string>
#include <string_view>

namespace kestrova {

inline constexpr std::string_view kDefaultDictionaryHost = "www.merriam-webster.com";
inline constexpr std::string_view kOfflineHost = "offline";

// What the run reads and fills: the word list, the results list, the display option, the progress bar
// and the pointer. Positions are 1-based; reading a word past the end throws.
class LookupTarget {
public:
    virtual ~LookupTarget() = default;
    virtual int wordCount() const = 0;
    virtual std::string word(int position) const = 0;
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
    // True once the program is ending (its window unloaded): the run stops where it is, without a word.
    virtual bool cancelled() const { return false; }
};

struct LookupOptions {
    std::string host = std::string(kDefaultDictionaryHost);
    int pagesAhead = 6; // pages loading at once; 1 loads strictly one after another
};

struct LookupSummary {
    int words = 0;
    int rows = 0;
    int notLoaded = 0;
    std::string firstReason;
};

// The message that ends a run: "Done.", and on a second line the words whose pages did not load.
std::string doneMessage(const LookupSummary& summary);

class SyllableLookup {
public:
    SyllableLookup(HtmlDocumentFactory& documents, EventLoop& events)
        : m_documents(documents), m_events(events)
    {
    }

    // PushButton17_Click's body. A second call while a run is going returns at once.
    LookupSummary run(ErrorTrap& trap, LookupTarget& target, const LookupOptions& options);
    bool running() const { return m_running; }

private:
    HtmlDocumentFactory& m_documents;
    EventLoop& m_events;
    bool m_running = false;
};

} // namespace kestrova
