/*
 * Low-level POSIX file operations for writing a temporary file beside its target and renaming it
 * into place, plus locking and file-kind checks. From createTemporaryBeside until rename succeeds
 * or remove runs, SIGINT, SIGTERM and SIGHUP are blocked, so a termination signal is held pending
 * and delivered afterwards. m_temporaries counts open temporaries, so signals unblock only when
 * the last one ends. In SignalsHandled mode nothing is blocked.
 */
#include "backends/posix/posix_file_system.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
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
    // umask can only be read by setting it, so it is set to 0 and restored at once; mkstemp's 0600
    // then widens to what a plain create gives, such as 0644 under umask 022.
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
    // A hidden name in the target's own folder keeps the rename on one file system:
    // "/data/words.txt" gives "/data/.words.txt.XXXXXX", and a bare "words.txt" uses "."; mkstemp
    // replaces the Xs in place.
    path = (folder / ("." + file.filename().string() + ".XXXXXX")).string();
    // Signals are blocked before the file exists, so it never exists while they are unblocked; a
    // failed create undoes the count.
    deferSignals();
    handle = ::mkstemp(path.data());
    if (handle < 0) {
        const std::error_code error = lastError();
        deliverSignals();
        return error;
    }
    matchPermissions(handle, target);
    return {};
}

std::error_code PosixFileSystem::write(int handle, std::string_view bytes, std::size_t& written)
{
    written = 0;
    while (true) {
        // This is one write call, so fewer bytes than asked may be written, reported in written;
        // only an interruption is retried.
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
    const std::error_code error = checked(std::rename(from.c_str(), to.c_str()));
    // A failed rename keeps signals blocked until remove is called for the temporary.
    if (!error) deliverSignals(); // the temporary file is gone: it is the target now
    return error;
}

void PosixFileSystem::remove(const std::string& path)
{
    ::unlink(path.c_str());
    deliverSignals();
}

PosixFileSystem::Kind PosixFileSystem::kindOf(const std::string& path, std::string& target)
{
    std::error_code error;
    target = path;
    // A symbolic link is followed to its final path, returned in target; if that fails, the link's
    // own path stays.
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) {
        const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
        if (!error) target = resolved.string();
    }
    const std::filesystem::file_status status = std::filesystem::status(target, error);
    switch (status.type()) {
    case std::filesystem::file_type::not_found:
        return Kind::Missing;
    case std::filesystem::file_type::regular:
        return Kind::Regular;
    case std::filesystem::file_type::directory:
        return Kind::Directory;
    default:
        return error ? Kind::Missing : Kind::Other;
    }
}

std::error_code PosixFileSystem::openExisting(const std::string& path, int& handle)
{
    handle = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    return handle < 0 ? lastError() : std::error_code();
}

std::error_code PosixFileSystem::lock(const std::string& path, int& handle)
{
    // The lock file is created if absent, and the call blocks until the exclusive lock is held,
    // retrying after interruptions.
    handle = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (handle < 0) return lastError();
    int locked = 0;
    while ((locked = ::flock(handle, LOCK_EX)) != 0 && errno == EINTR) {
    }
    if (locked == 0) return {};
    const std::error_code error = lastError();
    ::close(handle);
    handle = -1;
    return error;
}

void PosixFileSystem::deferSignals()
{
    if (m_signals == WhileWriting::SignalsHandled || m_temporaries++ > 0) return;
    sigset_t termination;
    sigemptyset(&termination);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&termination, signal);
    sigprocmask(SIG_BLOCK, &termination, nullptr);
}

void PosixFileSystem::deliverSignals()
{
    if (m_signals == WhileWriting::SignalsHandled || m_temporaries == 0 || --m_temporaries > 0) return;
    sigset_t termination;
    sigemptyset(&termination);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&termination, signal);
    sigprocmask(SIG_UNBLOCK, &termination, nullptr);
}

} // namespace kestrova
