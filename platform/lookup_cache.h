#pragma once
// Lookups kept between runs: what a dictionary's page gave for a word, so that a word looked up lately is
// not fetched again. Shared by the window and the batch front end; a cache that cannot be used is no
// cache, never a failed run.

#include <optional>
#include <string>

namespace kestrova {

// What an entry page gave: its headword and pronunciation as printed, or that it had no headword.
struct SavedPage {
    bool found = false;
    std::string headword;
    std::string pronunciation; // empty: the page printed none beside the headword

    bool operator==(const SavedPage&) const = default;
};

inline constexpr long long kFoundKeptSeconds = 30LL * 24 * 60 * 60;
inline constexpr long long kNotFoundKeptSeconds = 24LL * 60 * 60;

class LookupCache {
public:
    virtual ~LookupCache() = default;
    // The page kept for the word at the dictionary ("https://host:port"), while it is fresh: found
    // for 30 days, not found for one.
    virtual std::optional<SavedPage> find(const std::string& dictionary, const std::string& word) = 0;
    // Keeps what a page gave, at once: a run that is killed keeps what it fetched.
    virtual void keep(const std::string& dictionary, const std::string& word, const SavedPage& page) = 0;
    // Forgets every kept page; false when the cache could not be changed.
    virtual bool forgetAll() = 0;
    // What went wrong with the cache that the user should hear of, each trouble once; nothing otherwise.
    virtual std::optional<std::string> takeNotice() = 0;
    // Where the cache lives, for the user to find.
    virtual std::string path() const = 0;
};

} // namespace kestrova
