#include "backends/xlsx/xlsx_spreadsheet.h"

#include "common/failure.h"
#include "common/utf8.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

#include <xlsxwriter.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>

namespace kestrova {

std::optional<std::string> QtProgramLauncher::find(const std::string& program)
{
    const QString path = QStandardPaths::findExecutable(QString::fromStdString(program));
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}

bool QtProgramLauncher::startDetached(const std::string& program, const std::vector<std::string>& arguments)
{
    QStringList list;
    for (const std::string& argument : arguments) list << QString::fromStdString(argument);
    return QProcess::startDetached(QString::fromStdString(program), list);
}

std::optional<SpreadsheetProgram> findSpreadsheetProgram(ProgramLauncher& launcher)
{
    for (const char* office : {"soffice", "libreoffice"}) {
        if (auto path = launcher.find(office)) return SpreadsheetProgram{*path, {"--calc", "-n"}};
    }
    if (auto opener = launcher.find("xdg-open")) return SpreadsheetProgram{*opener, {}};
    return std::nullopt;
}

namespace {

class Sheet final : public Worksheet {
public:
    void setCell(int row, int column, const std::string& text) override { put(row, column, text); }
    void autoFitColumn(int column) override { m_fitted[column] = longest(column); }
    void autoFitAllColumns() override
    {
        for (const auto& [at, text] : m_cells) m_fitted[at.second] = longest(at.second);
    }

    void write(lxw_worksheet* sheet) const
    {
        for (const auto& [at, text] : m_cells) {
            if (text.empty()) continue;
            worksheet_write_string(sheet, static_cast<lxw_row_t>(at.first - 1),
                                   static_cast<lxw_col_t>(at.second - 1), text.c_str(), nullptr);
        }
        for (const auto& [column, characters] : m_fitted) {
            // Column widths are in characters of the default font; a little room keeps text clear of the
            // edge.
            const double width = std::max(1.0, characters * 1.1 + 1.0);
            worksheet_set_column(sheet, static_cast<lxw_col_t>(column - 1),
                                 static_cast<lxw_col_t>(column - 1), width, nullptr);
        }
    }

private:
    void put(int row, int column, const std::string& text)
    {
        if (row < 1 || column < 1 || row > 1'048'576 || column > 16'384)
            throw Failure("Application-defined error");
        m_cells[{row, column}] = text;
    }
    std::size_t longest(int column) const
    {
        std::size_t characters = 0;
        for (const auto& [at, text] : m_cells) {
            if (at.second == column) characters = std::max(characters, utf8::length(text));
        }
        return characters;
    }

    std::map<std::pair<int, int>, std::string> m_cells;
    std::map<int, std::size_t> m_fitted;
};

class Book final : public Workbook {
public:
    Worksheet& activeSheet() override { return m_sheet; }
    const Sheet& sheet() const { return m_sheet; }

private:
    Sheet m_sheet;
};

class Application final : public SpreadsheetApplication {
public:
    Application(ProgramLauncher& launcher, SpreadsheetProgram program, std::string path)
        : m_launcher(launcher), m_program(std::move(program)), m_path(std::move(path))
    {
    }

    Workbook& addWorkbook() override
    {
        m_book = std::make_unique<Book>();
        return *m_book;
    }
    void setVisible(bool visible) override { m_visible = visible; }

    void present() override
    {
        if (!m_book) throw Failure("Object variable not set");
        writeWorkbook();
        if (!m_visible) return;
        std::vector<std::string> arguments = m_program.argumentsBeforeFile;
        arguments.push_back(m_path);
        if (!m_launcher.startDetached(m_program.program, arguments)) {
            throw Failure("cannot start '" + m_program.program + "'");
        }
    }

private:
    void writeWorkbook() const
    {
        lxw_workbook* workbook = workbook_new(m_path.c_str());
        if (!workbook) throw Failure("cannot create '" + m_path + "'");
        lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
        m_book->sheet().write(sheet);
        const lxw_error error = workbook_close(workbook);
        if (error != LXW_NO_ERROR) {
            throw Failure("cannot write '" + m_path + "': " + lxw_strerror(error));
        }
    }

    ProgramLauncher& m_launcher;
    SpreadsheetProgram m_program;
    std::string m_path;
    std::unique_ptr<Book> m_book;
    bool m_visible = false;
};

} // namespace

XlsxSpreadsheet::XlsxSpreadsheet(ProgramLauncher& launcher) : m_launcher(launcher) {}

XlsxSpreadsheet::~XlsxSpreadsheet()
{
    if (m_folder.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

std::string XlsxSpreadsheet::nextWorkbookPath()
{
    if (m_folder.empty()) {
        std::string pattern = (QDir::tempPath() + "/kestrova-XXXXXX").toStdString();
        if (!mkdtemp(pattern.data())) throw Failure("cannot make a private folder for the workbook");
        m_folder = pattern;
    }
    return m_folder + "/Kestrova results " + std::to_string(++m_workbooks) + ".xlsx";
}

std::unique_ptr<SpreadsheetApplication> XlsxSpreadsheet::createApplication()
{
    std::optional<SpreadsheetProgram> program = findSpreadsheetProgram(m_launcher);
    if (!program) {
        throw Failure("No spreadsheet program could be started: install LibreOffice Calc, or a desktop "
                      "program that opens .xlsx files");
    }
    return std::make_unique<Application>(m_launcher, std::move(*program), nextWorkbookPath());
}

} // namespace kestrova
