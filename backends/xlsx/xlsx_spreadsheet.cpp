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
#include <fstream>
#include <functional>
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

// A cell whose whole text is a plain decimal integer becomes a number, as a spreadsheet program turns
// a typed "2" into the number 2; everything else ("1·2", "007x") stays text.
std::optional<double> plainInteger(const std::string& text)
{
    const std::size_t digits = text.size() - (text.starts_with('-') ? 1 : 0);
    if (digits == 0 || digits > 15) return std::nullopt; // beyond 15 digits a number loses its last ones
    for (std::size_t i = text.size() - digits; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    return std::stod(text);
}

class Sheet final : public Worksheet {
public:
    void setCell(int row, int column, const std::string& text) override
    {
        if (row < 1 || column < 1 || row > 1'048'576 || column > 16'384)
            throw Failure("Application-defined error");
        m_cells[{row, column}] = text;
    }
    void autoFitColumn(int column) override
    {
        std::size_t characters = 0;
        for (const auto& [at, text] : m_cells)
            if (at.second == column) characters = std::max(characters, utf8::length(text));
        m_fitted[column] = characters;
    }
    void autoFitAllColumns() override
    {
        m_fitted.clear();
        for (const auto& [at, text] : m_cells) {
            std::size_t& characters = m_fitted[at.second];
            characters = std::max(characters, utf8::length(text));
        }
    }

    void write(lxw_worksheet* sheet) const
    {
        for (const auto& [at, text] : m_cells) {
            if (text.empty()) continue;
            const auto row = static_cast<lxw_row_t>(at.first - 1);
            const auto column = static_cast<lxw_col_t>(at.second - 1);
            if (const std::optional<double> number = plainInteger(text)) {
                worksheet_write_number(sheet, row, column, *number, nullptr);
            } else {
                worksheet_write_string(sheet, row, column, text.c_str(), nullptr);
            }
        }
        for (const auto& [column, characters] : m_fitted) {
            // Column widths are in characters of the default font; a little room keeps text clear of the
            // edge.
            const double width = std::max(1.0, static_cast<double>(characters) * 1.1 + 1.0);
            worksheet_set_column(sheet, static_cast<lxw_col_t>(column - 1),
                                 static_cast<lxw_col_t>(column - 1), width, nullptr);
        }
    }

private:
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

// What becomes of a filled workbook, once it is written to its file.
using Handover = std::function<void(const std::string& path, bool visible)>;

class Application final : public SpreadsheetApplication {
public:
    Application(std::string path, Handover handover)
        : m_path(std::move(path)), m_handover(std::move(handover))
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
        m_handover(m_path, m_visible);
    }

private:
    void writeWorkbook() const
    {
        lxw_workbook* workbook = workbook_new(m_path.c_str());
        if (!workbook) throw Failure("cannot create '" + m_path + "'");
        lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
        m_book->sheet().write(sheet);
        const lxw_error error = workbook_close(workbook);
        if (error != LXW_NO_ERROR) throw Failure("cannot write '" + m_path + "': " + lxw_strerror(error));
    }

    std::string m_path;
    Handover m_handover;
    std::unique_ptr<Book> m_book;
    bool m_visible = false;
};

} // namespace

PrivateFolder::~PrivateFolder()
{
    if (m_path.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::string PrivateFolder::nextWorkbookPath()
{
    if (m_path.empty()) {
        std::string pattern = (QDir::tempPath() + "/kestrova-XXXXXX").toStdString();
        if (!mkdtemp(pattern.data())) throw Failure("cannot make a private folder for the workbook");
        m_path = pattern;
    }
    return m_path + "/Kestrova results " + std::to_string(++m_workbooks) + ".xlsx";
}

XlsxSpreadsheet::XlsxSpreadsheet(ProgramLauncher& launcher) : m_launcher(launcher) {}

std::unique_ptr<SpreadsheetApplication> XlsxSpreadsheet::createApplication()
{
    std::optional<SpreadsheetProgram> program = findSpreadsheetProgram(m_launcher);
    if (!program) {
        throw Failure("No spreadsheet program could be started: install LibreOffice Calc, or a desktop "
                      "program that opens .xlsx files");
    }
    ProgramLauncher& launcher = m_launcher;
    return std::make_unique<Application>(
        m_folder.nextWorkbookPath(), [&launcher, program = *program](const std::string& path, bool visible) {
            if (!visible) return;
            std::vector<std::string> arguments = program.argumentsBeforeFile;
            arguments.push_back(path);
            if (!launcher.startDetached(program.program, arguments))
                throw Failure("cannot start '" + program.program + "'");
        });
}

std::unique_ptr<SpreadsheetApplication> XlsxWorkbookFile::createApplication()
{
    return std::make_unique<Application>(m_folder.nextWorkbookPath(), [this](const std::string& path, bool) {
        std::ifstream in(path, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        if (!in.good() && !in.eof()) throw Failure("cannot read back '" + path + "'");
        std::filesystem::remove(path);
        m_deliver(bytes);
    });
}

} // namespace kestrova
