/*
 * Turns a result list into sheet rows and hands them to the spreadsheet in three trapped steps:
 * the rows are built, then written to a scratch workbook, then opened. Any step that fails ends
 * the export before the steps after it.
 */
#include "io/spreadsheet_export.h"

#include "common/failure.h"
#include "io/cell_yield.h"

namespace kestrova {

std::vector<SheetRow> sheetRows(const ResultList& results, EventLoop* events)
{
    if (results.count() > kMostSheetResults) throw Failure(kTooManyForASheet);
    CellYield yield(events);
    std::vector<SheetRow> rows;
    // One row per result plus the header row, so emplace_back never reallocates while `headers` or
    // `row` refers into the vector.
    rows.reserve(static_cast<std::size_t>(results.count()) + 1);
    SheetRow& headers = rows.emplace_back();
    for (int column = 0; column < results.columnCount(); ++column)
        headers.emplace_back(std::string(results.columnText(column)));
    for (int index = 0; index < results.count(); ++index) {
        yield.cell();
        // Added before the checked test so an unchecked result still takes an empty row, which
        // keeps list row r at sheet row r + 1.
        SheetRow& row = rows.emplace_back();
        if (!results.checked(index)) continue;
        const ResultRow& result = results.row(index);
        row.emplace_back(result.text());
        row.emplace_back(static_cast<long long>(result.syllables.count));
    }
    return rows;
}

void exportToSpreadsheet(ErrorTrap& trap, const ResultList& results, Spreadsheet& spreadsheet,
                         EventLoop& events)
{
    if (results.count() == 0) return; // 106: nothing to export, nothing started
    std::vector<SheetRow> rows;
    if (!trap.step(150, [&] { rows = sheetRows(results, &events); })) return;
    std::string path;
    if (!trap.step(166, [&] {
            path = spreadsheet.scratchWorkbookPath();
            spreadsheet.writeWorkbook(rows, path);
        }))
        return;
    trap.step(108, [&] { spreadsheet.openWithDesktop(path); });
}

} // namespace kestrova
