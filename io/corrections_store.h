#pragma once
// The user's corrections file, read when its corrections are needed and again whenever it changed, and
// written atomically under a lock after reading it again, so that two programs correcting at once both
// keep their corrections. A missing file is no corrections.

#include "model/corrections.h"
#include "platform/file_system.h"

#include <filesystem>
#include <optional>
#include <string>

namespace kestrova {

struct ImportedCorrections {
    int added = 0;
    int skipped = 0;    // the user's own differ: kept
    int unreadable = 0; // lines of the other file that do not parse
};

class CorrectionsStore {
public:
    CorrectionsStore(FileSystem& files, std::string path) : m_files(files), m_path(std::move(path)) {}

    const std::string& path() const { return m_path; }
    // The corrections the file holds now. Its bad lines, or why it cannot be read, wait in takeNotice().
    const Corrections& current();
    // What the last reading found wrong, once.
    std::optional<std::string> takeNotice();
    // Keeps a correction ("word", "split" as the user writes it), replacing the word's earlier one.
    // Throws Failure with a sentence when the file cannot be written; it is then left as it was.
    void add(const std::string& word, const std::string& split);
    // Makes the file, with a few lines that explain it, when it is missing.
    void create();
    // Merges the corrections of another file; where one differs from the user's own, the user's stays.
    ImportedCorrections import(const std::string& otherPath);

private:
    MergedCorrections rewrite(const std::vector<CorrectionEntry>& entries, OnConflict onConflict);

    FileSystem& m_files;
    std::string m_path;
    Corrections m_corrections;
    std::optional<std::filesystem::file_time_type> m_readTime; // of the version read; nothing: none read
    std::uintmax_t m_readSize = 0;
    std::string m_notice;
};

// A file's whole text; throws Failure("cannot read 'PATH': REASON"). Missing: nothing.
std::optional<std::string> readWholeFile(const std::string& path);

// The bad lines of a file in one message: "PATH, line 3: it has no tab…", a few of them and how many more.
std::string badLinesNotice(const std::string& path, const std::vector<BadCorrectionLine>& bad);

} // namespace kestrova
