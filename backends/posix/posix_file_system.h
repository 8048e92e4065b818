#pragma once
// The file system through the POSIX calls.

#include "platform/file_system.h"

namespace kestrova {

class PosixFileSystem final : public FileSystem {
public:
    std::error_code createTemporaryBeside(const std::string& target, std::string& path, int& handle) override;
    std::error_code write(int handle, std::string_view bytes, std::size_t& written) override;
    std::error_code flush(int handle) override;
    std::error_code close(int handle) override;
    std::error_code rename(const std::string& from, const std::string& to) override;
    void remove(const std::string& path) override;
    bool isDirectory(const std::string& path) override;
};

} // namespace kestrova
