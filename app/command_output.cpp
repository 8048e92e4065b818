#include "app/command_output.h"

#include "common/failure.h"
#include "common/utf8.h"

#include <array>
#include <chrono>

namespace kestrova {

namespace {

constexpr int kReadSliceMilliseconds = 50;

} // namespace

std::vector<std::string> splitCommandLine(std::string_view commandLine)
{
    std::vector<std::string> words;
    std::string word;
    bool inWord = false, quoted = false;
    for (std::size_t i = 0; i < commandLine.size(); ++i) {
        const char c = commandLine[i];
        if (c == '"') {
            if (quoted && i + 1 < commandLine.size() && commandLine[i + 1] == '"') {
                word += '"';
                ++i;
            } else {
                quoted = !quoted;
            }
            inWord = true;
        } else if (!quoted && (c == ' ' || c == '\t' || c == '\n' || c == '\r')) {
            if (inWord) words.push_back(std::move(word));
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(std::move(word));
    return words;
}

std::string captureCommandOutput(ProcessFactory& processes, EventLoop& events, std::string_view commandLine,
                                 bool captureStandardOutput, bool captureStandardError,
                                 bool /*convertFromOem*/, std::optional<int> timeLimitMilliseconds)
{
    if (!captureStandardOutput && !captureStandardError) throw Failure("Invalid procedure call or argument");
    std::array<char, 1024> buffer;
    std::unique_ptr<ChildProcess> child = processes.create();
    if (!child) return {};

    const std::vector<std::string> words = splitCommandLine(commandLine);
    const CapturedStreams streams = !captureStandardError    ? CapturedStreams::StandardOutput
                                    : !captureStandardOutput ? CapturedStreams::StandardError
                                                             : CapturedStreams::Both;
    if (words.empty() || !child->start(words.front(), {words.begin() + 1, words.end()}, streams)) {
        return std::string(kFailedToCreateProcess);
    }

    using Clock = std::chrono::steady_clock;
    const auto deadline = timeLimitMilliseconds
                              ? Clock::now() + std::chrono::milliseconds(*timeLimitMilliseconds)
                              : Clock::time_point::max();
    std::string bytes;
    while (true) {
        events.processPendingEvents();
        // A read waits a slice at most, so the window paints and takes input while the command runs.
        int wait = kReadSliceMilliseconds;
        if (timeLimitMilliseconds) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) break;
            wait = static_cast<int>(std::min<long long>(left, wait));
        }
        const long got = child->read(buffer.data(), buffer.size(), wait);
        if (got == 0) break;   // every writer has closed the pipe
        if (got < 0) continue; // the time ran out: the next pass sees the deadline
        bytes.append(buffer.data(), static_cast<std::size_t>(got));
    }
    child->kill(); // a child past its time limit ends here; one that exited is reaped
    // Chunks may cut a character in two, so the bytes become text once, at the end.
    return commandOutputText(std::move(bytes));
}

std::string commandOutputText(std::string bytes)
{
    return utf8::isValid(bytes) ? bytes : utf8::fromWindows1252(bytes);
}

} // namespace kestrova
