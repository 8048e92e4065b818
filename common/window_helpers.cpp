/*
 * Centres a window by halving the spare screen space, and tests whether a file exists by reading
 * its modification time.
 */
#include "common/window_helpers.h"

#include <filesystem>
#include <system_error>

namespace kestrova {

Position centredPosition(int screenWidth, int screenHeight, int windowWidth, int windowHeight)
{
    return {(screenWidth - windowWidth) / 2, (screenHeight - windowHeight) / 2};
}

bool fileExists(const std::string& path)
{
    if (path.empty()) return false;
    std::error_code error;
    (void)std::filesystem::last_write_time(std::filesystem::u8path(path), error);
    return !error;
}

} // namespace kestrova
