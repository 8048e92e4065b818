#pragma once
// Where kestrova-split writes: standard output, or the output file, replaced whole when the run commits
// it and left as it was otherwise. The text is passed on a large piece at a time, so that the output of a
// long run never sits in memory whole. A failure to write is kept and told once, at the end.

#include "io/atomic_file.h"
#include "platform/file_system.h"

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kestrova {

class BatchOutput {
public:
    BatchOutput(FileSystem& files, std::optional<std::string> path, std::ostream& standardOutput);

    void write(std::string_view text);
    // Puts everything written in place; false (with `failure` set) when it could not be written.
    [[nodiscard]] bool commit();
    // Leaves the output file as it was.
    void discard() { m_file.reset(); }
    const std::string& failure() const { return m_failure; }

private:
    void flush();

    FileSystem& m_files;
    std::optional<std::string> m_path;
    std::ostream& m_standardOutput;
    std::unique_ptr<AtomicFile> m_file; // opened with the first bytes
    std::string m_buffer;
    std::string m_failure;
};

} // namespace kestrova
