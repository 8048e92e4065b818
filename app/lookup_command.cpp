/*
 * Runs the lookup over the window's two lists with a dictionary rebuilt on each choice.
 * WindowLookupTarget exposes the window, message box, end callback and stop flag to the run. start
 * loads the corrections, reports stored trouble, wraps the dictionary in the corrections when
 * there are any, and runs. use and start both do nothing while a run is going.
 */
#include "app/lookup_command.h"

#include "common/application_name.h"
#include "lookup/corrected_dictionary.h"
#include "lookup/dictionary_host.h"
#include "lookup/list_lookup_target.h"

namespace kestrova {

namespace {

// It holds references to start's ended callback and to the command's stop flag. The target lives
// only inside start, so both references outlive it.
class WindowLookupTarget final : public ListLookupTarget {
public:
    WindowLookupTarget(const WordList& words, ResultList& results, MainWindowView& view, MessageBox& messages,
                       const std::function<bool()>& ended, const bool& stopRequested)
        : ListLookupTarget(words, results), m_view(view), m_messages(messages), m_ended(ended),
          m_stopRequested(stopRequested)
    {
    }

    bool cancelled() const override { return m_ended(); }
    // stop() sets this flag from an event handled during the run, and the run reads it through
    // this reference.
    bool stopRequested() const override { return m_stopRequested; }
    bool displayOptionTicked() const override { return m_view.displayOptionChecked(); }
    void setProgress(int value) override { m_view.setProgress(value); }
    void setBusy(bool busy) override
    {
        m_view.setPointerMode(busy ? PointerMode::Busy : PointerMode::Default);
        m_view.showLookupRunning(busy);
    }
    void showDone(const std::string& text) override
    {
        m_messages.show(text, std::string(kApplicationTitle), MessageIcon::None);
    }

private:
    MainWindowView& m_view;
    MessageBox& m_messages;
    const std::function<bool()>& m_ended;
    const bool& m_stopRequested;
};

} // namespace

LookupCommand::LookupCommand(const WordList& words, ResultList& results, LookupServices services,
                             ErrorReporter& reporter)
    : m_words(words), m_results(results), m_services(std::move(services)), m_reporter(reporter)
{
    // Seeding with the default host means m_dictionary is built before the first start.
    use({std::string(kDefaultDictionaryHost), CountRule::Spoken});
}

void LookupCommand::use(const LookupChoice& choice)
{
    // Swapping the dictionary mid-run would destroy the one the run is using.
    if (m_lookup.running()) return;
    m_choice = {dictionaryHostOrDefault(choice.host), choice.rule, choice.useSavedLookups};
    // A null cache makes the dictionary fetch every page afresh.
    LookupCache* saved = m_choice.useSavedLookups ? &m_services.savedLookups : nullptr;
    m_dictionary = dictionaryForHost(
        m_choice.host,
        {m_services.pages, m_services.parser, m_choice.rule, {saved, false}, m_services.reading},
        m_services.programFolder);
}

void LookupCommand::start(const std::function<bool()>& ended)
{
    if (m_lookup.running()) return;
    ErrorTrap t(m_reporter, commandLocation("PushButton17_Click"));
    m_stopRequested = false;
    WindowLookupTarget target(m_words, m_results, m_services.view, m_services.messages, ended,
                              m_stopRequested);
    // The corrections are read first, so a notice from reading them is ready for the box that
    // follows.
    const Corrections& corrections = m_services.corrections.current();
    tellCorrectionsTrouble();
    tellSavedLookupsTrouble();
    CorrectedDictionary corrected(corrections, *m_dictionary);
    // The wrapper is used only when there is at least one correction.
    m_lookup.run(t, target, corrections.empty() ? *m_dictionary : corrected, m_services.events);
    // Asked again after the run, because trouble with the saved lookups can arise while pages are
    // fetched.
    tellSavedLookupsTrouble();
}

void LookupCommand::tellCorrectionsTrouble()
{
    if (const std::optional<std::string> notice = m_services.corrections.takeNotice())
        m_services.messages.show(*notice, std::string(kApplicationTitle), MessageIcon::Exclamation);
}

void LookupCommand::tellSavedLookupsTrouble()
{
    // The offline dictionary and a run without saved lookups never touch the cache, so they have
    // nothing to report.
    if (m_choice.host == kOfflineHost || !m_choice.useSavedLookups) return;
    if (const std::optional<std::string> notice = m_services.savedLookups.takeNotice())
        m_services.messages.show(*notice, std::string(kApplicationTitle), MessageIcon::Exclamation);
}

} // namespace kestrova
