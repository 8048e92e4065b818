/*
 * Parses the dictionary host setting into scheme, host and port, and rebuilds a base address from
 * them. parseDictionaryHost accepts an optional http or https scheme and one trailing slash, then
 * either a bracketed IPv6 literal or a host name, each with an optional port. It lowercases the
 * host and fills in defaults: https for the default host and http for any other, then that
 * scheme's usual port. Every refusal returns a HostError that quotes a shortened copy of the
 * setting.
 */
#include "lookup/dictionary_address.h"

#include <cctype>

namespace kestrova {

namespace {

// How much of a refused setting a message repeats.
constexpr std::size_t kShownCharacters = 80;

std::string lower(std::string_view text)
{
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool isHostLabel(std::string_view label)
{
    // A label has 1 to 63 characters and no leading or trailing hyphen; underscores are let
    // through as well.
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
    for (char c : label)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
    return true;
}

bool isHostName(std::string_view name)
{
    // One trailing dot is allowed, as in a fully qualified name; "a..b" still fails because its
    // empty middle label is refused.
    if (name.ends_with('.')) name.remove_suffix(1);
    if (name.empty() || name.size() > 253) return false;
    for (std::size_t begin = 0;;) {
        const std::size_t dot = name.find('.', begin);
        // When no dot is left, dot - begin wraps around and substr takes the rest of the name.
        if (!isHostLabel(name.substr(begin, dot - begin))) return false;
        if (dot == std::string_view::npos) return true;
        begin = dot + 1;
    }
}

bool isIpv6(std::string_view address)
{
    // Only the characters are checked: 2 to 45 hex digits, colons and dots, with at least one
    // colon.
    if (address.size() < 2 || address.size() > 45 || address.find(':') == std::string_view::npos)
        return false;
    for (char c : address)
        if (!std::isxdigit(static_cast<unsigned char>(c)) && c != ':' && c != '.') return false;
    return true;
}

std::optional<int> portNumber(std::string_view digits)
{
    // At most five digits keeps the sum within int; "0" and "65536" are then refused by the range
    // test.
    if (digits.empty() || digits.size() > 5) return std::nullopt;
    int port = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        port = port * 10 + (c - '0');
    }
    if (port < 1 || port > 65535) return std::nullopt;
    return port;
}

HostError refused(std::string_view setting)
{
    std::string shown(setting.substr(0, kShownCharacters));
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    if (setting.size() > kShownCharacters) shown += "\u2026";
    return "the dictionary host '" + shown + "' is not [scheme://]host[:port]";
}

} // namespace

std::string asSentence(const HostError& error)
{
    std::string sentence = error;
    if (!sentence.empty())
        sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
    return sentence + ".";
}

std::string DictionaryAddress::base() const
{
    const bool defaultPort = port == (scheme == "https" ? 443 : 80);
    // A colon can only be in an IPv6 host, which has to be bracketed again in an address.
    const std::string shownHost = host.find(':') != std::string::npos ? "[" + host + "]" : host;
    return scheme + "://" + shownHost + (defaultPort ? "" : ":" + std::to_string(port));
}

std::variant<DictionaryAddress, HostError> parseDictionaryHost(std::string_view setting)
{
    // An empty setting means the default host, parsed like any other setting.
    if (setting.empty()) setting = kDefaultDictionaryHost;
    std::string_view rest = setting;
    DictionaryAddress address;
    const std::size_t schemeEnd = rest.find("://");
    if (schemeEnd != std::string_view::npos) {
        address.scheme = lower(rest.substr(0, schemeEnd));
        if (address.scheme != "http" && address.scheme != "https") return refused(setting);
        rest.remove_prefix(schemeEnd + 3);
    }
    if (rest.ends_with('/')) rest.remove_suffix(1); // "https://host/" as a browser shows it

    std::string_view host = rest;
    std::optional<std::string_view> port;
    if (rest.starts_with('[')) {
        const std::size_t close = rest.find(']');
        if (close == std::string_view::npos) return refused(setting);
        host = rest.substr(1, close - 1);
        if (!isIpv6(host)) return refused(setting);
        const std::string_view after = rest.substr(close + 1);
        if (!after.empty() && !after.starts_with(':')) return refused(setting);
        // "[::1]:" gives an empty port, which portNumber refuses.
        if (!after.empty()) port = after.substr(1);
    } else {
        const std::size_t colon = rest.find(':');
        if (colon != std::string_view::npos) {
            host = rest.substr(0, colon);
            port = rest.substr(colon + 1);
        }
        if (!isHostName(host)) return refused(setting);
    }
    address.host = lower(host);
    std::string bare = address.host;
    if (bare.ends_with('.')) bare.pop_back();
    // Comparing without the trailing dot lets "host." pick https just as "host" does, while the
    // stored host keeps its dot.
    if (address.scheme.empty()) address.scheme = bare == kDefaultDictionaryHost ? "https" : "http";
    address.port = address.scheme == "https" ? 443 : 80;
    if (port) {
        const std::optional<int> number = portNumber(*port);
        if (!number) return refused(setting);
        address.port = *number;
    }
    return address;
}

} // namespace kestrova
