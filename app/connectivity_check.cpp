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

std::string offlineWarning(const std::string& hostSetting)
{
    return std::string(kOfflineWarning) + "\n\n" + dictionaryHostOrDefault(hostSetting) +
           " does not answer. To split words without the network, choose the built-in offline dictionary: "
           "press Ctrl+, or right-click the window.";
}

bool pingReplied(std::string_view output)
{
    return containsIgnoringCase(output, "bytes from") || containsIgnoringCase(output, "bytes=");
}

bool hostAnswers(const std::string& hostSetting, ProcessFactory& processes, ConnectionProbe& probe,
                 EventLoop& events)
{
    const auto address = parseDictionaryHost(hostSetting);
    const DictionaryAddress* at = std::get_if<DictionaryAddress>(&address);
    if (!at) return false;
    // A refused connection is an answer too: the host is there, but no dictionary serves its port.
    const Connection connection = probe.connect(at->host, at->port, kConnectTimeLimitMilliseconds);
    if (connection != Connection::Undecided) return connection == Connection::Opened;
    // A host that passed the parser is one word of letters, digits, dots, dashes and colons; "--" ends
    // ping's options all the same.
    const std::string command = "ping -n -c 1 -W 2 -- " + at->host;
    return pingReplied(
        captureCommandOutput(processes, events, command, true, false, true, kPingTimeLimitMilliseconds));
}

void warnUnlessHostAnswers(const std::string& hostSetting, ProcessFactory& processes, ConnectionProbe& probe,
                           EventLoop& events, MessageBox& messages)
{
    if (hostAnswers(hostSetting, processes, probe, events)) return;
    messages.show(offlineWarning(hostSetting), std::string(kApplicationTitle), MessageIcon::None);
}

} // namespace kestrova
