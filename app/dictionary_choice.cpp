#include "app/dictionary_choice.h"

#include "app/connectivity_check.h"
#include "common/application_name.h"
#include "lookup/dictionary_host.h"
#include "model/settings_store.h"

namespace kestrova {

std::string DictionaryChoice::checkText(const std::string& host)
{
    const auto address = parseDictionaryHost(host);
    if (const HostError* error = std::get_if<HostError>(&address)) return asSentence(*error);
    const std::string named = dictionaryHostOrDefault(host);
    if (hostAnswers(named, m_services.processes, m_services.probe, m_services.events))
        return named + " answers.";
    return named + " does not answer. Check the network connection, or use the built-in offline dictionary.";
}

std::string DictionaryChoice::forgetText()
{
    if (m_services.savedLookups.forgetAll())
        return "Saved lookups forgotten: every word's page will be fetched again.";
    const std::optional<std::string> why = m_services.savedLookups.takeNotice();
    return "The saved lookups in " + m_services.savedLookups.path() + " could not be forgotten." +
           (why ? " " + *why : std::string());
}

std::optional<LookupChoice> DictionaryChoice::choose(const LookupChoice& now)
{
    const bool offline = now.host == kOfflineHost;
    DictionarySetting current{offline ? std::string() : now.host, offline, now.rule == CountRule::Division,
                              readSetting(m_services.settings, kHomePageKey, "1") != "0",
                              now.useSavedLookups};
    const DictionaryDialogActions actions{[this](const std::string& host) { return checkText(host); },
                                          [this] { return forgetText(); }};
    std::optional<DictionarySetting> chosen;
    while (true) {
        chosen = m_services.dialog.choose(current, actions);
        if (!chosen || chosen->offline) break;
        const auto address = parseDictionaryHost(chosen->host);
        const HostError* error = std::get_if<HostError>(&address);
        if (!error) break;
        m_services.messages.show(asSentence(*error), std::string(kApplicationTitle),
                                 MessageIcon::Exclamation);
        current = *chosen;
    }
    if (!chosen) return std::nullopt;
    const std::string host = chosen->offline ? std::string(kOfflineHost) : chosen->host;
    const CountRule rule = chosen->countDivisions ? CountRule::Division : CountRule::Spoken;
    writeSetting(m_services.settings, kDictionaryHostKey, host);
    writeCountRule(m_services.settings, rule);
    writeSetting(m_services.settings, kHomePageKey, chosen->homePage ? "1" : "0");
    writeSetting(m_services.settings, kSavedLookupsKey, chosen->useSavedLookups ? "1" : "0");
    return LookupChoice{dictionaryHostOrDefault(host), rule, chosen->useSavedLookups};
}

} // namespace kestrova
