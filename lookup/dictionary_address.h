#pragma once
// The one reading of a dictionary host setting: "offline", or [SCHEME://]HOST[:PORT] and nothing else.
// The scheme (http or https) and the host are read without regard to case; an IPv6 address stands in
// brackets; a host may end in a dot. Without a scheme the default site is reached over https and any
// other host over http; without a port, the scheme's.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace kestrova {

inline constexpr std::string_view kDefaultDictionaryHost = "www.merriam-webster.com";
inline constexpr std::string_view kOfflineHost = "offline";

struct DictionaryAddress {
    std::string scheme; // "http" or "https"
    std::string host;   // lower case; an IPv6 address without its brackets
    int port = 80;

    // "https://www.merriam-webster.com", "http://[::1]:8080": where the entry pages are found.
    std::string base() const;
};

// Why a setting names no dictionary host ("the host 'a b' is not [scheme://]host[:port]").
using HostError = std::string;

// The address a web host setting names (empty: the default site); a HostError for anything that is not
// [SCHEME://]HOST[:PORT].
[[nodiscard]] std::variant<DictionaryAddress, HostError> parseDictionaryHost(std::string_view setting);

// An error as a message box says it: a capital first and a full stop after.
std::string asSentence(const HostError& error);

} // namespace kestrova
