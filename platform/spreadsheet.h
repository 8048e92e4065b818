#pragma once
// Results handed to a spreadsheet: write them as a workbook of one sheet, and open a workbook in the
// desktop's spreadsheet program as a new, unsaved document. Every call may throw Failure with a message
// a user can read.

#include <string>
#include <variant>
#include <vector>

namespace kestrova {

// Text, or a whole number the spreadsheet keeps as a number.
using SheetCell = std::variant<std::string, long long>;
// One sheet row; an empty row leaves its sheet row empty.
using SheetRow = std::vector<SheetCell>;

class Spreadsheet {
public:
    virtual ~Spreadsheet() = default;
    // Writes the rows, the first at the top, into a new workbook at `path`, the columns fitted to their text.
    virtual void writeWorkbook(const std::vector<SheetRow>& rows, const std::string& path) = 0;
    // Where a workbook that is only handed to the user goes: a private folder that goes with the program.
    virtual std::string scratchWorkbookPath() = 0;
    // Opens the workbook as a new, unsaved document, without waiting for the spreadsheet program.
    virtual void openWithDesktop(const std::string& path) = 0;
};

} // namespace kestrova
