#pragma once
// The one place that turns the dictionary host setting into a dictionary: "offline" is the built-in
// offline dictionary, any other host the web dictionary at that host, and no host the default site.

#include "lookup/dictionary.h"
#include "lookup/dictionary_address.h"
#include "lookup/web_dictionary.h"
#include "platform/page_loader.h"

#include <memory>
#include <string>
#include <string_view>

namespace kestrova {

// The host a setting names: the default site when it is empty.
std::string dictionaryHostOrDefault(std::string_view setting);

// What the web dictionary needs to read pages, and which count it gives.
struct WebAccess {
    PageLoader& pages;
    const HtmlParser& parser;
    CountRule rule = CountRule::Spoken;
    SavedLookups saved = {};
    BackgroundWork* reading = nullptr; // parses the pages off the window's thread; none: parsed here
};

// The web dictionary loads its pages through `web`; the offline one finds its lexicon beside the
// program in `programFolder` or in the data folder. A host that is not [scheme://]host[:port] gives a
// dictionary that answers every word with that reason.
std::unique_ptr<Dictionary> dictionaryForHost(const std::string& host, WebAccess web,
                                              const std::string& programFolder);

} // namespace kestrova
