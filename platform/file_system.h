#pragma once
// The file calls behind an atomic write, so that a test can make any of them fail. Each returns the
// system's error, empty on success.

#include <string>
#include <string_view>
#include <system_error>

namespace kestrova {

class FileSystem {
public:
    virtual ~FileSystem() = default;
    // A new, empty file in the target's folder. It gets the target's permissions when the target exists,
    // otherwise those an ordinary create would give.
    [[nodiscard]] virtual std::error_code createTemporaryBeside(const std::string& target, std::string& path,
                                                                int& handle) = 0;
    // Writes some of the bytes; `written` says how many.
    [[nodiscard]] virtual std::error_code write(int handle, std::string_view bytes, std::size_t& written) = 0;
    // Waits until the written bytes are on the disk.
    [[nodiscard]] virtual std::error_code flush(int handle) = 0;
    [[nodiscard]] virtual std::error_code close(int handle) = 0;
    [[nodiscard]] virtual std::error_code rename(const std::string& from, const std::string& to) = 0;
    virtual void remove(const std::string& path) = 0;

    enum class Kind { Missing, Regular, Directory, Other };
    // What is at the path, following symbolic links; `target` is the path a link leads to, or the path.
    virtual Kind kindOf(const std::string& path, std::string& target) = 0;
    // Opens an existing file that cannot be replaced (a FIFO, a device) to write into it.
    [[nodiscard]] virtual std::error_code openExisting(const std::string& path, int& handle) = 0;
    // Waits for the lock of a lock file (made when missing) that guards a rewrite another program may make
    // at the same time; close() frees it.
    [[nodiscard]] virtual std::error_code lock(const std::string& path, int& handle) = 0;
};

} // namespace kestrova
