/*
 * Drives exportToSpreadsheet against a recording spreadsheet, a scripted message box and a
 * counting event loop, then checks what reached each of them. The Export fixture gives its result
 * list the results columns and appends rows with a chosen check state. run wraps the export in an
 * ErrorTrap whose reporter shows failures in the box, so a failure shows up as a box entry and not
 * as an exception.
 */
#include "io/spreadsheet_export.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

namespace kestrova {
namespace {

using namespace kestrova::testing;

struct Export {
    ResultList list;
    RecordingSpreadsheet sheet;
    ScriptedMessageBox box;
    CountingEventLoop events;

    Export() { addResultsColumns(list); }
    // Appends a found row whose first two fields both take the split text. The new row is always
    // the last one, so its check state is set at index count() - 1.
    void row(const char* split, int count, bool checked)
    {
        list.append(foundRow(split, split, count));
        list.setChecked(list.count() - 1, checked);
    }
    void run()
    {
        MessageBoxErrorReporter reporter(box);
        ErrorTrap trap(reporter, commandLocation("PushButton13_Click"));
        exportToSpreadsheet(trap, list, sheet, events);
    }
};

TEST(SpreadsheetExport, UncheckedRowsLeaveTheirSheetRowEmptyAndCountsAreNumbers)
{
    Export e;
    e.row("=a·b", 2, true);
    e.row("skipped", 2, false);
    e.row("c", 1, true);
    e.run();
    using namespace std::string_literals;
    // The sheet gets a header row and then one row per list entry, with the entry's index kept.
    // The unchecked entry becomes an empty row and is not dropped. Counts are stored as long long
    // values, not as text.
    const std::vector<SheetRow> expected{{"Results"s, "Syllables Count"s}, {"=a·b"s, 2LL}, {}, {"c"s, 1LL}};
    EXPECT_EQ(e.sheet.workbooks, std::vector<std::vector<SheetRow>>{expected});
    EXPECT_EQ(e.sheet.opened, std::vector<std::string>{"/scratch/1.xlsx"});
    EXPECT_TRUE(e.box.shown.empty());
}

TEST(SpreadsheetExport, EmptyListStartsNothing)
{
    Export empty;
    empty.run();
    EXPECT_TRUE(empty.sheet.workbooks.empty());
    EXPECT_TRUE(empty.sheet.opened.empty());
}

TEST(SpreadsheetExport, NoSpreadsheetProgramIsOneReport)
{
    Export e;
    // A hundred checked rows all fail to open, yet the export must still show exactly one box.
    for (int i = 0; i < 100; ++i) e.row("w", 1, true);
    e.sheet.cannotOpen = true;
    e.run();
    ASSERT_EQ(e.box.shown.size(), 1u);
    EXPECT_EQ(e.box.shown[0].text,
              errorReport("No spreadsheet program could be started", "PushButton13_Click", 108));
}

} // namespace
} // namespace kestrova
