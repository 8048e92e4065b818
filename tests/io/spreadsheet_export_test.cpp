#include "io/spreadsheet_export.h"
#include "model/row_list.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

namespace kestrova {
namespace {

using namespace kestrova::testing;

struct Export {
    RowList list;
    RecordingSpreadsheet sheet;
    ScriptedMessageBox box;
    CountingEventLoop events;

    Export()
    {
        list.addColumn("Results");
        list.addColumn("Syllables Count");
    }
    void row(const char* text, const char* count, bool checked)
    {
        const int r = list.append(text);
        list.setSubItem(r, 1, count);
        list.setChecked(r, checked);
    }
    void run()
    {
        MessageBoxErrorReporter reporter(box);
        ErrorTrap trap(reporter, commandLocation("PushButton13_Click"));
        exportToSpreadsheet(trap, list, sheet, events);
    }
};

TEST(SpreadsheetExport, CallsComeInOrderAndUncheckedRowsLeaveTheirSheetRowEmpty)
{
    Export e;
    e.row("a=b", "1", true);
    e.row("skipped", "2", false);
    e.row("c", "=3=", true);
    e.run();
    EXPECT_EQ(e.sheet.calls,
              (std::vector<std::string>{"create", "Workbooks.Add", "Visible=true", "cells(1,1)=Results",
                                        "Columns(1).AutoFit", "cells(1,2)=Syllables Count",
                                        "Columns(2).AutoFit", "cells(2,1)=a=b", "cells(2,2)=1",
                                        "cells(4,1)=c", "cells(4,2)=3", "Columns.AutoFit", "present"}));
    EXPECT_TRUE(e.box.shown.empty());
}

TEST(SpreadsheetExport, EmptyListStartsNothingAndNoCheckedRowGivesTheHeaderOnly)
{
    Export empty;
    empty.run();
    EXPECT_TRUE(empty.sheet.calls.empty());
    Export none;
    none.row("x", "=", false);
    none.run();
    EXPECT_EQ(none.sheet.calls.size(), 9u);
    EXPECT_EQ(none.sheet.calls[7], "Columns.AutoFit");
}

TEST(SpreadsheetExport, NoSpreadsheetProgramIsOneReportNotOnePerCell)
{
    Export e;
    for (int i = 0; i < 100; ++i) e.row("w", "1", true);
    e.sheet.cannotStart = true;
    e.run();
    ASSERT_EQ(e.box.shown.size(), 1u);
    EXPECT_EQ(e.box.shown[0].text,
              errorReport("No spreadsheet program could be started", "PushButton13_Click", 108));
}

TEST(SpreadsheetExport, EqualsSignsGoFromEveryOccurrence)
{
    EXPECT_EQ(withoutEqualsSigns("a=b"), "ab");
    EXPECT_EQ(withoutEqualsSigns("==="), "");
    EXPECT_EQ(withoutEqualsSigns("=1=2="), "12");
}

} // namespace
} // namespace kestrova
