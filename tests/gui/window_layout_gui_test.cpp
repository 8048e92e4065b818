// The window as it stands: every control at its place, the window in the middle of the screen, the lists'
// columns, the tab order.

#include "tests/support/dialog_answers.h"
#include "tests/support/gui_program.h"
#include "tests/support/page_server.h"
#include "tests/support/temp_folder.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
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

TEST(MainWindowGui, EveryControlStandsWhereTheLayoutTablePutsIt)
{
    Program p;
    // Twips to pixels at 96 dots per inch, on the table's most awkward figures.
    EXPECT_EQ(twips(120, 4425, 7800, 3255), QRect(8, 295, 520, 217));
    // An ASSERT inside the lambda returns only from the lambda, so a missing control fails its own
    // check and the loops still go on to the next control.
    const auto check = [&](const ControlPlace& at) {
        auto* widget = p.window.findChild<QWidget*>(at.objectName);
        ASSERT_NE(widget, nullptr) << at.objectName;
        EXPECT_EQ(widget->geometry(), twips(at.left, at.top, at.width, at.height)) << at.objectName;
    };
    for (const ControlPlace& at : {layout::kWordList, layout::kDisplayOptionFrame, layout::kShowWordBox,
                                   layout::kResultList, layout::kProgressBar})
        check(at);
    // Each button is checked for its place and also for its caption and its 11.25-point bold Arial
    // font.
    for (const ButtonPlace& each : layout::kButtons) {
        check(each.place);
        QPushButton& button = p.button(each.button);
        EXPECT_EQ(button.text(), each.place.caption);
        EXPECT_EQ(button.font().family(), "Arial");
        EXPECT_DOUBLE_EQ(button.font().pointSizeF(), 11.25);
        EXPECT_TRUE(button.font().bold());
    }
    EXPECT_EQ(p.window.findChild<QCheckBox*>("Check5")->parentWidget()->objectName(), "Frame1");
    EXPECT_EQ(p.window.size(), QSize(536, 624));
    // Equal minimum and maximum sizes fix the window at 536 by 624 so it cannot be resized, and of
    // the two title-bar size buttons only minimize is offered.
    EXPECT_EQ(p.window.minimumSize(), p.window.maximumSize());
    EXPECT_FALSE(p.window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(p.window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(p.window.windowTitle(), "Kestrova");
    EXPECT_EQ(p.window.font().pointSizeF(), 9);
    EXPECT_EQ(p.window.palette().color(QPalette::Window), QColor(Qt::white));
    for (int size : {32, 48, 128, 256})
        EXPECT_TRUE(p.window.windowIcon().availableSizes().contains(QSize(size, size)));
}

TEST(MainWindowGui, TheWindowStartsInTheMiddleOfItsScreenByItsFrame)
{
    Program p;
    const QRect screen = p.window.screen()->geometry();
    const QRect frame = p.window.frameGeometry();
    // Within the frame the platform adds once the window is shown.
    EXPECT_LE(std::abs(frame.center().x() - screen.center().x()), 2);
    EXPECT_LE(std::abs(frame.center().y() - screen.center().y()), 2);
    // Worked: on a 1920 by 1080 screen starting at x 100, a 536 by 655 frame goes to x = 100 +
    // (1920 - 536) / 2 = 792 and to y = 212, which is half of 1080 - 655 = 425 with the half pixel
    // dropped.
    EXPECT_EQ(centredTopLeft(QRect(100, 0, 1920, 1080), QSize(536, 655)), QPoint(100 + 692, 212));
}

TEST(MainWindowGui, ListsShowTheirColumnsWidthsAndTooltip)
{
    Program p;
    ListControl& words = p.window.wordList();
    ListControl& results = p.window.resultsList();
    EXPECT_EQ(words.model()->headerData(0, Qt::Horizontal).toString(), " Words");
    EXPECT_EQ(words.header()->sectionSize(0), 467);
    EXPECT_EQ(results.model()->columnCount(), 2);
    EXPECT_EQ(results.model()->headerData(1, Qt::Horizontal).toString(), "Syllables Count");
    EXPECT_EQ(results.header()->sectionSize(0), 333);
    EXPECT_EQ(results.header()->sectionSize(1), 133);
    EXPECT_EQ(words.toolTip(),
              "Double-click item to remove it. Move bar to right and out of window to reveal full names.");
}

TEST(MainWindowGui, TabFollowsTheLayoutTopToBottomAndLeftToRight)
{
    Program p;
    // The window is made active first so that focus and the key clicks go to its controls.
    QApplication::setActiveWindow(&p.window);
    p.window.wordList().setFocus();
    std::vector<std::string> stops{QApplication::focusWidget()->objectName().toStdString()};
    // Twelve Tab presses give thirteen stops. Because the last stop is ListView1 again, the order
    // closes into one loop over twelve different controls.
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        stops.push_back(QApplication::focusWidget()->objectName().toStdString());
    }
    EXPECT_EQ(stops,
              (std::vector<std::string>{"ListView1", "PushButton6", "PushButton3", "PushButton1",
                                        "PushButton7", "Check5", "PushButton17", "ListView2", "PushButton4",
                                        "PushButton13", "PushButton5", "PushButton2", "ListView1"}));
}

TEST(MainWindowGui, TheListsScrollBarsKeepThePlatformsColoursSoTheThumbReadsAsTheThumb)
{
    Program p;
    EXPECT_EQ(p.window.palette().color(QPalette::Button), QColor(Qt::white)); // the window's own white
    // The test needs the platform's button colour to differ from white; otherwise the scroll bars
    // below could not be told apart from the window's palette.
    ASSERT_NE(QApplication::palette().color(QPalette::Button), QColor(Qt::white));
    // Both scroll bars of each list must take the application's Button and Window colours, not the
    // white that the window sets for itself.
    for (ListControl* list : {&p.window.wordList(), &p.window.resultsList()}) {
        for (QScrollBar* bar : {list->verticalScrollBar(), list->horizontalScrollBar()}) {
            EXPECT_EQ(bar->palette().color(QPalette::Button),
                      QApplication::palette().color(QPalette::Button));
            EXPECT_EQ(bar->palette().color(QPalette::Window),
                      QApplication::palette().color(QPalette::Window));
        }
    }
}

TEST(MainWindowGui, TheListsAndTheProgressBarHaveNamesForScreenReaders)
{
    Program p;
    // The name is the Name text that the widget's accessibility interface reports.
    const auto name = [](QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name).toStdString();
    };
    EXPECT_EQ(name(&p.window.wordList()), "Words");
    EXPECT_EQ(name(&p.window.resultsList()), "Results");
    EXPECT_EQ(name(p.window.findChild<QProgressBar*>("ProgressBar1")), "Progress");
}

TEST(MainWindowGui, TabLeavesTheListsAndTheArrowKeysMoveTheRow)
{
    Program p;
    p.click(WindowButton::LoadSamples);
    QApplication::setActiveWindow(&p.window);
    ListControl& words = p.window.wordList();
    words.setFocus();
    words.selectRow(0);
    // Down moves the selection from the first row to the second.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(words.selectedRow(), 1);
    // Tab moves focus out of the list to the add-one-word button instead of moving inside the
    // list. Backtab brings focus back with the selection still on the second row.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &p.button(WindowButton::AddOneWord));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), &words);
    EXPECT_EQ(words.selectedRow(), 1);
}

} // namespace
} // namespace kestrova
