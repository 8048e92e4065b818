#pragma once
// The spreadsheet application on Linux: the workbook is built as a real .xlsx (libxlsxwriter) in a
// private temporary folder and opened in the user's spreadsheet program as a new, unsaved document:
// LibreOffice's template mode ("soffice --calc -n FILE") where LibreOffice is installed, otherwise
// the desktop's opener for the file type. Every export leaves a document of its own. A cell whose text is
// a plain decimal integer is written as a number, as the spreadsheet program would read it when typed.

#include "platform/spreadsheet.h"

#include <functional>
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

class XlsxSpreadsheet final : public SpreadsheetAutomation {
public:
    explicit XlsxSpreadsheet(ProgramLauncher& launcher);

    std::unique_ptr<SpreadsheetApplication> createApplication() override;
    const std::string& folder() const { return m_folder.path(); }

private:
    ProgramLauncher& m_launcher;
    PrivateFolder m_folder;
};

// The same workbook, handed over as the bytes of an .xlsx file instead of opened: what the batch front
// end writes with --format xlsx.
class XlsxWorkbookFile final : public SpreadsheetAutomation {
public:
    using Deliver = std::function<void(const std::string& bytes)>;
    explicit XlsxWorkbookFile(Deliver deliver) : m_deliver(std::move(deliver)) {}

    std::unique_ptr<SpreadsheetApplication> createApplication() override;

private:
    Deliver m_deliver;
    PrivateFolder m_folder;
};

} // namespace kestrova
