/*
 * Writes result rows into a .xlsx workbook with libxlsxwriter and opens it in a spreadsheet
 * program found on the search path. writeWorkbook checks the sheet's size before any file exists,
 * then writeCells fills one worksheet and sizes each column to its widest cell. PrivateFolder
 * hands out the workbook paths, making its temporary folder only on the first request.
 * openWithDesktop picks the program through a ProgramLauncher, so the choice can be checked
 * without starting anything.
 */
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
#include <variant>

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
    // soffice is tried before libreoffice, and either one gets --calc -n ahead of the file;
    // xdg-open comes last and gets the file alone.
    for (const char* office : {"soffice", "libreoffice"}) {
        if (auto path = launcher.find(office)) return SpreadsheetProgram{*path, {"--calc", "-n"}};
    }
    if (auto opener = launcher.find("xdg-open")) return SpreadsheetProgram{*opener, {}};
    return std::nullopt;
}

namespace {

constexpr std::size_t kMostRows = 1'048'576;
constexpr std::size_t kMostColumns = 16'384;

// Column widths are in characters of the default font; a little room keeps text clear of the edge.
double fittedWidth(std::size_t characters)
{
    // Ten characters give 10 × 1.1 + 1 = 12.0; a column with no written cell gets 1.0.
    return std::max(1.0, static_cast<double>(characters) * 1.1 + 1.0);
}

void writeCells(lxw_worksheet* sheet, const std::vector<SheetRow>& rows)
{
    std::vector<std::size_t> widths;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const SheetRow& row = rows[r];
        // Rows may differ in length, so the width list grows to the longest row seen so far, with
        // new columns starting at zero.
        if (row.size() > widths.size()) widths.resize(row.size(), 0);
        for (std::size_t c = 0; c < row.size(); ++c) {
            const auto at = static_cast<lxw_row_t>(r);
            const auto column = static_cast<lxw_col_t>(c);
            if (const auto* number = std::get_if<long long>(&row[c])) {
                worksheet_write_number(sheet, at, column, static_cast<double>(*number), nullptr);
                // A number's width is the count of its decimal characters, minus sign included.
                widths[c] = std::max(widths[c], std::to_string(*number).size());
            } else if (const std::string& text = std::get<std::string>(row[c]); !text.empty()) {
                worksheet_write_string(sheet, at, column, text.c_str(), nullptr);
                widths[c] = std::max(widths[c], utf8::length(text));
            }
        }
    }
    for (std::size_t c = 0; c < widths.size(); ++c)
        worksheet_set_column(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                             fittedWidth(widths[c]), nullptr);
}

} // namespace

void XlsxSpreadsheet::writeWorkbook(const std::vector<SheetRow>& rows, const std::string& path)
{
    // Both limits are checked before workbook_new, so an oversized sheet leaves no file behind.
    if (rows.size() > kMostRows) throw Failure("Application-defined error");
    for (const SheetRow& row : rows)
        if (row.size() > kMostColumns) throw Failure("Application-defined error");
    lxw_workbook* workbook = workbook_new(path.c_str());
    if (!workbook) throw Failure("cannot create '" + path + "'");
    writeCells(workbook_add_worksheet(workbook, nullptr), rows);
    // The file is only written out at workbook_close, so write errors surface here, with
    // libxlsxwriter's own reason.
    const lxw_error error = workbook_close(workbook);
    if (error != LXW_NO_ERROR) throw Failure("cannot write '" + path + "': " + lxw_strerror(error));
}

void XlsxSpreadsheet::openWithDesktop(const std::string& path)
{
    const std::optional<SpreadsheetProgram> program = findSpreadsheetProgram(m_launcher);
    if (!program) {
        throw Failure("No spreadsheet program could be started: install LibreOffice Calc, or a desktop "
                      "program that opens .xlsx files");
    }
    std::vector<std::string> arguments = program->argumentsBeforeFile;
    arguments.push_back(path);
    if (!m_launcher.startDetached(program->program, arguments))
        throw Failure("cannot start '" + program->program + "'");
}

PrivateFolder::~PrivateFolder()
{
    // No folder was made if no path was ever asked for; removal errors are ignored so the
    // destructor never throws.
    if (m_path.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::string PrivateFolder::nextWorkbookPath()
{
    if (m_path.empty()) {
        // mkdtemp replaces the six X's in place and creates the folder, which is why the pattern
        // must be a writable string.
        std::string pattern = (QDir::tempPath() + "/kestrova-XXXXXX").toStdString();
        if (!mkdtemp(pattern.data())) throw Failure("cannot make a private folder for the workbook");
        m_path = pattern;
    }
    // The second call gives "<folder>/Kestrova results 2.xlsx"; numbering starts at 1 and never
    // repeats within one folder.
    return m_path + "/Kestrova results " + std::to_string(++m_workbooks) + ".xlsx";
}

} // namespace kestrova
