#pragma once
// Writing a whole file so that a failure never leaves it half-written: the bytes go to a temporary
// file beside the target, which is flushed to disk and then renamed over the target. On any failure, or
// when the writer goes without committing, the temporary file is removed and an existing target keeps
// its old content. A symbolic link's target is replaced; a FIFO or a device, which cannot be replaced,
// is written through.

#include "platform/file_system.h"

#include <string>
#include <string_view>

namespace kestrova {

// A file written a piece at a time and put in place at once by commit(). Every failure throws
// Failure("cannot write 'PATH': REASON").
class AtomicFile {
public:
    AtomicFile(FileSystem& files, std::string path);
    ~AtomicFile(); // without a commit, the temporary file goes and the target stays as it was
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    void write(std::string_view bytes);
    void commit();

private:
    [[noreturn]] void fail(std::error_code error);
    void abandon();

    FileSystem& m_files;
    std::string m_requested;
    std::string m_target;    // the file the path names, links followed
    std::string m_temporary; // empty when written through
    int m_handle = -1;
    bool m_done = false;
};

void writeFileAtomically(FileSystem& files, const std::string& path, std::string_view bytes);

} // namespace kestrova
