#pragma once
// The check, once the window is on screen, that the dictionary can be reached: a TCP connection to the
// dictionary host's port, or else one echo request to it with the system's ping; a warning when neither
// answers. The offline dictionary needs no network and is not checked.

#include "platform/connection_probe.h"
#include "platform/event_loop.h"
#include "platform/message_box.h"
#include "platform/process.h"

#include <string>
#include <string_view>

namespace kestrova {

inline constexpr int kPingTimeLimitMilliseconds = 5000;
inline constexpr int kConnectTimeLimitMilliseconds = 3000;
inline constexpr std::string_view kOfflineWarning = "You must be online to use this software accurately.";

// The warning's first line, then the host that did not answer and what to do.
std::string offlineWarning(const std::string& hostSetting);

// "bytes from" (the Linux ping) or "bytes=" (the Windows one) anywhere, letter case ignored.
bool pingReplied(std::string_view output);

// True when the host answers a connection or a ping within the time limits.
bool hostAnswers(const std::string& hostSetting, ProcessFactory& processes, ConnectionProbe& probe,
                 EventLoop& events);

// Warns that the program must be online when the dictionary host does not answer.
void warnUnlessHostAnswers(const std::string& hostSetting, ProcessFactory& processes, ConnectionProbe& probe,
                           EventLoop& events, MessageBox& messages);

} // namespace kestrova
