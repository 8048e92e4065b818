/*
 * Runs the window's start-up steps and its close, and stores the display option. load sets the
 * look, shows the splash, builds the columns and returns the dictionary choice from the settings.
 * checkOnline tests that choice once the window shows, and queryUnload stores the word list.
 */
#include "app/start_and_close.h"

#include "app/appearance.h"
#include "app/connectivity_check.h"
#include "common/application_name.h"
#include "io/file_exists.h"
#include "lookup/dictionary_host.h"
#include "model/settings_store.h"

namespace kestrova {

LookupChoice StartAndClose::load(WordList& words, ResultList& results)
{
    MainWindowView& view = m_services.view;
    applyAppearance(m_services.style, view, m_services.programFolder);
    view.centreOnScreen();
    view.setTitle(std::string(kApplicationTitle));
    view.setApplicationIcon();
    const std::string cursor = m_services.programFolder + "/HAND-M.CUR";
    if (fileExists(cursor)) view.loadCustomPointer(cursor);
    // The home page is offered unless the setting is exactly "0"; a missing key counts as on.
    if (readSetting(m_services.settings, kHomePageKey, "1") != "0")
        maybeShowHomePage(m_services.random, m_services.shell);
    // The splash waits out its pause here, so every step below runs only after it has closed.
    m_services.splash.show();

    words.addColumn(" Words");
    words.setColumnWidth(0, 7000);

    // Only a number equal to 1 turns the option on: "1" and " 1" do, "2" and "yes" do not.
    const bool showWord = leadingNumber(readSetting(m_services.settings, kShowWordKey, "0")) == 1;
    if (showWord != view.displayOptionChecked()) view.setDisplayOptionChecked(showWord);

    addResultsColumns(results);
    results.setColumnWidth(0, 5000);
    results.setColumnWidth(1, 2000);

    // A missing host gives an empty text; saved lookups are on unless the setting is "0".
    return {readSetting(m_services.settings, kDictionaryHostKey, ""), readCountRule(m_services.settings),
            readSetting(m_services.settings, kSavedLookupsKey, "1") != "0"};
}

void StartAndClose::restoreWords(WordList& words)
{
    restoreWordList(m_services.settings, words);
}

void StartAndClose::checkOnline(const std::string& dictionaryHost)
{
    // The offline dictionary has no host to reach; a host text that cannot be parsed is reported
    // instead of probed.
    if (dictionaryHost == kOfflineHost) return;
    const auto address = parseDictionaryHost(dictionaryHost);
    if (const HostError* error = std::get_if<HostError>(&address)) {
        m_services.messages.show(asSentence(*error) + " Choose another with Dictionary\u2026 (Ctrl+,).",
                                 std::string(kApplicationTitle), MessageIcon::Exclamation);
        return;
    }
    warnUnlessHostAnswers(dictionaryHost, m_services.processes, m_services.probe, m_services.events,
                          m_services.messages);
}

void StartAndClose::queryUnload(const WordList& words)
{
    storeWordList(m_services.settings, words);
    if (const std::optional<std::string> failure = m_services.settings.lastWriteFailure()) {
        // A count of 1 gives "1 word", and 3 gives "3 words".
        const std::string count = std::to_string(words.count()) + (words.count() == 1 ? " word" : " words");
        m_services.messages.show("The word list (" + count +
                                     ") could not be kept for the next start: " + *failure +
                                     ". Check that its folder can be written and the disk has room.",
                                 std::string(kApplicationTitle), MessageIcon::Exclamation);
    }
    m_services.events.processPendingEvents();
}

void StartAndClose::storeDisplayOption()
{
    writeSetting(m_services.settings, kShowWordKey, m_services.view.displayOptionChecked() ? "1" : "0");
}

} // namespace kestrova
