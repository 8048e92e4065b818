#pragma once
// The file system through the POSIX calls.

#include "platform/file_system.h"

namespace kestrova {

// What a termination signal does while a temporary file of ours exists.
enum class WhileWriting {
    DeferSignals,  // they wait until it is renamed or removed, so that they never leave it behind
    SignalsHandled // the program handles them itself (TerminationSignals) and cleans up as it stops
};

class PosixFileSystem final : public FileSystem {
public:
    explicit PosixFileSystem(WhileWriting policy = WhileWriting::DeferSignals) : m_signals(policy) {}

    std::error_code createTemporaryBeside(const std::string& target, std::string& path, int& handle) override;
    std::error_code write(int handle, std::string_view bytes, std::size_t& written) override;
    std::error_code flush(int handle) override;
    std::error_code close(int handle) override;
    std::error_code rename(const std::string& from, const std::string& to) override;
    void remove(const std::string& path) override;
    Kind kindOf(const std::string& path, std::string& target) override;
    std::error_code openExisting(const std::string& path, int& handle) override;
    std::error_code lock(const std::string& path, int& handle) override;

private:
    // While a temporary file of ours exists, SIGINT, SIGTERM and SIGHUP wait, so that they never leave it
    // behind: they arrive once it is renamed or removed.
    void deferSignals();
    void deliverSignals();
    WhileWriting m_signals;
    int m_temporaries = 0;
};

} // namespace kestrova
