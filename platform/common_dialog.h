#pragma once
// The window's one file dialog, shared by the open and save commands: its file name, option flags,
// title and filter are set before each showing, and the chosen files are read back after it.

#include <string>
#include <vector>

namespace kestrova {

// Option flags of the classic dialog.
inline constexpr long kDialogLongNames = 0x200000;
inline constexpr long kDialogExplorer = 0x80000;
inline constexpr long kDialogMultipleSelection = 0x200;
inline constexpr long kDialogReadOnlyTicked = 0x1;

class CommonDialog {
public:
    virtual ~CommonDialog() = default;
    virtual void setFileName(const std::string& name) = 0;
    // The full path of every file chosen, in the order chosen; cancelling leaves them as they were.
    virtual std::vector<std::string> fileNames() const = 0;
    virtual void setFlags(long flags) = 0;
    virtual void setDialogTitle(const std::string& title) = 0;
    // "Name|pattern|Name|pattern|", the first filter selected when the dialog opens.
    virtual void setFilter(const std::string& filter) = 0;
    // The folder the dialog opens in; empty: the platform's choice.
    virtual void setInitialFolder(const std::string& folder) = 0;
    virtual void showOpen() = 0;
    virtual void showSave() = 0;
};

} // namespace kestrova
