#pragma once
// The two file dialogs of the window: choosing word files to load, and choosing where the results are
// saved as text. Both open in the folder the user last chose a file in.

#include <optional>
#include <string>
#include <vector>

namespace kestrova {

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The full path of every file chosen, in the order chosen; none when the user cancels.
    virtual std::vector<std::string> openWordFiles(const std::string& lastFolder) = 0;
    // The file to save the results in; nothing when the user cancels. Replacing an existing file has
    // been confirmed.
    virtual std::optional<std::string> saveResultsPath(const std::string& lastFolder) = 0;
};

} // namespace kestrova
