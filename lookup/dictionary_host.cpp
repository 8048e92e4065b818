/*
 * Turns a dictionary host setting into a Dictionary. The exact text "offline" gives the offline
 * dictionary. A host that parses gives a web dictionary at that address. Any other text gives a
 * dictionary that fails every word with the parse error.
 */
#include "lookup/dictionary_host.h"

#include "common/build_info.h"
#include "lookup/offline/offline_dictionary.h"
#include "lookup/web_dictionary.h"

namespace kestrova {

namespace {

// The dictionary of a host setting that names none: every word fails with the reason.
class UnusableDictionary final : public Dictionary {
public:
    explicit UnusableDictionary(std::string reason) : m_reason(std::move(reason)) {}
    // The answer is given at once, with no syllables and the stored reason. Nothing stays pending,
    // so nullptr is returned.
    std::unique_ptr<PendingAnswer> lookUp(const std::string&, Answered answered) override
    {
        answered({std::nullopt, m_reason});
        return nullptr;
    }

private:
    std::string m_reason;
};

} // namespace

std::string dictionaryHostOrDefault(std::string_view setting)
{
    return std::string(setting.empty() ? kDefaultDictionaryHost : setting);
}

std::unique_ptr<Dictionary> dictionaryForHost(const std::string& host, WebAccess web,
                                              const std::string& programFolder)
{
    // The comparison is exact and case-sensitive, and it is made before parsing, so only "offline"
    // itself reaches the offline dictionary.
    if (host == kOfflineHost)
        return std::make_unique<OfflineDictionary>(lexiconPath(programFolder), kHyphenPatternFile);
    auto address = parseDictionaryHost(host);
    if (const HostError* error = std::get_if<HostError>(&address))
        return std::make_unique<UnusableDictionary>(*error);
    // All the WebAccess fields except the address are passed on as they are; the address is the
    // one just parsed.
    return std::make_unique<WebDictionary>(web.pages, web.parser, std::get<DictionaryAddress>(address),
                                           web.rule, web.saved, web.reading);
}

} // namespace kestrova
