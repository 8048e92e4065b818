/*
 * Tests writeFileAtomically, which writes new content to a path through a FileSystem, against the
 * real POSIX file system and against a wrapper that makes one chosen step fail. A failed write
 * must throw Failure, leave the old content byte for byte and leave no temporary file in the
 * folder, which filesIn counts. A successful write must replace the whole content, keep the file's
 * permissions, leave a symbolic link as a link to the new content and send the bytes through a
 * FIFO instead of replacing it.
 */
#include "backends/posix/posix_file_system.h"
#include "common/failure.h"
#include "io/atomic_file.h"
#include "tests/support/temp_folder.h"

#include <cerrno>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace kestrova {
namespace {

using namespace kestrova::testing;

// Fails the chosen call the way a full disk or a failing device does; the others go to the real disk.
class FailingFileSystem final : public FileSystem {
public:
    // With None nothing fails, yet writes are still cut to half as below.
    enum class Fail { None, WriteHalfway, Flush, Rename };
    explicit FailingFileSystem(Fail fail) : m_fail(fail) {}
    std::error_code createTemporaryBeside(const std::string& target, std::string& path, int& handle) override
    {
        return m_real.createTemporaryBeside(target, path, handle);
    }
    std::error_code write(int handle, std::string_view bytes, std::size_t& written) override
    {
        // Once at least one byte has gone to disk, the next write reports a full device, so the
        // failure falls in the middle of the content.
        if (m_fail == Fail::WriteHalfway && m_written > 0)
            return std::make_error_code(std::errc::no_space_on_device);
        const std::error_code error =
            m_real.write(handle, bytes.substr(0, std::max<std::size_t>(1, bytes.size() / 2)), written);
        m_written += written;
        return error;
    }
    std::error_code flush(int handle) override
    {
        return m_fail == Fail::Flush ? std::make_error_code(std::errc::io_error) : m_real.flush(handle);
    }
    std::error_code close(int handle) override { return m_real.close(handle); }
    std::error_code rename(const std::string& from, const std::string& to) override
    {
        return m_fail == Fail::Rename ? std::make_error_code(std::errc::cross_device_link)
                                      : m_real.rename(from, to);
    }
    void remove(const std::string& path) override { m_real.remove(path); }
    Kind kindOf(const std::string& path, std::string& target) override { return m_real.kindOf(path, target); }
    std::error_code openExisting(const std::string& path, int& handle) override
    {
        return m_real.openExisting(path, handle);
    }
    std::error_code lock(const std::string& path, int& handle) override { return m_real.lock(path, handle); }

private:
    PosixFileSystem m_real;
    Fail m_fail;
    // Counts the bytes written over all calls, which is how the halfway failure knows the first
    // write has already happened.
    std::size_t m_written = 0;
};

std::size_t filesIn(const TempFolder& folder)
{
    // Counts the folder's entries, so a temporary file left beside the target shows up as one
    // entry too many.
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder.path()), {}));
}

TEST(AtomicFile, AFailureAtAnyPointLeavesTheOldFileExactlyAsItWas)
{
    TempFolder folder;
    const std::string path = folder.write("results.txt", "old content");
    using Fail = FailingFileSystem::Fail;
    for (Fail fail : {Fail::WriteHalfway, Fail::Flush, Fail::Rename}) {
        FailingFileSystem files(fail);
        // Ten thousand bytes take several halved writes, so in the WriteHalfway case part of the
        // content is already on disk when the write fails.
        EXPECT_THROW(writeFileAtomically(files, path, std::string(10000, 'x')), Failure);
        EXPECT_EQ(readFile(path), "old content");
        EXPECT_EQ(filesIn(folder), 1u); // no temporary file is left behind
    }
    FailingFileSystem full(Fail::WriteHalfway);
    // With three bytes, the first write puts one byte out and the second write fails; the message
    // names the path and gives the standard text for a full device.
    EXPECT_THAT([&] { writeFileAtomically(full, path, "new"); },
                ::testing::ThrowsMessage<Failure>("cannot write '" + path + "': No space left on device"));
}

TEST(AtomicFile, ReplacesTheFileWholeAndKeepsItsPermissions)
{
    PosixFileSystem files;
    TempFolder folder;
    // The old content is longer than the new, so any tail of it left behind would show in the read
    // below.
    const std::string path = folder.write("results", "a much longer old content than the new one");
    ::chmod(path.c_str(), 0640);
    writeFileAtomically(files, path, "new");
    EXPECT_EQ(readFile(path), "new");
    struct stat info {};
    ::stat(path.c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    // A file that does not exist yet is created, here with empty content.
    writeFileAtomically(files, folder.file("fresh"), "");
    EXPECT_EQ(readFile(folder.file("fresh")), "");
}

TEST(AtomicFile, AReadOnlyFolderOrAFolderNameWritesNothing)
{
    PosixFileSystem files;
    TempFolder folder;
    const std::string path = folder.write("locked/results.txt", "kept");
    std::filesystem::permissions(folder.path() / "locked",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    if (::geteuid() != 0) { // root writes everywhere; the injected failures above cover it there
        EXPECT_THROW(writeFileAtomically(files, path, "new"), Failure);
        EXPECT_EQ(readFile(path), "kept");
    }
    // A folder no one can create files in, root included: the file there stays as it was.
    const std::string before = readFile("/proc/version");
    EXPECT_THROW(writeFileAtomically(files, "/proc/version", "x"), Failure);
    EXPECT_EQ(readFile("/proc/version"), before);
    // A folder's own path, and a path whose folders do not exist, both throw instead of writing
    // anything.
    EXPECT_THROW(writeFileAtomically(files, folder.path().string(), "x"), Failure);
    EXPECT_THROW(writeFileAtomically(files, folder.file("no/such/folder/file.txt"), "x"), Failure);
}

TEST(AtomicFile, ALinkKeepsPointingAtTheReplacedTargetAndAFifoIsWrittenThrough)
{
    PosixFileSystem files;
    TempFolder folder;
    const std::string target = folder.write("real.txt", "old");
    const std::string link = folder.file("link.txt");
    std::filesystem::create_symlink(target, link);
    writeFileAtomically(files, link, "new");
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(readFile(target), "new");

    const std::string fifo = folder.file("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string received;
    // The reader runs on its own thread because opening a FIFO waits until its other end is opened
    // too.
    std::thread reader([&] { received = readFile(fifo); });
    writeFileAtomically(files, fifo, "through");
    reader.join();
    EXPECT_EQ(received, "through");
    // The three entries are the file, the link and the FIFO.
    EXPECT_EQ(filesIn(folder), 3u); // no temporary file beside them
}

} // namespace
} // namespace kestrova
