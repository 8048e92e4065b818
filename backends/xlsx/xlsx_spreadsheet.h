#pragma once
// The spreadsheet application on Linux: the workbook is built as a real .xlsx (libxlsxwriter) in a
// private temporary folder and opened in the user's spreadsheet program as a new, unsaved document:
// LibreOffice's template mode ("soffice --calc -n FILE") where LibreOffice is installed, otherwise
// the desktop's opener for the file type. Every export leaves a document of its own.

#include "platform/spreadsheet.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kestrova {

// Finding and starting the spreadsheet program, so that a test can see what would be started.
class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;
    virtual std::optional<std::string> find(const std::string& program) = 0; // full path, or nothing
    virtual bool startDetached(const std::string& program, const std::vector<std::string>& arguments) = 0;
};

class QtProgramLauncher final : public ProgramLauncher {
public:
    std::optional<std::string> find(const std::string& program) override;
    bool startDetached(const std::string& program, const std::vector<std::string>& arguments) override;
};

struct SpreadsheetProgram {
    std::string program;
    std::vector<std::string> argumentsBeforeFile;
};

// LibreOffice where it is installed, else the desktop opener; nothing when neither is there.
std::optional<SpreadsheetProgram> findSpreadsheetProgram(ProgramLauncher& launcher);

class XlsxSpreadsheet final : public SpreadsheetAutomation {
public:
    explicit XlsxSpreadsheet(ProgramLauncher& launcher);
    ~XlsxSpreadsheet() override; // removes the private folder and the workbooks in it
    XlsxSpreadsheet(const XlsxSpreadsheet&) = delete;
    XlsxSpreadsheet& operator=(const XlsxSpreadsheet&) = delete;

    std::unique_ptr<SpreadsheetApplication> createApplication() override;
    const std::string& folder() const { return m_folder; }

private:
    std::string nextWorkbookPath();

    ProgramLauncher& m_launcher;
    std::string m_folder;
    int m_workbooks = 0;
};

} // namespace kestrova
