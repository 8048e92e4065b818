#pragma once
// The results handed to a spreadsheet program as a new, unsaved workbook: the column headers in row 1,
// list row r in sheet row r + 1 (an unchecked row leaves its sheet row empty), the split as text (a
// leading "=" is text too, never a formula), the count as a number, the columns fitted.

#include "common/error_report.h"
#include "model/result_list.h"
#include "platform/event_loop.h"
#include "platform/spreadsheet.h"

namespace kestrova {

// A sheet holds 1,048,576 rows, the first the headers.
inline constexpr int kMostSheetResults = 1'048'575;
inline constexpr const char* kTooManyForASheet = "more than 1,048,575 words do not fit one sheet";

// The sheet's rows; the event loop runs now and then, so a long list keeps the window responsive. Throws
// Failure(kTooManyForASheet) for a list too long for one sheet.
std::vector<SheetRow> sheetRows(const ResultList& results, EventLoop* events);

// The body of "Save Results As Excel File", each statement under the trap: the rows are taken (150), the
// workbook is written (166) and opened (108); each failure is one report, and an empty list starts
// nothing.
void exportToSpreadsheet(ErrorTrap& trap, const ResultList& results, Spreadsheet& spreadsheet,
                         EventLoop& events);

} // namespace kestrova
