#pragma once
// The spreadsheet on Linux: the workbook is a real .xlsx (libxlsxwriter), opened in the user's
// spreadsheet program as a new, unsaved document: LibreOffice's template mode ("soffice --calc -n FILE")
// where LibreOffice is installed, otherwise the desktop's opener for the file type. Every export leaves
// a document of its own.

#include "platform/spreadsheet.h"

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

// A folder of the user's own in the temporary folder, made for the first workbook and removed with all
// the workbooks in it when this goes.
class PrivateFolder {
public:
    PrivateFolder() = default;
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    std::string nextWorkbookPath();
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
    int m_workbooks = 0;
};

class XlsxSpreadsheet final : public Spreadsheet {
public:
    explicit XlsxSpreadsheet(ProgramLauncher& launcher) : m_launcher(launcher) {}

    void writeWorkbook(const std::vector<SheetRow>& rows, const std::string& path) override;
    std::string scratchWorkbookPath() override { return m_folder.nextWorkbookPath(); }
    void openWithDesktop(const std::string& path) override;
    const std::string& folder() const { return m_folder.path(); }

private:
    ProgramLauncher& m_launcher;
    PrivateFolder m_folder;
};

} // namespace kestrova
