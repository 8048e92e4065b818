#include "app/connectivity_check.h"

#include "app/command_output.h"
#include "common/application_name.h"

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

void CheckOnline(ProcessFactory& processes, EventLoop& events, MessageBox& messages)
{
    const std::string command = "ping -n -c 1 -W 2 " + std::string(kPingHost);
    const std::string output =
        CaptureCommandOutput(processes, events, command, true, false, true, kPingTimeLimitMilliseconds);
    if (!pingReplied(output))
        messages.show(std::string(kOfflineWarning), std::string(kApplicationTitle), MessageIcon::None);
}

} // namespace kestrova
