/*
 * Builds the user's cache and data folders from the XDG variables and the home folder, each ending
 * in the organization and application names.
 */
#include "common/user_folders.h"

#include "common/application_name.h"

#include <cstdlib>

namespace kestrova {

namespace {

std::string baseFolder(const char* variable, const char* home, const char* fallback)
{
    // Only an absolute value is used; an unset or relative one falls back under home, and with no
    // home the result starts at the root, e.g. "/.cache".
    if (variable && variable[0] == '/') return variable;
    return std::string(home ? home : "") + fallback;
}

std::string ours(std::string base)
{
    return base + "/" + std::string(kOrganizationName) + "/" + std::string(kApplicationTitle);
}

} // namespace

UserFolders userFolders(const char* cacheHome, const char* dataHome, const char* home)
{
    return {ours(baseFolder(cacheHome, home, "/.cache")), ours(baseFolder(dataHome, home, "/.local/share"))};
}

UserFolders userFoldersFromEnvironment()
{
    return userFolders(std::getenv("XDG_CACHE_HOME"), std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

} // namespace kestrova
