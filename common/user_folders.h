#pragma once
// The user's own folders for Kestrova's files, the same for the window and the batch front end, as the XDG
// base directories name them: an unset or relative variable means the default under the home folder.

#include <string>

namespace kestrova {

struct UserFolders {
    std::string cache; // $XDG_CACHE_HOME/Orvanta/Kestrova, ~/.cache/Orvanta/Kestrova when unset
    std::string data;  // $XDG_DATA_HOME/Orvanta/Kestrova, ~/.local/share/Orvanta/Kestrova when unset
};

// From the variables' values (null when unset) and the home folder's.
UserFolders userFolders(const char* cacheHome, const char* dataHome, const char* home);

// The saved lookups of both programs: lookups.sqlite in the cache folder.
inline std::string savedLookupsPath(const UserFolders& folders)
{
    return folders.cache + "/lookups.sqlite";
}

// The user's corrections, for both programs: corrections.tsv in the data folder.
inline std::string correctionsPath(const UserFolders& folders)
{
    return folders.data + "/corrections.tsv";
}

// From the process's environment: what main() passes on.
UserFolders userFoldersFromEnvironment();

} // namespace kestrova
