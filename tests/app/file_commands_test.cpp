/*
 * Tests the form's file, clipboard and spreadsheet commands through ScriptedForm. Its journal
 * records pointer changes and messages, and its dialogs return queued answers, where std::nullopt
 * stands for Cancel. The harness runs start-up and then clears the journal, so each test sees only
 * its own command. Failures inside a command come back through errorReport with the handler's name
 * and step number.
 */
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
        // Start-up writes to the journal, and clearing it keeps those entries out of every
        // expectation below.
        journal.clear();
    }
    std::vector<std::string> words()
    {
        std::vector<std::string> out;
        for (int row = 0; row < form.wordList().count(); ++row) out.emplace_back(form.wordList().text(row));
        return out;
    }
    // The split goes into both of foundRow's text arguments, with the given count.
    void result(const char* split, int count) { form.resultList().append(foundRow(split, split, count)); }
};

TEST(FileCommands, CancellingTheOpenDialogChangesNothingNotEvenThePointer)
{
    Harness h;
    h.dialogs.answers = {std::nullopt};
    h.settings.values["Last folder"] = "/home/me/lists";
    h.form.loadWordFiles();
    EXPECT_TRUE(h.words().empty());
    EXPECT_TRUE(h.journal.empty());
    // The dialog opens in the folder stored as "Last folder".
    EXPECT_EQ(h.dialogs.shown, std::vector<std::string>{"open /home/me/lists"});
}

TEST(FileCommands, SeveralFilesLoadInTheDialogsOrderAndAMissingOneSaysSoOnce)
{
    TempFolder folder;
    folder.write("b.txt", "beta gamma");
    folder.write("a.txt", "alpha");
    Harness h;
    // The missing middle file is skipped, and the others load in the dialog's order, not by name.
    h.dialogs.answers = {std::vector{folder.file("b.txt"), folder.file("gone.txt"), folder.file("a.txt")}};
    h.form.loadWordFiles();
    EXPECT_EQ(h.words(), (std::vector<std::string>{"beta", "gamma", "alpha"}));
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0].text, "File not found");
    // The pointer stays busy through the load and returns to default only after the single
    // message.
    EXPECT_EQ(h.journal,
              (std::vector<std::string>{"pointer busy", "message File not found", "pointer default"}));
}

TEST(FileCommands, AMissingFileNamedOnTheCommandLineIsNamedInItsMessage)
{
    TempFolder folder;
    Harness h;
    h.form.openWordFiles({folder.file("gone.txt"), folder.write("here.txt", "kept")});
    EXPECT_EQ(h.words(), std::vector<std::string>{"kept"});
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0].text, "File not found: " + folder.file("gone.txt"));
}

TEST(FileCommands, OneFileIsUsedAsReturnedAndAFailureInsideItIsReportedAtStep120)
{
    TempFolder folder;
    Harness h;
    h.dialogs.answers = {std::vector{folder.write("one.txt", "same same")},
                         std::vector{folder.path().string()}};
    h.form.loadWordFiles();
    // folder.path() exists but is a directory, so reading it fails inside the load and is reported
    // at step 120 of PushButton3_Click.
    h.form.loadWordFiles(); // a folder: it exists but cannot be read as a file
    // Repeated words within one file are all kept.
    EXPECT_EQ(h.words(), (std::vector<std::string>{"same", "same"}));
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0].text,
              errorReport("cannot read '" + folder.path().string() + "': Is a directory", "PushButton3_Click",
                          120));
    EXPECT_EQ(h.journal.back(), "pointer default");
}

TEST(FileCommands, SaveWritesTheTableAndCancelWritesNothing)
{
    TempFolder folder;
    Harness h;
    h.result("ab", 1);
    const std::string path = folder.file("results"); // no extension is added
    h.dialogs.answers = {std::vector{path}, std::nullopt};
    h.form.saveResultsText();
    EXPECT_EQ(readFile(path), goldenFile("one_row_table.txt"));
    EXPECT_EQ(h.dialogs.shown, std::vector<std::string>{"save "}); // no folder chosen before
    folder.write("results", "kept");
    h.form.saveResultsText(); // cancelled
    EXPECT_EQ(readFile(path), "kept");
    // The cancelled save writes nothing to the journal. Both entries come from the first save.
    EXPECT_EQ(h.journal, (std::vector<std::string>{"pointer busy", "pointer default"}));
}

TEST(FileCommands, AFailedSaveIsReportedAtStep120AndThePointerComesBack)
{
    TempFolder folder;
    Harness h;
    h.dialogs.answers = {std::vector{folder.file("no/such/folder/r.txt")}};
    h.form.saveResultsText();
    ASSERT_EQ(h.messages.shown.size(), 1u);
    // The missing folders are not created, and the write error comes back at step 120 of
    // PushButton4_Click.
    EXPECT_EQ(h.messages.shown[0].text, errorReport("cannot write '" + folder.file("no/such/folder/r.txt") +
                                                        "': No such file or directory",
                                                    "PushButton4_Click", 120));
    EXPECT_EQ(h.journal.back(), "pointer default");
}

TEST(FileCommands, CopyPutsTheCheckedRowsOnTheClipboardAndReportsAHeldClipboardAtStep106)
{
    Harness h;
    h.result("ab", 1);
    h.result("abcd", 10);
    h.form.copyResults();
    // Columns are separated by tabs and rows end in CRLF. The first column is padded to the
    // longest split, so "ab" gets two spaces to match "abcd".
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
    // With no result rows, export writes no workbook and opens nothing.
    EXPECT_TRUE(h.spreadsheet.workbooks.empty());
    h.result("x", 1);
    h.form.exportSpreadsheet();
    EXPECT_EQ(h.spreadsheet.workbooks.size(), 1u);
    EXPECT_EQ(h.spreadsheet.opened.size(), 1u);
    // The empty export still sets the pointer to default once. Only the export that has a row goes
    // busy.
    EXPECT_EQ(h.journal, (std::vector<std::string>{"pointer default", "pointer busy",
                                                   "pointer default"})); // busy while it works
}

} // namespace
} // namespace kestrova
