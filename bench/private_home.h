#pragma once
// A home of its own for the program a benchmark runs: settings, saved lookups and corrections in a fresh
// folder, so that neither the user's files nor an earlier run change what is measured; and the offscreen
// platform unless another is set.

#include <cstdlib>
#include <string>

namespace kestrova {

// The folder; empty when it could not be made.
inline std::string usePrivateHome(const std::string& name)
{
    std::string folder = "/tmp/kestrova-" + name + "-XXXXXX";
    if (!mkdtemp(folder.data())) return {};
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
        setenv(variable, folder.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return folder;
}

} // namespace kestrova
