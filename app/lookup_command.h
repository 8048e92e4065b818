#pragma once
// "Start Splitting": the lookup run over the window's two lists, with the dictionary the settings name.

#include "common/error_report.h"
#include "io/corrections_store.h"
#include "lookup/dictionary.h"
#include "lookup/syllable_lookup.h"
#include "model/result_list.h"
#include "model/word_list.h"
#include "platform/background_work.h"
#include "platform/event_loop.h"
#include "platform/lookup_cache.h"
#include "platform/main_window_view.h"
#include "platform/message_box.h"
#include "platform/page_loader.h"

#include <functional>
#include <memory>
#include <string>

namespace kestrova {

struct LookupServices {
    MainWindowView& view;
    MessageBox& messages;
    PageLoader& pages; // the web dictionary's entry pages
    const HtmlParser& parser;
    EventLoop& events;
    LookupCache& savedLookups;
    CorrectionsStore& corrections;     // taken before any dictionary
    std::string programFolder;         // where the offline dictionary's lexicon is looked for
    BackgroundWork* reading = nullptr; // parses the pages off the window's thread; none: parsed here
};

// The dictionary the runs use: a host ("offline" for the built-in dictionary) and the web dictionary's count.
struct LookupChoice {
    std::string host;
    CountRule rule = CountRule::Spoken;
    bool useSavedLookups = true; // the web dictionary's pages fetched lately are not fetched again
};

class LookupCommand {
public:
    LookupCommand(const WordList& words, ResultList& results, LookupServices services,
                  ErrorReporter& reporter);

    // Ignored during a run.
    void use(const LookupChoice& choice);
    const std::string& host() const { return m_choice.host; }
    const LookupChoice& choice() const { return m_choice; }

    // A second start during a run does nothing; `ended` tells the run that the program is ending.
    void start(const std::function<bool()>& ended);
    // Ends a running lookup after its current word; the rows so far stay.
    void stop() { m_stopRequested = m_lookup.running(); }

private:
    const WordList& m_words;
    ResultList& m_results;
    LookupServices m_services;
    ErrorReporter& m_reporter;
    // Tells the user, in a box, of trouble with the saved lookups or the corrections file.
    void tellSavedLookupsTrouble();
    void tellCorrectionsTrouble();

    LookupChoice m_choice;
    std::unique_ptr<Dictionary> m_dictionary;
    SyllableLookup m_lookup;
    bool m_stopRequested = false;
};

} // namespace kestrova
