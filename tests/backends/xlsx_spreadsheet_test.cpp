// The .xlsx the export builds, read back with a real reader (openpyxl), and the program that opens it.

#include "backends/xlsx/xlsx_spreadsheet.h"
#include "common/failure.h"
#include "io/spreadsheet_export.h"
#include "model/result_list.h"
#include "tests/support/scripted.h"
#include "tests/support/temp_folder.h"

#include <QProcess>

#include <filesystem>
#include <gtest/gtest.h>

namespace kestrova {
namespace {

using namespace kestrova::testing;

class RecordingLauncher final : public ProgramLauncher {
public:
    explicit RecordingLauncher(std::vector<std::string> installed) : m_installed(std::move(installed)) {}
    std::optional<std::string> find(const std::string& program) override
    {
        for (const std::string& name : m_installed) {
            if (name == program) return "/usr/bin/" + program;
        }
        return std::nullopt;
    }
    bool startDetached(const std::string& program, const std::vector<std::string>& arguments) override
    {
        started.push_back(program);
        for (const std::string& argument : arguments) started.push_back(argument);
        return true;
    }
    std::vector<std::string> started;

private:
    std::vector<std::string> m_installed;
};

// Every cell as "row,column:type:value" and every set column width, one a line, as openpyxl reads them.
std::string readBack(const std::string& path)
{
    QProcess python;
    // Debian's own python, the one python3-openpyxl installs for.
    python.start("/usr/bin/python3", {"-c", R"(
import sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).active
for row in ws.iter_rows():
    for c in row:
        if c.value is not None: print(f"{c.row},{c.column}:{c.data_type}:{c.value}")
for letter, d in sorted(ws.column_dimensions.items()):
    print(f"width {letter} {d.width:.1f}")
)",
                                      QString::fromStdString(path)});
    python.waitForFinished(30000);
    return python.readAllStandardOutput().toStdString();
}

struct Row {
    const char* split;
    int count;
    bool checked = true;
};

ResultList resultsOf(std::initializer_list<Row> rows)
{
    ResultList list;
    addResultsColumns(list);
    for (const Row& each : rows) {
        list.append(foundRow(each.split, each.split, each.count));
        list.setChecked(list.count() - 1, each.checked);
    }
    return list;
}

// Exports the list through the spreadsheet; false when a report was shown.
bool exported(const ResultList& list, Spreadsheet& spreadsheet)
{
    ScriptedMessageBox box;
    MessageBoxErrorReporter reporter(box);
    ErrorTrap trap(reporter, commandLocation("PushButton13_Click"));
    CountingEventLoop events;
    exportToSpreadsheet(trap, list, spreadsheet, events);
    return box.shown.empty();
}

TEST(XlsxSpreadsheet, BuildsARealWorkbookAndOpensItInLibreOfficeAsANewDocument)
{
    RecordingLauncher launcher({"soffice", "xdg-open"});
    XlsxSpreadsheet sheet(launcher);
    const ResultList list = resultsOf({{"ba·by", 2}, {"gone", 1, false}, {"=42", 1}});
    EXPECT_TRUE(exported(list, sheet));
    EXPECT_TRUE(exported(list, sheet));

    const std::string first = sheet.folder() + "/Kestrova results 1.xlsx";
    ASSERT_EQ(launcher.started.size(), 8u); // two documents
    EXPECT_EQ(launcher.started[0], "/usr/bin/soffice");
    EXPECT_EQ(launcher.started[1], "--calc");
    EXPECT_EQ(launcher.started[2], "-n");
    EXPECT_EQ(launcher.started[3], first);
    EXPECT_EQ(launcher.started[7], sheet.folder() + "/Kestrova results 2.xlsx");
    // Counts are numbers, so that sums and sorting work; a split is text, even one that reads as a formula.
    // The widths carry the format's padding.
    EXPECT_EQ(readBack(first),
              "1,1:s:Results\n1,2:s:Syllables Count\n2,1:s:ba·by\n2,2:n:2\n4,1:s:=42\n4,2:n:1\n"
              "width A 9.4\nwidth B 18.3\n");
}

TEST(XlsxSpreadsheet, FallsBackToTheDesktopOpenerAndFailsWhenThereIsNone)
{
    RecordingLauncher opener({"xdg-open"});
    EXPECT_EQ(findSpreadsheetProgram(opener)->program, "/usr/bin/xdg-open");
    EXPECT_TRUE(findSpreadsheetProgram(opener)->argumentsBeforeFile.empty());
    RecordingLauncher nothing({});
    XlsxSpreadsheet sheet(nothing);
    EXPECT_THROW(sheet.openWithDesktop("/tmp/x.xlsx"), Failure);
}

TEST(XlsxSpreadsheet, ThePrivateFolderGoesWithTheProgram)
{
    std::string folder;
    {
        RecordingLauncher launcher({"soffice"});
        XlsxSpreadsheet sheet(launcher);
        EXPECT_TRUE(exported(resultsOf({{"x", 1}}), sheet));
        folder = sheet.folder();
        EXPECT_TRUE(std::filesystem::exists(folder + "/Kestrova results 1.xlsx"));
    }
    EXPECT_FALSE(std::filesystem::exists(folder));
}

} // namespace
} // namespace kestrova
