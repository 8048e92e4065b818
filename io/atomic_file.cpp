#include "io/atomic_file.h"

#include "common/failure.h"

namespace kestrova {

namespace {

[[noreturn]] void fail(const std::string& path, std::error_code error)
{
    throw Failure("cannot write '" + path + "': " + error.message());
}

void writeAll(FileSystem& files, int handle, std::string_view bytes)
{
    while (!bytes.empty()) {
        std::size_t written = 0;
        if (const std::error_code error = files.write(handle, bytes, written)) throw std::system_error(error);
        if (written == 0) throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
        bytes.remove_prefix(written);
    }
}

} // namespace

void writeFileAtomically(FileSystem& files, const std::string& requested, std::string_view bytes)
{
    // A symbolic link is followed: its target is replaced, and the link stays.
    std::string path;
    const FileSystem::Kind kind = files.kindOf(requested, path);
    if (kind == FileSystem::Kind::Directory) fail(requested, std::make_error_code(std::errc::is_a_directory));
    if (kind == FileSystem::Kind::Other) { // a FIFO or a device cannot be replaced: write through it
        if (const std::error_code error = files.writeThrough(path, bytes)) fail(requested, error);
        return;
    }
    std::string temporary;
    int handle = -1;
    if (const std::error_code error = files.createTemporaryBeside(path, temporary, handle))
        fail(requested, error);

    std::error_code error;
    try {
        writeAll(files, handle, bytes);
        error = files.flush(handle);
    } catch (const std::system_error& failure) {
        error = failure.code();
    }
    const std::error_code closed = files.close(handle);
    if (!error) error = closed;
    if (!error) error = files.rename(temporary, path);
    if (error) {
        files.remove(temporary);
        fail(requested, error);
    }
}

} // namespace kestrova
