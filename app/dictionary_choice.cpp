/*
 * Builds the dictionary dialog's button texts and runs the dialog until it returns a host that
 * parses. The choice is then written to the settings and returned as a LookupChoice. Each button
 * text comes from one of the shared services: the probe and ping for a host check, the saved
 * lookups for forgetting, and the corrections store and shell for the corrections file.
 */
#include "app/dictionary_choice.h"

#include "app/connectivity_check.h"
#include "common/application_name.h"
#include "common/failure.h"
#include "lookup/dictionary_host.h"
#include "model/settings_store.h"

namespace kestrova {

std::string DictionaryChoice::checkText(const std::string& host)
{
    const auto address = parseDictionaryHost(host);
    // A host that does not parse is explained at once, before any connection or ping is tried.
    if (const HostError* error = std::get_if<HostError>(&address)) return asSentence(*error);
    const std::string named = dictionaryHostOrDefault(host);
    // This can take up to the connect and ping time limits; pending events are processed
    // meanwhile, so the dialog keeps painting.
    if (hostAnswers(named, m_services.processes, m_services.probe, m_services.events))
        return named + " answers.";
    return named + " does not answer. Check the network connection, or use the built-in offline dictionary.";
}

std::string DictionaryChoice::forgetText()
{
    // On failure, the store's notice says why, and it is appended when there is one.
    if (m_services.savedLookups.forgetAll())
        return "Saved lookups forgotten: every word's page will be fetched again.";
    const std::optional<std::string> why = m_services.savedLookups.takeNotice();
    return "The saved lookups in " + m_services.savedLookups.path() + " could not be forgotten." +
           (why ? " " + *why : std::string());
}

std::string DictionaryChoice::correctionsText()
{
    CorrectionsStore& store = m_services.corrections;
    const std::size_t count = store.current().size();
    (void)store.takeNotice(); // a run names the bad lines; here the count says enough
    if (count == 0) return "No corrections yet. They are kept in " + store.path() + ".";
    return std::to_string(count) + (count == 1 ? " correction" : " corrections") + " in " + store.path() +
           ".";
}

std::string DictionaryChoice::openCorrectionsText()
{
    CorrectionsStore& store = m_services.corrections;
    try {
        // The file is made first, so the desktop's editor always opens an existing file; an empty
        // corrections file is fine.
        store.create();
    } catch (const Failure& failure) {
        return std::string("The corrections file could not be made: ") + failure.what() + ".";
    }
    if (m_services.shell.openFile(store.path())) return correctionsText();
    return "No program on this desktop opens " + store.path() + ".";
}

std::string DictionaryChoice::importText(const std::string& path)
{
    try {
        const ImportedCorrections imported = m_services.corrections.import(path);
        // Each count picks its own singular or plural. For example, added 1, skipped 2 and
        // unreadable 0 gives "Imported 1 correction. 2 differ from yours and were skipped: yours
        // are kept." followed by the file summary.
        std::string text = "Imported " + std::to_string(imported.added) +
                           (imported.added == 1 ? " correction." : " corrections.");
        if (imported.skipped > 0)
            text += " " + std::to_string(imported.skipped) +
                    (imported.skipped == 1 ? " differs from yours and was skipped: yours is kept."
                                           : " differ from yours and were skipped: yours are kept.");
        if (imported.unreadable > 0)
            text +=
                " " + std::to_string(imported.unreadable) +
                (imported.unreadable == 1 ? " line was not a correction." : " lines were not corrections.");
        return text + " " + correctionsText();
    } catch (const Failure& failure) {
        return std::string("Nothing was imported: ") + failure.what() + ".";
    }
}

std::optional<LookupChoice> DictionaryChoice::choose(const LookupChoice& now)
{
    const bool offline = now.host == kOfflineHost;
    // With the offline dictionary in use, the host field starts empty and offline is ticked.
    DictionarySetting current{offline ? std::string() : now.host, offline, now.rule == CountRule::Division,
                              readSetting(m_services.settings, kHomePageKey, "1") != "0",
                              now.useSavedLookups};
    const DictionaryDialogActions actions{
        [this](const std::string& host) { return checkText(host); }, [this] { return forgetText(); },
        [this] { return correctionsText(); }, [this] { return openCorrectionsText(); },
        [this](const std::string& path) { return importText(path); }};
    std::optional<DictionarySetting> chosen;
    while (true) {
        chosen = m_services.dialog.choose(current, actions);
        // Cancelling or choosing offline needs no host check.
        if (!chosen || chosen->offline) break;
        const auto address = parseDictionaryHost(chosen->host);
        const HostError* error = std::get_if<HostError>(&address);
        if (!error) break;
        m_services.messages.show(asSentence(*error), std::string(kApplicationTitle),
                                 MessageIcon::Exclamation);
        // The refused entry becomes the dialog's starting state, so the user edits it rather than
        // retyping everything.
        current = *chosen;
    }
    if (!chosen) return std::nullopt;
    const std::string host = chosen->offline ? std::string(kOfflineHost) : chosen->host;
    const CountRule rule = chosen->countDivisions ? CountRule::Division : CountRule::Spoken;
    // Nothing is written to the settings until the dialog has been accepted with a valid host or
    // offline.
    writeSetting(m_services.settings, kDictionaryHostKey, host);
    writeCountRule(m_services.settings, rule);
    writeSetting(m_services.settings, kHomePageKey, chosen->homePage ? "1" : "0");
    writeSetting(m_services.settings, kSavedLookupsKey, chosen->useSavedLookups ? "1" : "0");
    return LookupChoice{dictionaryHostOrDefault(host), rule, chosen->useSavedLookups};
}

} // namespace kestrova
