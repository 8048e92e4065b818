/*
 * Tests whether a path names something by reading its modification time, with the path taken as
 * UTF-8.
 */
#include "io/file_exists.h"

#include <filesystem>
#include <system_error>

namespace kestrova {

bool fileExists(const std::string& path)
{
    if (path.empty()) return false;
    std::error_code error;
    (void)std::filesystem::last_write_time(std::filesystem::u8path(path), error);
    return !error;
}

} // namespace kestrova
