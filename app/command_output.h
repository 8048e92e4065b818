#pragma once
// CmdOutput: runs a command line as a hidden child and returns what it writes to the chosen output
// streams, read through one pipe in chunks of up to 1024 bytes until the pipe closes. The command line
// is split into program and arguments, double quotes grouping words; no shell is involved.

#include "platform/event_loop.h"
#include "platform/process.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova {

inline constexpr std::string_view kFailedToCreateProcess =
    "Failed to create process, check the path of the command line.";

// Program and arguments: words separated by white space, "double quotes" grouping, "" inside quotes
// standing for one quote.
std::vector<std::string> splitCommandLine(std::string_view commandLine);

// With neither stream captured, fails with error 5 and starts nothing. With a time limit, a child
// still running past it is killed and the output so far returned. Where there is no console code
// page of its own, the bytes are UTF-8, or Windows-1252 when they are not valid UTF-8, whatever
// convertFromOem says.
std::string captureCommandOutput(ProcessFactory& processes, EventLoop& events, std::string_view commandLine,
                                 bool captureStandardOutput, bool captureStandardError, bool convertFromOem,
                                 std::optional<int> timeLimitMilliseconds = std::nullopt);

// A command's output bytes as text: UTF-8 when they are valid UTF-8, otherwise Windows-1252.
std::string commandOutputText(std::string bytes);

} // namespace kestrova
