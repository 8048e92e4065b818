/*
 * Reads and rewrites the corrections file, caching what was read by the file's modification time
 * and size. current() parses the file again only after one of those changes. Problems found while
 * reading wait in one notice, which takeNotice() hands out once. Every change goes through
 * rewrite(), which takes a lock file, reads the file afresh, merges the new entries into that text
 * and writes the result atomically, so entries written meanwhile by another program are kept.
 */
#include "io/corrections_store.h"

#include "common/failure.h"
#include "io/atomic_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>
#include <utility>

namespace kestrova {

namespace {

constexpr std::size_t kBadLinesNamed = 5;
// 1 << 30 bytes is one gibibyte; a larger file is refused instead of being read into memory.
constexpr std::uintmax_t kLargestFile = std::uintmax_t{1} << 30; // far beyond any list of corrections

// Holds the lock file's lock while the corrections file is read and rewritten.
class HeldLock {
public:
    // A lock that cannot be taken throws here, so every HeldLock that exists has a handle for its
    // destructor to close.
    HeldLock(FileSystem& files, const std::string& path) : m_files(files)
    {
        if (const std::error_code error = m_files.lock(path, m_handle))
            throw Failure("cannot lock '" + path + "': " + error.message());
    }
    ~HeldLock() { (void)m_files.close(m_handle); }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

private:
    FileSystem& m_files;
    int m_handle = -1;
};

} // namespace

std::optional<std::string> readWholeFile(const std::string& path)
{
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    // A missing file returns nothing before any error is looked at; every other problem throws
    // below.
    if (status.type() == std::filesystem::file_type::not_found) return std::nullopt;
    if (!error && std::filesystem::is_directory(status))
        error = std::make_error_code(std::errc::is_a_directory);
    const std::uintmax_t size = error ? 0 : std::filesystem::file_size(path, error);
    if (!error && size > kLargestFile) error = std::make_error_code(std::errc::file_too_large);
    std::ifstream in(path, std::ios::binary);
    // When the stream fails to open and errno is zero, EACCES gives the reason.
    if (!error && !in) error = std::error_code(errno ? errno : EACCES, std::generic_category());
    if (error) throw Failure("cannot read '" + path + "': " + error.message());
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // The file can shrink between taking its size and reading it, so the text is cut to the bytes
    // actually read.
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

std::string badLinesNotice(const std::string& path, const std::vector<BadCorrectionLine>& bad)
{
    std::string notice = bad.size() == 1
                             ? "A line of " + path + " was skipped:"
                             : std::to_string(bad.size()) + " lines of " + path + " were skipped:";
    for (std::size_t i = 0; i < bad.size() && i < kBadLinesNamed; ++i)
        notice += "\nline " + std::to_string(bad[i].line) + ": " + bad[i].reason;
    // With 8 bad lines, the first 5 are named and the notice ends "and 3 more.".
    if (bad.size() > kBadLinesNamed)
        notice += "\nand " + std::to_string(bad.size() - kBadLinesNamed) + " more.";
    return notice;
}

const Corrections& CorrectionsStore::current()
{
    std::error_code error;
    const auto time = std::filesystem::last_write_time(m_path, error);
    const std::uintmax_t size = error ? 0 : std::filesystem::file_size(m_path, error);
    // An error with the file still present means it is there but unreadable; that case falls
    // through to a read, which reports why.
    const bool missing = error && !std::filesystem::exists(m_path);
    if (missing) {
        m_corrections = Corrections();
        m_readTime.reset();
        return m_corrections;
    }
    // When the time and size match the last reading, the cached corrections are returned without
    // parsing.
    if (!error && m_readTime == time && m_readSize == size) return m_corrections;
    std::vector<BadCorrectionLine> bad;
    try {
        m_corrections = Corrections::read(readWholeFile(m_path).value_or(""), &bad);
        if (!bad.empty()) m_notice = badLinesNotice(m_path, bad);
    } catch (const Failure& failure) {
        m_corrections = Corrections();
        m_notice = std::string("The corrections could not be read: ") + failure.what() + ".";
    }
    // The time and size are kept even after a failed read, so the same broken file is not read and
    // reported again until it changes.
    m_readTime = time;
    m_readSize = size;
    return m_corrections;
}

std::optional<std::string> CorrectionsStore::takeNotice()
{
    if (m_notice.empty()) return std::nullopt;
    return std::exchange(m_notice, std::string());
}

MergedCorrections CorrectionsStore::rewrite(const std::vector<CorrectionEntry>& entries,
                                            OnConflict onConflict)
{
    std::error_code error;
    // The folder comes first, so the lock file and the temporary file beside the target can both
    // be created.
    std::filesystem::create_directories(std::filesystem::path(m_path).parent_path(), error);
    if (error) throw Failure("cannot make the folder of '" + m_path + "': " + error.message());
    const HeldLock lock(m_files, m_path + ".lock");
    // Reading afresh under the lock means corrections another program wrote after current() are
    // merged in, not overwritten.
    MergedCorrections merged = mergeCorrections(readWholeFile(m_path).value_or(""), entries, onConflict);
    // Nothing is written when the merge changes nothing and the file exists. A missing file is
    // written even with no entries, which is how create() makes it.
    if (merged.added + merged.replaced > 0 || !std::filesystem::exists(m_path))
        writeFileAtomically(m_files, m_path, merged.text);
    return merged;
}

void CorrectionsStore::create()
{
    if (!std::filesystem::exists(m_path)) rewrite({}, OnConflict::KeepExisting);
}

void CorrectionsStore::add(const std::string& word, const std::string& split)
{
    rewrite({{word, split}}, OnConflict::Replace);
}

ImportedCorrections CorrectionsStore::import(const std::string& otherPath)
{
    std::vector<BadCorrectionLine> bad;
    const std::optional<std::string> text = readWholeFile(otherPath);
    // A missing file gives no error of its own, so the message for ENOENT describes it.
    if (!text) throw Failure("cannot read '" + otherPath + "': " + std::strerror(ENOENT));
    const MergedCorrections merged = rewrite(correctionEntries(*text, bad), OnConflict::KeepExisting);
    // The unreadable count is the number of lines correctionEntries put in bad.
    return {merged.added, merged.skipped, static_cast<int>(bad.size())};
}

} // namespace kestrova
