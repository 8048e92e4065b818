#include "io/atomic_file.h"
#include "common/failure.h"
#include "tests/support/temp_folder.h"

#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kestrova {
namespace {

using namespace kestrova::testing;

// Fails the chosen call the way a full disk or a failing device does.
class FailingCalls final : public FileSystemCalls {
public:
    enum class Fail { None, WriteHalfway, Flush, Rename };
    explicit FailingCalls(Fail fail) : m_fail(fail) {}
    long write(int descriptor, const char* bytes, std::size_t size) override
    {
        if (m_fail == Fail::WriteHalfway && m_written > 0) {
            errno = ENOSPC;
            return -1;
        }
        const long half = FileSystemCalls::write(descriptor, bytes, std::max<std::size_t>(1, size / 2));
        m_written += half;
        return half;
    }
    int flush(int descriptor) override
    {
        if (m_fail == Fail::Flush) {
            errno = EIO;
            return -1;
        }
        return FileSystemCalls::flush(descriptor);
    }
    int rename(const std::string& from, const std::string& to) override
    {
        if (m_fail == Fail::Rename) {
            errno = EXDEV;
            return -1;
        }
        return FileSystemCalls::rename(from, to);
    }

private:
    Fail m_fail;
    long m_written = 0;
};

std::size_t filesIn(const TempFolder& folder)
{
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder.path()), {}));
}

TEST(AtomicFile, AFailureAtAnyPointLeavesTheOldFileExactlyAsItWas)
{
    TempFolder folder;
    const std::string path = folder.write("results.txt", "old content");
    for (auto fail :
         {FailingCalls::Fail::WriteHalfway, FailingCalls::Fail::Flush, FailingCalls::Fail::Rename}) {
        FailingCalls calls(fail);
        EXPECT_THROW(writeFileAtomically(path, std::string(10000, 'x'), calls), Failure);
        EXPECT_EQ(readFile(path), "old content");
        EXPECT_EQ(filesIn(folder), 1u); // no temporary file is left behind
    }
    FailingCalls full(FailingCalls::Fail::WriteHalfway);
    try {
        writeFileAtomically(path, "new", full);
    } catch (const Failure& failure) {
        EXPECT_EQ(std::string(failure.what()), "cannot write '" + path + "': No space left on device");
    }
}

TEST(AtomicFile, ReplacesTheFileWholeAndKeepsItsPermissions)
{
    TempFolder folder;
    const std::string path = folder.write("results", "a much longer old content than the new one");
    ::chmod(path.c_str(), 0640);
    writeFileAtomically(path, "new");
    EXPECT_EQ(readFile(path), "new");
    struct stat info {};
    ::stat(path.c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    writeFileAtomically(folder.file("fresh"), "");
    EXPECT_EQ(readFile(folder.file("fresh")), "");
}

TEST(AtomicFile, AReadOnlyFolderOrAFolderNameWritesNothing)
{
    TempFolder folder;
    const std::string path = folder.write("locked/results.txt", "kept");
    std::filesystem::permissions(folder.path() / "locked",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    if (::geteuid() != 0) { // root writes everywhere; the injected failures above cover it there
        EXPECT_THROW(writeFileAtomically(path, "new"), Failure);
        EXPECT_EQ(readFile(path), "kept");
    }
    // A folder no one can create files in, root included: the file there stays as it was.
    const std::string before = readFile("/proc/version");
    EXPECT_THROW(writeFileAtomically("/proc/version", "x"), Failure);
    EXPECT_EQ(readFile("/proc/version"), before);
    EXPECT_THROW(writeFileAtomically(folder.path().string(), "x"), Failure);
    EXPECT_THROW(writeFileAtomically(folder.file("no/such/folder/file.txt"), "x"), Failure);
}

} // namespace
} // namespace kestrova
