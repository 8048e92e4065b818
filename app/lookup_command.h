#pragma once
// "Start Splitting": the lookup run over the window's two lists, with the dictionary the settings name.

#include "common/error_report.h"
#include "lookup/dictionary.h"
#include "lookup/syllable_lookup.h"
#include "model/row_list.h"
#include "platform/event_loop.h"
#include "platform/html_document.h"
#include "platform/main_window_view.h"
#include "platform/message_box.h"

#include <functional>
#include <memory>
#include <string>

namespace kestrova {

class LookupCommand {
public:
    LookupCommand(const RowList& words, RowList& results, MainWindowView& view, MessageBox& messages,
                  HtmlDocumentFactory& pages, EventLoop& events, std::string programFolder,
                  ErrorReporter& reporter);

    // The dictionary host the runs use; "offline" selects the built-in offline dictionary.
    void useHost(const std::string& host);
    const std::string& host() const { return m_host; }

    // A second start during a run does nothing; `ended` tells the run that the program is ending.
    void start(const std::function<bool()>& ended);
    // Ends a running lookup after its current word; the rows so far stay.
    void stop() { m_stopRequested = m_lookup.running(); }

private:
    const RowList& m_words;
    RowList& m_results;
    MainWindowView& m_view;
    MessageBox& m_messages;
    HtmlDocumentFactory& m_pages;
    EventLoop& m_events;
    std::string m_programFolder;
    ErrorReporter& m_reporter;
    std::string m_host;
    std::unique_ptr<Dictionary> m_dictionary;
    SyllableLookup m_lookup;
    bool m_stopRequested = false;
};

} // namespace kestrova
