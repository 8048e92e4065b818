#include "app/connectivity_check.h"

#include "app/command_output.h"
#include "common/application_name.h"
#include "lookup/dictionary_host.h"

#include <algorithm>
#include <cctype>

namespace kestrova {

namespace {

bool containsIgnoringCase(std::string_view text, std::string_view part)
{
    const auto equal = [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    return std::search(text.begin(), text.end(), part.begin(), part.end(), equal) != text.end();
}

} // namespace

bool pingReplied(std::string_view output)
{
    return containsIgnoringCase(output, "bytes from") || containsIgnoringCase(output, "bytes=");
}

HostAndPort splitHostAndPort(std::string_view setting)
{
    int defaultPort = setting == kDefaultDictionaryHost ? 443 : 80;
    for (const auto& [scheme, port] : {std::pair{std::string_view("https://"), 443}, {"http://", 80}}) {
        if (!setting.starts_with(scheme)) continue;
        setting.remove_prefix(scheme.size());
        defaultPort = port;
    }
    while (setting.ends_with('/')) setting.remove_suffix(1);
    HostAndPort at{std::string(setting), defaultPort};
    std::size_t colon = std::string_view::npos;
    if (setting.starts_with('[')) { // an IPv6 address
        const std::size_t close = setting.find(']');
        if (close == std::string_view::npos) return at;
        at.host = std::string(setting.substr(1, close - 1));
        if (close + 1 < setting.size() && setting[close + 1] == ':') colon = close + 1;
    } else if (setting.find(':') == setting.rfind(':')) {
        colon = setting.find(':');
        if (colon != std::string_view::npos) at.host = std::string(setting.substr(0, colon));
    }
    if (colon == std::string_view::npos) return at;
    const std::string_view digits = setting.substr(colon + 1);
    int port = 0;
    for (char c : digits) port = c >= '0' && c <= '9' && port < 100000 ? port * 10 + (c - '0') : -1;
    at.port = digits.empty() || port < 0 ? 0 : port;
    return at;
}

bool hostAnswers(const std::string& hostSetting, ProcessFactory& processes, ConnectionProbe& probe,
                 EventLoop& events)
{
    const HostAndPort at = splitHostAndPort(hostSetting);
    if (at.host.empty() || at.host.find_first_of(" \t\"") != std::string::npos) return false;
    if (probe.connects(at.host, at.port, kConnectTimeLimitMilliseconds)) return true;
    const std::string command = "ping -n -c 1 -W 2 " + at.host;
    return pingReplied(
        CaptureCommandOutput(processes, events, command, true, false, true, kPingTimeLimitMilliseconds));
}

void warnUnlessHostAnswers(const std::string& hostSetting, ProcessFactory& processes, ConnectionProbe& probe,
                           EventLoop& events, MessageBox& messages)
{
    if (hostAnswers(hostSetting, processes, probe, events)) return;
    messages.show(std::string(kOfflineWarning), std::string(kApplicationTitle), MessageIcon::None);
}

} // namespace kestrova
