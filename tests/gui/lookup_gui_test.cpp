// "Start Splitting" through the real window against a local dictionary server: a whole run, Escape, and the
// dictionary dialog.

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
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace kestrova {
namespace {

using namespace kestrova::testing;

// One line of the dialog's text: an answer that needs more has wrapped.
int answerLineHeight(const QWidget& window)
{
    return window.fontMetrics().height() + 2;
}

TEST(MainWindowGui, EscapeStopsARunAndStartSplittingLooksUnavailableMeanwhile)
{
    PageServer server;
    for (const char* word : {"a", "b", "c"}) server.page(word, headwordPage(word));
    server.start();
    {
        QtSettings settings;
        settings.setValue("Dictionary host", server.host());
        settings.setValue("Zip Codes", "a;b;c;");
    }
    Program p;
    QApplication::setActiveWindow(&p.window);
    p.window.wordList().setFocus();
    bool enabledDuringRun = true;
    QObject::connect(p.window.resultsList().model(), &QAbstractItemModel::rowsInserted, [&] {
        enabledDuringRun = p.button(WindowButton::StartSplitting).isEnabled();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    MessageBoxWatcher boxes;
    p.click(WindowButton::StartSplitting);
    EXPECT_FALSE(enabledDuringRun);
    EXPECT_TRUE(p.button(WindowButton::StartSplitting).isEnabled());
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].text, "Stopped after 1 of 3 words.");
    EXPECT_EQ(p.form.resultList().count(), 1);
}

TEST(MainWindowGui, TheDictionaryDialogGrowsToShowTheWholeAnswerOfItsCheck)
{
    Program p;
    p.probe.answer = Connection::Refused;
    QApplication::setActiveWindow(&p.window);
    int shown = 0, needed = 0;
    answerNextDialog([&](QWidget& dialog) {
        dialog.findChild<QLineEdit*>("host")->setText("127.0.0.1:9");
        QTest::mouseClick(dialog.findChild<QPushButton*>("check"), Qt::LeftButton);
        auto* answer = dialog.findChild<QLabel*>("answer");
        shown = answer->height();
        needed = answer->heightForWidth(answer->width());
        EXPECT_TRUE(answer->text().startsWith("127.0.0.1:9 does not answer."));
        dialog.close();
    });
    QTest::keyClick(&p.window, Qt::Key_Comma, Qt::ControlModifier);
    EXPECT_GT(needed, answerLineHeight(p.window));
    EXPECT_GE(shown, needed);
}

TEST(MainWindowGui, TheWindowsMenuOpensOverAnyControlAndNamesItsShortcut)
{
    Program p;
    p.window.show();
    for (QWidget* over : std::initializer_list<QWidget*>{&p.button(WindowButton::StartSplitting),
                                                         p.window.resultsList().viewport(), &p.window}) {
        QString shortcut;
        QTimer::singleShot(0, [&] {
            QWidget* popup = QApplication::activePopupWidget();
            ASSERT_NE(popup, nullptr);
            EXPECT_EQ(popup->objectName(), "WindowMenu");
            shortcut = qobject_cast<QMenu*>(popup)->actions().at(0)->shortcut().toString();
            popup->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), over->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(over, &event);
        EXPECT_EQ(shortcut, "Ctrl+,") << over->objectName().toStdString();
    }
}

TEST(MainWindowGui, CtrlCommaOpensTheDictionaryDialog)
{
    Program p;
    QApplication::setActiveWindow(&p.window);
    answerNextDialog([](QWidget& dialog) {
        QTest::mouseClick(dialog.findChild<QCheckBox*>("offline"), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(dialog.findChild<QRadioButton*>("countDivisions"), Qt::LeftButton, {},
                          QPoint(5, 5));
        QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    });
    QTest::keyClick(&p.window, Qt::Key_Comma, Qt::ControlModifier);
    EXPECT_EQ(p.form.dictionaryHost(), "offline");
    EXPECT_EQ(p.settings.value("Dictionary host"), "offline");
    EXPECT_EQ(p.settings.value("Syllable count"), "division");
}

TEST(MainWindowGui, StartSplittingLooksUpEveryWordThroughTheRealWindow)
{
    PageServer server;
    server.page("baby", headwordPage("ba·by"));
    server.page("diamond", headwordPage("di&#183;a&#183;mond"));
    server.page("New Hampshire", headwordPage("New Hamp·shire")); // the server matches the decoded path
    server.start();
    {
        QtSettings settings;
        settings.setValue("Dictionary host", server.host());
        settings.setValue("Zip Codes", "baby;unknown;diamond;New Hampshire;");
    }
    Program p;
    EXPECT_EQ(p.form.dictionaryHost(), server.host());
    QTest::mouseClick(p.window.findChild<QCheckBox*>("Check5"), Qt::LeftButton, {}, QPoint(5, 9));
    MessageBoxWatcher boxes;
    p.click(WindowButton::StartSplitting);

    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].text, "Done.\n1 word is not in the dictionary: unknown");
    EXPECT_EQ(boxes.seen[0].title, "Kestrova");
    EXPECT_EQ(boxes.seen[0].icon, QMessageBox::NoIcon);
    QAbstractItemModel& model = *p.window.resultsList().model();
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), "baby - ba·by");
    EXPECT_EQ(model.data(model.index(1, 1)).toString(), "3");
    EXPECT_EQ(model.data(model.index(2, 0)).toString(), "New Hampshire - New·Hamp·shire");
    EXPECT_EQ(model.data(model.index(2, 0), Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(p.window.findChild<QProgressBar*>("ProgressBar1")->value(), 0);
    EXPECT_EQ(p.window.pointerMode(), PointerMode::Default);
}

} // namespace
} // namespace kestrova
