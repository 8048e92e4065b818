#pragma once
// The results handed to a spreadsheet application as a new, unsaved workbook: the column headers in
// row 1, list row r in sheet row r + 1 (an unchecked row leaves its sheet row empty), "=" removed from
// the second column on, every value text, the columns fitted.

#include "common/error_report.h"
#include "platform/event_loop.h"
#include "platform/list_source.h"
#include "platform/spreadsheet.h"

namespace kestrova {

// The body of "Save Results As Excel File", each statement under the trap. When no spreadsheet
// application can be started there is one report and the export ends.
void exportToSpreadsheet(ErrorTrap& trap, const ListSource& results, SpreadsheetAutomation& automation,
                         EventLoop& events);

// A value of the second column on: every "=" removed.
std::string withoutEqualsSigns(std::string_view text);

} // namespace kestrova
