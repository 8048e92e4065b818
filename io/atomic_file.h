#pragma once
// Writing a whole file so that a failure never leaves it half-written: the bytes go to a temporary
// file beside the target, which is flushed to disk and then renamed over the target. On any failure
// the temporary file is removed and an existing target keeps its old content.

#include <string>
#include <string_view>

namespace kestrova {

// The calls the write makes, so that a test can make any of them fail.
class FileSystemCalls {
public:
    virtual ~FileSystemCalls() = default;
    virtual int createTemporary(std::string& pathTemplate); // mkstemp; returns a descriptor or -1
    virtual long write(int descriptor, const char* bytes, std::size_t size);
    virtual int flush(int descriptor);
    virtual int close(int descriptor);
    virtual int rename(const std::string& from, const std::string& to);
};

// Throws Failure("cannot write 'PATH': REASON").
void writeFileAtomically(const std::string& path, std::string_view bytes);
void writeFileAtomically(const std::string& path, std::string_view bytes, FileSystemCalls& calls);

} // namespace kestrova
