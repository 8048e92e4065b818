// The two lists through the real widgets: typing a word, removing rows, check boxes, the model's contract
// and the results following their new rows.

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
#include <QProgressBar>
#include <QScrollBar>
#include <QSignalSpy>

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace kestrova {
namespace {

using namespace kestrova::testing;

TEST(MainWindowGui, TheResultsFollowNewRowsOnlyWhileTheLastRowIsInView)
{
    Program p;
    ResultList& results = p.form.resultList();
    const auto add = [&] { results.append(foundRow("row", "row", 1)); };
    for (int i = 0; i < 100; ++i) add();
    QScrollBar& bar = *p.window.resultsList().verticalScrollBar();
    // After 100 rows the bar sits at its maximum. Scrolling away stops the following, and going
    // back to the bottom resumes it.
    EXPECT_EQ(bar.value(), bar.maximum()); // following
    bar.setValue(0);                       // the user scrolls up to read
    add();
    EXPECT_EQ(bar.value(), 0);
    bar.setValue(bar.maximum());
    add();
    EXPECT_EQ(bar.value(), bar.maximum());
}

TEST(MainWindowGui, AddOneWordTakesWhatIsTypedIntoTheRealInputBox)
{
    Program p;
    MessageBoxWatcher boxes;
    // Blanks around the typed text are trimmed, so "baby" is added.
    typeIntoNextInputBox("  baby "); // pasted with blanks around it
    p.click(WindowButton::AddOneWord);
    // Two words are refused with one warning box and nothing is added.
    typeIntoNextInputBox("New Hampshire");
    p.click(WindowButton::AddOneWord);
    // With false passed, this third call adds no word and shows no box, as the counts below
    // require.
    typeIntoNextInputBox("ignored", false);
    p.click(WindowButton::AddOneWord);

    EXPECT_EQ(words(p.form), std::vector<std::string>{"baby"});
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].text, "Must be one word only.");
    EXPECT_EQ(boxes.seen[0].title, "Kestrova");
    EXPECT_EQ(boxes.seen[0].icon, QMessageBox::Warning);
}

TEST(MainWindowGui, DeleteOnTheThirdOfFiveRowsRemovesItWhateverTheModifiers)
{
    Program p;
    for (auto w : {"one", "two", "three", "four", "five"}) p.form.wordList().append(w);
    ListControl& list = p.window.wordList();
    clickRow(list, 2);
    // The Shift modifier does not stop Delete from removing the selected third row.
    QTest::keyClick(&list, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(words(p.form), (std::vector<std::string>{"one", "two", "four", "five"}));
    clickRow(list, 0);
    QTest::keyClick(&list, Qt::Key_Period); // the X11 key symbol of "." is 46 too; it must not remove
    EXPECT_EQ(p.form.wordList().count(), 4);
    // The clickRow call with true removes the first row, as the list afterwards shows.
    clickRow(list, 0, true);
    EXPECT_EQ(words(p.form), (std::vector<std::string>{"two", "four", "five"}));
}

TEST(MainWindowGui, DoubleClickOnAnEmptyListDoesNothing)
{
    Program p;
    MessageBoxWatcher boxes;
    // On an empty results list, a double-click and Delete neither remove rows nor show a box.
    QTest::mouseDClick(p.window.resultsList().viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::keyClick(&p.window.resultsList(), Qt::Key_Delete);
    EXPECT_EQ(p.form.resultList().count(), 0);
    EXPECT_TRUE(boxes.seen.empty());
}

TEST(MainWindowGui, SampleDataTwiceGivesSixRowsAndOneAppendIsOneInsertion)
{
    Program p;
    // With Fatal reporting, any breach of the model contract while the samples load aborts the
    // test.
    QAbstractItemModelTester tester(p.window.wordList().model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy inserted(p.window.wordList().model(), &QAbstractItemModel::rowsInserted);
    p.click(WindowButton::LoadSamples);
    p.click(WindowButton::LoadSamples);
    EXPECT_EQ(words(p.form), (std::vector<std::string>{"baby", "diamond", "New Hampshire", "baby", "diamond",
                                                       "New Hampshire"}));
    // Two loads of three samples give six rowsInserted signals, so each append announces exactly
    // one row.
    EXPECT_EQ(inserted.count(), 6);
    EXPECT_EQ(p.window.wordList().model()->rowCount(), 6);
}

// A model that announces two new rows and adds one: the model tester must stop the test on it.
class MiscountingModel final : public QAbstractListModel {
public:
    // A valid parent has no rows, which keeps the model a flat list.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_rows; }
    QVariant data(const QModelIndex&, int) const override { return {}; }
    void appendOne()
    {
        // First and last are inclusive, so m_rows to m_rows + 1 announces two rows while the count
        // grows by one.
        beginInsertRows({}, m_rows, m_rows + 1);
        ++m_rows;
        endInsertRows();
    }

private:
    int m_rows = 0;
};

TEST(MainWindowGuiDeathTest, TheModelTesterStopsOnAModelThatMiscountsItsRows)
{
    // The threadsafe style re-executes the test binary for the death check instead of forking the
    // running process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            MiscountingModel model;
            QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
            model.appendOne();
        },
        "");
}

TEST(MainWindowGui, ResultRowsShowCheckBoxesTheUserCanClear)
{
    Program p;
    p.form.resultList().append(foundRow("baby", "ba·by", 2));
    QAbstractItemModel& model = *p.window.resultsList().model();
    // Column 1 shows the count as text, and column 0 carries the check box, checked when the row
    // arrives.
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), "2");
    EXPECT_EQ(model.data(model.index(0, 0), Qt::CheckStateRole).toInt(), Qt::Checked);
    // Unchecking through the model is written back to the result list.
    model.setData(model.index(0, 0), Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_FALSE(p.form.resultList().checked(0));
}

TEST(MainWindowGui, AResultRowsTooltipSaysWhereItsCountCameFrom)
{
    Program p;
    ResultRow row = foundRow("dictionary", "dic·tio·nary", 4);
    row.syllables.stress = 1;
    row.syllables.pronunciation = "ˈdik-shə-ˌner-ē";
    row.syllables.source = CountSource::Pronunciation;
    p.form.resultList().append(row);
    p.form.resultList().append(foundRow("well-being", "well-be·ing", 3));
    QAbstractItemModel& model = *p.window.resultsList().model();
    const QString hint = p.window.resultsList().toolTip();
    // Each cell tooltip is a per-row line followed by the list's own tooltip on a new line. A row
    // with a pronunciation gives the syllable count, the stress and the pronunciation. A row
    // without one explains that the count comes from how the dictionary divides the word.
    EXPECT_EQ(model.data(model.index(0, 1), Qt::ToolTipRole).toString(),
              "spoken: 4 syllables, stress on the 1st \u2014 ˈdik-shə-ˌner-ē (from the dictionary's "
              "pronunciation)\n" +
                  hint);
    EXPECT_EQ(model.data(model.index(1, 0), Qt::ToolTipRole).toString(),
              "3 pieces as the dictionary divides the word (it gives no pronunciation)\n" + hint);
}

} // namespace
} // namespace kestrova
