#pragma once
// Whether a file the program was told of is there.

#include <string>

namespace kestrova {

// True exactly when the path's last-modified time can be read; every failure gives false, silently.
[[nodiscard]] bool fileExists(const std::string& path);

} // namespace kestrova
