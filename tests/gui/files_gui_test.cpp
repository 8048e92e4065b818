// Files in and out through the real dialogs and clipboard: word files chosen or dropped, the results
// saved, copied and handed to the spreadsheet.

#include "common/build_info.h"
#include "tests/support/dialog_answers.h"
#include "tests/support/gui_program.h"
#include "tests/support/page_server.h"
#include "tests/support/temp_folder.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QProgressBar>
#include <QScrollBar>
#include <QSignalSpy>

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace kestrova {
namespace {

using namespace kestrova::testing;

// Types the names into the real file dialog, in the folder, and presses Enter, as a person would.
void chooseInNextFileDialog(const std::string& folder, const QString& typed, QStringList* filters = nullptr,
                            QString* title = nullptr)
{
    // answerNextDialog queues this handler for the next dialog to open. Filters and title are
    // copied out before the folder and name are changed. The captured pointers must stay valid
    // until that dialog opens, which happens inside the caller's click.
    answerNextDialog([=](QWidget& widget) {
        auto& dialog = dynamic_cast<QFileDialog&>(widget);
        if (filters) *filters = dialog.nameFilters();
        if (title) *title = dialog.windowTitle();
        dialog.setDirectory(QString::fromStdString(folder));
        auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
        name->setText(typed);
        // Enter in the name field accepts the dialog with whatever was typed, including several
        // quoted names.
        QTest::keyClick(name, Qt::Key_Return);
    });
}

TEST(MainWindowGui, LoadWordsFromTwoFilesChosenInTheRealOpenDialog)
{
    TempFolder folder;
    folder.write("first.txt", "one two\r\nthree");
    folder.write("second.txt", "\xEF\xBB\xBF"
                               "four;five");
    Program p;
    QStringList filters;
    QString title;
    // The two quoted names are typed second file first, and the words come back in that order. The
    // mark at the start of second.txt is dropped, and both ";" and CR LF split words.
    chooseInNextFileDialog(folder.path().string(), "\"second.txt\" \"first.txt\"", &filters, &title);
    p.click(WindowButton::LoadWordFiles);
    EXPECT_EQ(title, "Load List(s) - Hold Ctrl to select multiple list files");
    EXPECT_EQ(filters, (QStringList{"Text Files (*.txt)", "All Files (*)"}));
    EXPECT_EQ(words(p.form), (std::vector<std::string>{"four", "five", "one", "two", "three"}));
    // Once the load finishes, the pointer is back to Default even though the command ran as busy.
    EXPECT_EQ(p.window.pointerMode(), PointerMode::Default);
}

TEST(MainWindowGui, SaveAndCopyTheResultsThroughTheRealDialogAndClipboard)
{
    TempFolder folder;
    folder.write("results.txt", "old");
    Program p;
    for (auto [text, count] : {std::pair{"ab", 1}, {"abcd", 10}})
        p.form.resultList().append(foundRow(text, text, count));
    QString title;
    chooseInNextFileDialog(folder.path().string(), "results.txt", nullptr, &title);
    // results.txt already exists, so the save asks whether to replace it. Yes is queued before the
    // click, so the question is answered as soon as it appears.
    answerNextQuestion(QMessageBox::Yes);
    p.click(WindowButton::SaveResultsText);
    EXPECT_EQ(title, "Save");
    EXPECT_EQ(readFile(folder.file("results.txt")), goldenFile("two_rows_table.txt"));
    p.click(WindowButton::CopyResults);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), goldenFile("two_rows_clipboard.txt"));
    // The spreadsheet export starts exactly one program through the scripted launcher, not a real
    // process.
    p.click(WindowButton::SaveSpreadsheet);
    ASSERT_EQ(p.launcher.started.size(), 1u);
    EXPECT_EQ(p.launcher.started[0].first, "/usr/bin/soffice");
}

TEST(MainWindowGui, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo)
{
    TempFolder folder;
    folder.write("notes.txt", "my notes");
    Program p;
    p.form.resultList().append(foundRow("ab", "ab", 1));
    QString asked;
    chooseInNextFileDialog(folder.path().string(), "notes"); // the .txt comes from the filter
    // Answering No leaves the file alone, and the callback then closes the modal widget that is
    // active next, so the save ends without writing.
    answerNextQuestion(QMessageBox::No, &asked, [] {
        QApplication::activeModalWidget()->close(); // then the user cancels the save dialog
    });
    p.click(WindowButton::SaveResultsText);
    // The question names the file with the extension the filter added, not the bare name typed.
    EXPECT_TRUE(asked.contains("notes.txt")) << asked.toStdString();
    EXPECT_EQ(readFile(folder.file("notes.txt")), "my notes");
}

TEST(MainWindowGui, ANameWithoutExtensionIsSavedAsTextAndTheNextDialogOpensInTheSameFolder)
{
    TempFolder folder;
    Program p;
    chooseInNextFileDialog(folder.path().string(), "results");
    p.click(WindowButton::SaveResultsText);
    EXPECT_EQ(readFile(folder.file("results.txt")), goldenFile("empty_results.txt"));
    // The folder of a successful save is stored under "Last folder", and the next open dialog
    // starts there.
    EXPECT_EQ(p.settings.value("Last folder"), folder.path().string());
    QString opened;
    answerNextDialog([&](QWidget& dialog) {
        opened = dynamic_cast<QFileDialog&>(dialog).directory().absolutePath();
        dialog.close();
    });
    p.click(WindowButton::LoadWordFiles);
    EXPECT_EQ(opened.toStdString(), folder.path().string());
}

TEST(MainWindowGui, WordFilesDroppedOnTheWindowLoadAsIfChosen)
{
    TempFolder folder;
    const std::string first = folder.write("first.txt", "one two");
    const std::string second = folder.write("second.txt", "three");
    Program p;
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(first)),
                  QUrl::fromLocalFile(QString::fromStdString(second))});
    const QPoint inside(10, 10);
    QDragEnterEvent enter(inside, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&p.window, &enter);
    // The drag carries file URLs, so it must be accepted on enter; a real drag sends no drop event
    // without that.
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(inside, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&p.window, &drop);
    EXPECT_EQ(words(p.form), (std::vector<std::string>{"one", "two", "three"}));
    QMimeData text;
    text.setText("not a file");
    QDragEnterEvent refused(inside, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&p.window, &refused);
    // Plain text with no URLs is refused at drag enter, so it can never be dropped.
    EXPECT_FALSE(refused.isAccepted());
}

TEST(MainWindowGui, HelpAndVersionPrintToTheTerminal)
{
    QProcess program;
    // Runs the built program as its own process. Each run may take up to 30 seconds and must exit
    // with code 0.
    program.start(KESTROVA_PROGRAM_KESTROVA, {"--version"});
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(program.readAllStandardOutput().toStdString(), std::string("Kestrova ") + kVersion + "\n");
    program.start(KESTROVA_PROGRAM_KESTROVA, {"--help"});
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_TRUE(program.readAllStandardOutput().contains("[FILE ...]"));
}

} // namespace
} // namespace kestrova
