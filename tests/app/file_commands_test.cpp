#include "app/window_commands.h"
#include "tests/support/scripted_form.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace kestrova {
namespace {

using namespace kestrova::testing;

struct Harness : ScriptedForm {
    Harness()
    {
        form.startUp();
        journal.clear();
    }
    std::vector<std::string> words()
    {
        std::vector<std::string> out;
        for (int row = 1; row <= form.wordList().count(); ++row) out.emplace_back(form.wordList().text(row));
        return out;
    }
    void result(const char* text, const char* count, bool checked = true)
    {
        const int row = form.resultList().append(text);
        form.resultList().setSubItem(row, 1, count);
        form.resultList().setChecked(row, checked);
    }
};

TEST(FileCommands, CancellingTheOpenDialogChangesNothingNotEvenThePointer)
{
    Harness h;
    h.dialog.answers = {std::nullopt};
    h.form.loadWordFiles();
    EXPECT_TRUE(h.words().empty());
    EXPECT_TRUE(h.journal.empty());
    EXPECT_EQ(h.dialog.title, "Load List(s) - Hold Ctrl to select multiple list files");
    EXPECT_EQ(h.dialog.filter, "Text Files (*.txt)|*.txt|All Files (*.*)|*.*|");
    EXPECT_EQ(h.dialog.flags, 2621953);
}

TEST(FileCommands, SeveralFilesLoadInTheDialogsOrderAndAMissingOneSaysSoOnce)
{
    TempFolder folder;
    folder.write("b.txt", "beta gamma");
    folder.write("a.txt", "alpha");
    Harness h;
    h.dialog.answers = {std::vector{folder.file("b.txt"), folder.file("gone.txt"), folder.file("a.txt")}};
    h.form.loadWordFiles();
    EXPECT_EQ(h.words(), (std::vector<std::string>{"beta", "gamma", "alpha"}));
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0].text, "File not found");
    EXPECT_EQ(h.journal, (std::vector<std::string>{"pointer 11", "message File not found", "pointer 0"}));
}

TEST(FileCommands, OneFileIsUsedAsReturnedAndAFailureInsideItIsReportedAtStep120)
{
    TempFolder folder;
    Harness h;
    h.dialog.answers = {std::vector{folder.write("one.txt", "same same")},
                        std::vector{folder.path().string()}};
    h.form.loadWordFiles();
    h.form.loadWordFiles(); // a folder: it exists but cannot be read as a file
    EXPECT_EQ(h.words(), (std::vector<std::string>{"same", "same"}));
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0].text,
              errorReport("cannot read '" + folder.path().string() + "': Is a directory", "PushButton3_Click",
                          120));
    EXPECT_EQ(h.journal.back(), "pointer 0");
}

TEST(FileCommands, SaveWritesTheTableAndCancelWritesNothing)
{
    TempFolder folder;
    Harness h;
    h.result("ab", "1");
    const std::string path = folder.file("results"); // no extension is added
    h.dialog.answers = {std::vector{path}, std::nullopt};
    h.form.saveResultsText();
    EXPECT_EQ(readFile(path), goldenFile("one_row_table.txt"));
    EXPECT_EQ(h.dialog.shown, std::vector<std::string>{"save Save"});
    folder.write("results", "kept");
    h.form.saveResultsText(); // cancelled: the dialog's name was emptied first
    EXPECT_EQ(readFile(path), "kept");
    EXPECT_EQ(h.journal, (std::vector<std::string>{"pointer 11", "pointer 0"}));
}

TEST(FileCommands, AFailedSaveIsReportedAtStep120AndThePointerComesBack)
{
    TempFolder folder;
    Harness h;
    h.dialog.answers = {std::vector{folder.file("no/such/folder/r.txt")}};
    h.form.saveResultsText();
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0].text, errorReport("cannot write '" + folder.file("no/such/folder/r.txt") +
                                                        "': No such file or directory",
                                                    "PushButton4_Click", 120));
    EXPECT_EQ(h.journal.back(), "pointer 0");
}

TEST(FileCommands, CopyPutsTheCheckedRowsOnTheClipboardAndReportsAHeldClipboardAtStep106)
{
    Harness h;
    h.result("ab", "1");
    h.result("abcd", "10");
    h.form.copyResults();
    EXPECT_EQ(h.clipboard.text, "ab  \t1\r\nabcd\t10\r\n");
    EXPECT_TRUE(h.messages.shown.empty());
    h.clipboard.setFails = true;
    h.form.copyResults();
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0].text,
              errorReport("The clipboard is held by another program", "PushButton5_Click", 106));
}

TEST(FileCommands, SpreadsheetExportRunsFromItsButton)
{
    Harness h;
    h.form.exportSpreadsheet();
    EXPECT_TRUE(h.spreadsheet.calls.empty());
    h.result("x", "1");
    h.form.exportSpreadsheet();
    EXPECT_EQ(h.spreadsheet.calls.front(), "create");
    EXPECT_EQ(h.spreadsheet.calls.back(), "present");
    EXPECT_EQ(h.journal,
              (std::vector<std::string>{"pointer 0", "pointer 11", "pointer 0"})); // busy while it works
}

} // namespace
} // namespace kestrova
