#include "io/spreadsheet_export.h"

#include "common/failure.h"
#include "io/cell_yield.h"

namespace kestrova {

std::string withoutEqualsSigns(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c != '=') out += c;
    }
    return out;
}

void exportToSpreadsheet(ErrorTrap& trap, const ListSource& results, SpreadsheetAutomation& automation,
                         EventLoop& events)
{
    if (results.rowCount() == 0) return; // 106: nothing to export, nothing started
    std::unique_ptr<SpreadsheetApplication> application;
    if (!trap.step(108, [&] { application = automation.createApplication(); })) return;
    Workbook* workbook = nullptr;
    if (!trap.step(110, [&] { workbook = &application->addWorkbook(); })) return;
    trap.step(112, [&] { application->setVisible(true); });
    const auto sheet = [&]() -> Worksheet& { return workbook->activeSheet(); };

    CellYield cellYield(&events);
    const auto yield = [&] { cellYield.cell(); };
    const int columns = results.headerCount(); // 114, 116
    for (int k = 1; k <= columns; ++k) {
        trap.step(118, [&] { events.processPendingEvents(); });
        trap.step(k == 1 ? 122 : 126, [&] { sheet().setCell(1, k, std::string(results.headerText(k - 1))); });
        trap.step(130, [&] { sheet().autoFitColumn(k); });
    }

    int target = 2;                      // 134
    const int rows = results.rowCount(); // 136
    for (int r = 1; r <= rows; ++r, ++target) {
        trap.step(138, yield);
        bool checked = false;
        trap.step(140, [&] { checked = results.rowChecked(r - 1); });
        if (!checked) continue;
        for (int k = 1; k <= columns; ++k) {
            trap.step(146, yield);
            const std::string_view cell = results.cellText(r - 1, k - 1);
            if (k == 1) {
                trap.step(150, [&] { sheet().setCell(target, k, std::string(cell)); });
            } else {
                trap.step(154, [&] { sheet().setCell(target, k, withoutEqualsSigns(cell)); });
            }
        }
    }
    trap.step(164, [&] { sheet().autoFitAllColumns(); });
    trap.step(166, [&] { application->present(); });
}

} // namespace kestrova
