#pragma once
// A spreadsheet application reached the way the export drives it: create the application, add a
// workbook, make it visible, write cells of the active sheet, fit columns, and hand the workbook to
// the user as a new, unsaved document. Every call may throw Failure with the application's message.

#include <memory>
#include <string>

namespace kestrova {

class Worksheet {
public:
    virtual ~Worksheet() = default;
    // Rows and columns from 1; every value is text.
    virtual void setCell(int row, int column, const std::string& text) = 0;
    virtual void autoFitColumn(int column) = 0;
    virtual void autoFitAllColumns() = 0;
};

class Workbook {
public:
    virtual ~Workbook() = default;
    virtual Worksheet& activeSheet() = 0;
};

class SpreadsheetApplication {
public:
    virtual ~SpreadsheetApplication() = default;
    virtual Workbook& addWorkbook() = 0;
    virtual void setVisible(bool visible) = 0;
    // The command has filled the workbook: show it to the user, unsaved.
    virtual void present() = 0;
};

class SpreadsheetAutomation {
public:
    virtual ~SpreadsheetAutomation() = default;
    // A new application object; throws when no spreadsheet program can be started.
    virtual std::unique_ptr<SpreadsheetApplication> createApplication() = 0;
};

} // namespace kestrova
