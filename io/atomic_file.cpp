/*
 * Writes a file through FileSystem so it is replaced whole or not at all. The constructor opens a
 * temporary file beside the target, or the target itself when its kind is Other, and write()
 * appends to it. commit() flushes, closes and renames the temporary file over the target. Every
 * failure goes through fail(), which abandons and throws, and the destructor abandons when no
 * commit finished.
 */
#include "io/atomic_file.h"

#include "common/failure.h"

namespace kestrova {

AtomicFile::AtomicFile(FileSystem& files, std::string path) : m_files(files), m_requested(std::move(path))
{
    // A symbolic link is followed: its target is replaced, and the link stays.
    std::string target;
    const FileSystem::Kind kind = m_files.kindOf(m_requested, target);
    m_target = target;
    if (kind == FileSystem::Kind::Directory) fail(std::make_error_code(std::errc::is_a_directory));
    const std::error_code error = kind == FileSystem::Kind::Other
                                      ? m_files.openExisting(target, m_handle)
                                      : m_files.createTemporaryBeside(target, m_temporary, m_handle);
    if (error) {
        m_temporary.clear(); // there is none to remove
        fail(error);
    }
}

AtomicFile::~AtomicFile()
{
    if (!m_done) abandon();
}

void AtomicFile::abandon()
{
    // m_done is set first, so after fail() throws from write or commit the destructor does not
    // close or remove a second time.
    m_done = true;
    if (m_handle >= 0) (void)m_files.close(m_handle);
    m_handle = -1;
    if (!m_temporary.empty()) m_files.remove(m_temporary);
}

void AtomicFile::fail(std::error_code error)
{
    abandon();
    throw Failure("cannot write '" + m_requested + "': " + error.message());
}

void AtomicFile::write(std::string_view bytes)
{
    while (!bytes.empty()) {
        std::size_t written = 0;
        if (const std::error_code error = m_files.write(m_handle, bytes, written)) fail(error);
        // A write that reports success but moves no byte would loop forever, so it is taken as a
        // full disk.
        if (written == 0) fail(std::make_error_code(std::errc::no_space_on_device));
        bytes.remove_prefix(written);
    }
}

void AtomicFile::commit()
{
    if (m_temporary.empty()) { // written through
        const std::error_code closed = m_files.close(m_handle);
        m_handle = -1;
        if (closed) fail(closed);
        m_done = true;
        return;
    }
    // The flush and close come before the rename, so the target never names a file whose bytes are
    // still unwritten.
    if (const std::error_code error = m_files.flush(m_handle)) fail(error);
    const std::error_code closed = m_files.close(m_handle);
    m_handle = -1;
    if (closed) fail(closed);
    if (const std::error_code error = m_files.rename(m_temporary, m_target)) fail(error);
    m_done = true;
}

void writeFileAtomically(FileSystem& files, const std::string& path, std::string_view bytes)
{
    AtomicFile file(files, path);
    file.write(bytes);
    file.commit();
}

} // namespace kestrova
