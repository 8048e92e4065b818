/*
 * Gathers written text and hands it on once about a megabyte has built up, either to standard
 * output or to an AtomicFile opened at the first flush. Commit sends the rest and puts the file in
 * place. The first failure is kept, and every later flush drops its bytes, so the failure is told
 * only once.
 */
#include "cli/batch_output.h"

#include "common/failure.h"

#include <cerrno>
#include <cstring>
#include <ostream>

namespace kestrova {

namespace {

constexpr std::size_t kFlushBytes = 1 << 20;

// Why standard output took no more: the system's word for the last failed write (a full disk, a closed
// descriptor), read right after it failed.
std::string standardOutputFailure()
{
    // Copied at once, before building the message can overwrite errno; zero gives a plain message.
    const int error = errno;
    return std::string("cannot write standard output: ") + (error ? std::strerror(error) : "write error");
}

} // namespace

BatchOutput::BatchOutput(FileSystem& files, std::optional<std::string> path, std::ostream& standardOutput)
    : m_files(files), m_path(std::move(path)), m_standardOutput(standardOutput)
{
    m_buffer.reserve(kFlushBytes + 4096);
}

void BatchOutput::write(std::string_view text)
{
    m_buffer += text;
    if (m_buffer.size() >= kFlushBytes) flush();
}

void BatchOutput::flush()
{
    if (!m_failure.empty()) {
        m_buffer.clear();
        return;
    }
    try {
        if (!m_path) {
            // Cleared so that a failed write that sets no errno reads as a write error, not as an
            // older error.
            errno = 0;
            m_standardOutput.write(m_buffer.data(), static_cast<std::streamsize>(m_buffer.size()));
            if (!m_standardOutput) m_failure = standardOutputFailure();
        } else {
            if (!m_file) m_file = std::make_unique<AtomicFile>(m_files, *m_path);
            m_file->write(m_buffer);
        }
    } catch (const Failure& failed) {
        m_failure = failed.what();
        // The partly written file is let go, and commit returns false before it can be put in
        // place.
        m_file.reset();
    }
    m_buffer.clear();
}

bool BatchOutput::commit()
{
    try {
        // A run that wrote nothing still opens the file, so the commit replaces it with an empty
        // one.
        if (m_path && !m_file && m_failure.empty()) m_file = std::make_unique<AtomicFile>(m_files, *m_path);
    } catch (const Failure& failed) {
        m_failure = failed.what();
    }
    flush();
    if (!m_failure.empty()) return false;
    if (!m_path) {
        errno = 0;
        m_standardOutput.flush();
        if (!m_standardOutput) m_failure = standardOutputFailure();
        return m_failure.empty();
    }
    try {
        m_file->commit();
    } catch (const Failure& failed) {
        m_failure = failed.what();
    }
    m_file.reset();
    return m_failure.empty();
}

} // namespace kestrova
