#pragma once
// Writing a whole file so that a failure never leaves it half-written: the bytes go to a temporary
// file beside the target, which is flushed to disk and then renamed over the target. On any failure
// the temporary file is removed and an existing target keeps its old content. A symbolic link's target is
// replaced; a FIFO or a device, which cannot be replaced, is written through.

#include "platform/file_system.h"

#include <string>
#include <string_view>

namespace kestrova {

// Throws Failure("cannot write 'PATH': REASON").
void writeFileAtomically(FileSystem& files, const std::string& path, std::string_view bytes);

} // namespace kestrova
