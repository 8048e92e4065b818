#pragma once
// A child process whose chosen output streams come back through one pipe. Started with a program and
// an argument list, never through a shell; its standard input is empty.

#include <memory>
#include <string>
#include <vector>

namespace kestrova {

enum class CapturedStreams { StandardOutput, StandardError, Both };

class ChildProcess {
public:
    virtual ~ChildProcess() = default; // kills a child still running and reaps it
    // False when the program cannot be started.
    [[nodiscard]] virtual bool start(const std::string& program, const std::vector<std::string>& arguments,
                                     CapturedStreams streams) = 0;
    // Blocks until output arrives, the pipe closes or the time is up. Returns the bytes read (at most
    // size), 0 when every writer has closed the pipe, -1 when the time ran out first.
    virtual long read(char* buffer, std::size_t size, int milliseconds) = 0;
    // Ends the child at once and reaps it.
    virtual void kill() = 0;
};

class ProcessFactory {
public:
    virtual ~ProcessFactory() = default;
    // Nothing when the pipe for the output cannot be made.
    virtual std::unique_ptr<ChildProcess> create() = 0;
};

} // namespace kestrova
