#include "backends/posix/posix_file_system.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace kestrova {

namespace {

std::error_code lastError()
{
    return {errno, std::generic_category()};
}

std::error_code checked(int result)
{
    return result == 0 ? std::error_code() : lastError();
}

// New files get the permissions an ordinary create would give them; replaced files keep theirs.
void matchPermissions(int handle, const std::string& target)
{
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0) {
        (void)::fchmod(handle, existing.st_mode & 07777);
        return;
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    (void)::fchmod(handle, 0666 & ~mask);
}

} // namespace

std::error_code PosixFileSystem::createTemporaryBeside(const std::string& target, std::string& path,
                                                       int& handle)
{
    const std::filesystem::path file(target);
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    path = (folder / ("." + file.filename().string() + ".XXXXXX")).string();
    handle = ::mkstemp(path.data());
    if (handle < 0) return lastError();
    matchPermissions(handle, target);
    return {};
}

std::error_code PosixFileSystem::write(int handle, std::string_view bytes, std::size_t& written)
{
    written = 0;
    while (true) {
        const ssize_t got = ::write(handle, bytes.data(), bytes.size());
        if (got >= 0) {
            written = static_cast<std::size_t>(got);
            return {};
        }
        if (errno != EINTR) return lastError();
    }
}

std::error_code PosixFileSystem::flush(int handle)
{
    return checked(::fsync(handle));
}

std::error_code PosixFileSystem::close(int handle)
{
    return checked(::close(handle));
}

std::error_code PosixFileSystem::rename(const std::string& from, const std::string& to)
{
    return checked(std::rename(from.c_str(), to.c_str()));
}

void PosixFileSystem::remove(const std::string& path)
{
    ::unlink(path.c_str());
}

bool PosixFileSystem::isDirectory(const std::string& path)
{
    std::error_code ignored;
    return std::filesystem::is_directory(path, ignored);
}

} // namespace kestrova
