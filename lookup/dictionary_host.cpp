#include "lookup/dictionary_host.h"

#include "common/build_info.h"
#include "lookup/offline/offline_dictionary.h"
#include "lookup/web_dictionary.h"

namespace kestrova {

std::string dictionaryHostOrDefault(std::string_view setting)
{
    return std::string(setting.empty() ? kDefaultDictionaryHost : setting);
}

std::unique_ptr<Dictionary> dictionaryForHost(const std::string& host, WebAccess web,
                                              const std::string& programFolder)
{
    if (host == kOfflineHost)
        return std::make_unique<OfflineDictionary>(lexiconPath(programFolder), kHyphenPatternFile);
    return std::make_unique<WebDictionary>(web.pages, web.parser, dictionaryHostOrDefault(host));
}

} // namespace kestrova
