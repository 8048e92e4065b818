#pragma once
// The one place that turns the dictionary host setting into a dictionary: "offline" is the built-in
// offline dictionary, any other host the web dictionary at that host, and no host the default site.

#include "lookup/dictionary.h"
#include "platform/event_loop.h"
#include "platform/html_document.h"

#include <memory>
#include <string>
#include <string_view>

namespace kestrova {

inline constexpr std::string_view kDefaultDictionaryHost = "www.merriam-webster.com";
inline constexpr std::string_view kOfflineHost = "offline";

// The host a setting names: the default site when it is empty.
std::string dictionaryHostOrDefault(std::string_view setting);

// The web dictionary loads its pages through `pages`; the offline one finds its lexicon beside the
// program in `programFolder` or in the data folder.
std::unique_ptr<Dictionary> dictionaryForHost(const std::string& host, HtmlDocumentFactory& pages,
                                              EventLoop& events, const std::string& programFolder);

} // namespace kestrova
