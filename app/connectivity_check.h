#pragma once
// The start-up check that the machine is online: one echo request to a public host with the system's
// ping, and a warning when no reply came back. It never holds start-up for more than a few seconds.

#include "platform/event_loop.h"
#include "platform/message_box.h"
#include "platform/process.h"

#include <string>
#include <string_view>

namespace kestrova {

// Cloudflare's resolver answers echo requests from everywhere (anycast), and resolving its name tests
// the name service too.
inline constexpr std::string_view kPingHost = "one.one.one.one";
inline constexpr int kPingTimeLimitMilliseconds = 5000;
inline constexpr std::string_view kOfflineWarning = "You must be online to use this software accurately.";

// "bytes from" (the Linux ping) or "bytes=" (the Windows one) anywhere, letter case ignored.
bool pingReplied(std::string_view output);

void CheckOnline(ProcessFactory& processes, EventLoop& events, MessageBox& messages);

} // namespace kestrova
