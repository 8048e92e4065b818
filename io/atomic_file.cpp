#include "io/atomic_file.h"

#include "common/failure.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kestrova {

int FileSystemCalls::createTemporary(std::string& pathTemplate)
{
    return ::mkstemp(pathTemplate.data());
}

long FileSystemCalls::write(int descriptor, const char* bytes, std::size_t size)
{
    return ::write(descriptor, bytes, size);
}

int FileSystemCalls::flush(int descriptor)
{
    return ::fsync(descriptor);
}

int FileSystemCalls::close(int descriptor)
{
    return ::close(descriptor);
}

int FileSystemCalls::rename(const std::string& from, const std::string& to)
{
    return std::rename(from.c_str(), to.c_str());
}

namespace {

[[noreturn]] void fail(const std::string& path, int error)
{
    throw Failure("cannot write '" + path + "': " + std::strerror(error));
}

// New files get the permissions an ordinary create would give them; replaced files keep theirs.
void matchPermissions(int descriptor, const std::string& target)
{
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0) {
        (void)::fchmod(descriptor, existing.st_mode & 07777);
        return;
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    (void)::fchmod(descriptor, 0666 & ~mask);
}

} // namespace

void writeFileAtomically(const std::string& path, std::string_view bytes)
{
    FileSystemCalls calls;
    writeFileAtomically(path, bytes, calls);
}

void writeFileAtomically(const std::string& path, std::string_view bytes, FileSystemCalls& calls)
{
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) fail(path, EISDIR);
    const std::filesystem::path target(path);
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::string temporary = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    const int descriptor = calls.createTemporary(temporary);
    if (descriptor < 0) fail(path, errno);
    matchPermissions(descriptor, path);

    const auto abandon = [&](int error) {
        calls.close(descriptor);
        ::unlink(temporary.c_str());
        fail(path, error);
    };
    std::size_t written = 0;
    while (written < bytes.size()) {
        const long got = calls.write(descriptor, bytes.data() + written, bytes.size() - written);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) abandon(got == 0 ? ENOSPC : errno);
        written += static_cast<std::size_t>(got);
    }
    if (calls.flush(descriptor) != 0) abandon(errno);
    if (calls.close(descriptor) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        fail(path, error);
    }
    if (calls.rename(temporary, path) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        fail(path, error);
    }
}

} // namespace kestrova
