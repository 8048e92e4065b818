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
#include <QProcess>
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
    // One line of the answer label is taken as the font's line height plus two pixels, so an
    // answer whose height for its width goes beyond this has wrapped onto a second line.
    return window.fontMetrics().height() + 2;
}

TEST(MainWindowGui, EscapeStopsARunAndStartSplittingLooksUnavailableMeanwhile)
{
    PageServer server;
    // Each of the three words gets its own page, so the run would find all three if nothing
    // stopped it.
    for (const char* word : {"a", "b", "c"}) server.page(word, headwordPage(word));
    server.start();
    {
        // The settings object is written inside its own scope, so its values reach the settings
        // file before Program reads them at start-up.
        QtSettings settings;
        settings.setValue("Dictionary host", server.host());
        settings.setValue("Zip Codes", "a;b;c;");
    }
    Program p;
    // Making the window active and focusing the word list gives the Escape key a widget inside the
    // window to land on.
    QApplication::setActiveWindow(&p.window);
    p.window.wordList().setFocus();
    bool enabledDuringRun = true;
    // The first result row arrives while the run is still going. The handler notes the button's
    // state at that moment and then presses Escape, so the run stops after word 1 of 3. The
    // message and the single row below confirm this.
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
    // The scripted probe answers the dialog's check as refused, so the label gets the long text
    // saying the host does not answer rather than a short one.
    p.probe.answer = Connection::Refused;
    QApplication::setActiveWindow(&p.window);
    int shown = 0, needed = 0;
    answerNextDialog([&](QWidget& dialog) {
        dialog.findChild<QLineEdit*>("host")->setText("127.0.0.1:9");
        QTest::mouseClick(dialog.findChild<QPushButton*>("check"), Qt::LeftButton);
        auto* answer = dialog.findChild<QLabel*>("answer");
        // Both heights are read inside the callback while the dialog is still open. shown is the
        // label's actual height, and needed is the height its text takes at the label's current
        // width.
        shown = answer->height();
        needed = answer->heightForWidth(answer->width());
        EXPECT_TRUE(answer->text().startsWith("127.0.0.1:9 does not answer."));
        dialog.close();
    });
    // Ctrl+, opens the dialog, and the callback queued by answerNextDialog runs on it before this
    // call returns, so shown and needed are filled by the next line.
    QTest::keyClick(&p.window, Qt::Key_Comma, Qt::ControlModifier);
    // needed above one line proves the answer wrapped. shown at least needed proves the dialog
    // grew to fit the wrapped text instead of cutting it off.
    EXPECT_GT(needed, answerLineHeight(p.window));
    EXPECT_GE(shown, needed);
}

TEST(MainWindowGui, TheWindowsMenuOpensOverAnyControlAndNamesItsShortcut)
{
    Program p;
    p.window.show();
    // The menu is tried over a button, over the results list's viewport and over the bare window,
    // so no kind of control may swallow the right-click.
    for (QWidget* over : std::initializer_list<QWidget*>{&p.button(WindowButton::StartSplitting),
                                                         p.window.resultsList().viewport(), &p.window}) {
        QString shortcut;
        // The zero-delay timer is queued before the event is sent. The check right after sendEvent
        // needs the shortcut already read, so the menu must run its own loop, and the timer fires
        // inside that loop while the popup is open.
        QTimer::singleShot(0, [&] {
            QWidget* popup = QApplication::activePopupWidget();
            ASSERT_NE(popup, nullptr);
            EXPECT_EQ(popup->objectName(), "WindowMenu");
            shortcut = qobject_cast<QMenu*>(popup)->actions().at(0)->shortcut().toString();
            popup->close();
        });
        // The local point (5, 5) and the global point mapped from the same widget make a mouse
        // context-menu event over that particular control.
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
        // Ticking offline and choosing countDivisions before OK must change both the host and the
        // syllable-count setting in one pass through the dialog.
        QTest::mouseClick(dialog.findChild<QCheckBox*>("offline"), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(dialog.findChild<QRadioButton*>("countDivisions"), Qt::LeftButton, {},
                          QPoint(5, 5));
        QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    });
    QTest::keyClick(&p.window, Qt::Key_Comma, Qt::ControlModifier);
    // The host reads "offline" in both the form and the saved settings, and the radio button is
    // saved as "division" under Syllable count.
    EXPECT_EQ(p.form.dictionaryHost(), "offline");
    EXPECT_EQ(p.settings.value("Dictionary host"), "offline");
    EXPECT_EQ(p.settings.value("Syllable count"), "division");
}

TEST(MainWindowGui, StartSplittingLooksUpEveryWordThroughTheRealWindow)
{
    PageServer server;
    server.page("baby", headwordPage("ba·by"));
    // The middle dots are written as numeric character references here, yet the diamond row below
    // still counts three syllables.
    server.page("diamond", headwordPage("di&#183;a&#183;mond"));
    server.page("New Hampshire", headwordPage("New Hamp·shire")); // the server matches the decoded path
    server.start();
    {
        QtSettings settings;
        settings.setValue("Dictionary host", server.host());
        // "unknown" has no page on the server, so it is the one word the final message names, and
        // it adds no result row.
        settings.setValue("Zip Codes", "baby;unknown;diamond;New Hampshire;");
    }
    Program p;
    EXPECT_EQ(p.form.dictionaryHost(), server.host());
    // Ticking Check5 switches the rows to the "word - split" text checked below.
    QTest::mouseClick(p.window.findChild<QCheckBox*>("Check5"), Qt::LeftButton, {}, QPoint(5, 9));
    MessageBoxWatcher boxes;
    p.click(WindowButton::StartSplitting);

    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].text, "Done.\n1 word is not in the dictionary: unknown");
    EXPECT_EQ(boxes.seen[0].title, "Kestrova");
    EXPECT_EQ(boxes.seen[0].icon, QMessageBox::NoIcon);
    QAbstractItemModel& model = *p.window.resultsList().model();
    // Four words give three rows, because the word that was not found adds none.
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), "baby - ba·by");
    EXPECT_EQ(model.data(model.index(1, 1)).toString(), "3");
    // The space in New Hampshire becomes a division too, so the split reads New·Hamp·shire.
    EXPECT_EQ(model.data(model.index(2, 0)).toString(), "New Hampshire - New·Hamp·shire");
    EXPECT_EQ(model.data(model.index(2, 0), Qt::CheckStateRole).toInt(), Qt::Checked);
    // Once the run ends, the progress bar is back at zero and the pointer is back to its default.
    EXPECT_EQ(p.window.findChild<QProgressBar*>("ProgressBar1")->value(), 0);
    EXPECT_EQ(p.window.pointerMode(), PointerMode::Default);
}

} // namespace
} // namespace kestrova

namespace kestrova {
namespace {

// Puts the text in the next edit box's field in place of its own, then OK; notes the box's prompt and text.
void editNextBox(const QString& text, QString* prompt, QString* shown, std::function<void()> then = nullptr)
{
    // The lambda captures by value, so prompt, shown and then must still be valid when the box
    // finally opens.
    answerNextDialog([=](QWidget& dialog) {
        auto* field = dialog.findChild<QLineEdit*>();
        *prompt = dialog.findChild<QLabel*>()->text();
        *shown = field->text();
        // then runs before OK, so a caller can queue the answer for a box that this OK itself
        // brings up.
        if (then) then();
        // Selecting all first makes the insert replace the field's text instead of adding to it.
        field->selectAll();
        field->insert(text); // as pasted: the test keyboard types no "ˈ"
        QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    });
}

TEST(MainWindowGui, F2CorrectsARowsSplitWhichTheNextRunsTakeBeforeTheDictionary)
{
    PageServer server;
    int fetched = 0;
    // The handler counts fetches of this one page, so the second run can prove that it skipped the
    // dictionary.
    server.routes().Get("/dictionary/Fire", [&](const httplib::Request&, httplib::Response& r) {
        ++fetched;
        r.set_content(headwordPage("fire"), "text/html");
    });
    server.start();
    {
        QtSettings settings;
        settings.setValue("Dictionary host", server.host());
        // Saved lookups are off, so only the correction can spare the second run a fetch.
        settings.setValue("Use saved lookups", "0");
        settings.setValue("Zip Codes", "Fire;");
    }
    Program p;
    MessageBoxWatcher boxes;
    p.click(WindowButton::StartSplitting);
    ASSERT_EQ(p.form.resultList().count(), 1);
    EXPECT_EQ(p.form.resultList().row(0).syllables.split, "fire");

    QString firstPrompt, firstText, secondPrompt, secondText;
    // The first box gets "fi·ry". Its then callback queues the answer for a second box before the
    // first box's OK, because that OK rejects "fi·ry" and opens the second box at once. The second
    // box gets the stress-marked "ˈfi-re".
    editNextBox("fi·ry", &firstPrompt, &firstText,
                [&] { editNextBox("\u02C8fi-re", &secondPrompt, &secondText); });
    // Clicking row 0 selects it, so both the context menu and F2 act on that row.
    clickRow(p.window.resultsList(), 0);
    QStringList menu; // the window's menu over the row offers the same
    // The timer reads each action's caption and shortcut inside the menu's own loop, then closes
    // the popup so sendEvent can return.
    QTimer::singleShot(0, [&] {
        for (QAction* action : qobject_cast<QMenu*>(QApplication::activePopupWidget())->actions())
            menu << action->text() + " " + action->shortcut().toString();
        QApplication::activePopupWidget()->close();
    });
    QWidget* rows = p.window.resultsList().viewport();
    const QPoint onRow =
        p.window.resultsList().visualRect(p.window.resultsList().model()->index(0, 0)).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, onRow, rows->mapToGlobal(onRow));
    QApplication::sendEvent(rows, &event);
    // The row's menu lists the same Correct Split… command that F2 runs, followed by the
    // dictionary command with its shortcut.
    EXPECT_EQ(menu, QStringList({"Correct Split\u2026 F2", "Dictionary\u2026 Ctrl+,"}));
    QTest::keyClick(&p.window.resultsList(), Qt::Key_F2);
    EXPECT_EQ(firstText, "fire");
    // The second box explains why "fi·ry" was rejected and shows the rejected text again for
    // editing.
    EXPECT_TRUE(secondPrompt.startsWith("\u2018fi\u00B7ry\u2019 does not spell \u2018Fire\u2019"))
        << secondPrompt.toStdString();
    EXPECT_EQ(secondText, "fi·ry") << "the box keeps what was typed";
    const Syllables corrected = p.form.resultList().row(0).syllables;
    // The stress mark before the first syllable gives stress 1, and the hyphen becomes a division.
    // The stored split follows the capital F of "Fire", so "ˈfi-re" turns into Fi·re with 2
    // syllables.
    EXPECT_EQ(corrected.split, "Fi·re");
    EXPECT_EQ(corrected.count, 2);
    EXPECT_EQ(corrected.stress, 1);
    const QAbstractItemModel& model = *p.window.resultsList().model();
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), "2");
    // The tooltip marks the row's spoken form as the user's own correction.
    EXPECT_TRUE(model.data(model.index(0, 0), Qt::ToolTipRole)
                    .toString()
                    .startsWith("spoken: 2 syllables, stress on the 1st (your correction)\n"));
    const std::string file = p.cacheFolder.file("corrections.tsv");
    // The correction is appended to corrections.tsv as the word, a tab, and the split with its
    // stress mark.
    EXPECT_TRUE(readFile(file).ends_with("Fire\t\u02C8Fi\u00B7re\n")) << readFile(file);

    p.click(WindowButton::ClearResults);
    p.click(WindowButton::StartSplitting);
    // With saved lookups off, fetched staying at 1 means the corrected word was taken from the
    // corrections before the dictionary was asked.
    EXPECT_EQ(fetched, 1) << "the corrected word's page is not fetched again";
    EXPECT_EQ(p.form.resultList().row(0).syllables, corrected);
    // Each of the two runs ends with its own message box.
    EXPECT_TRUE(boxes.seen.size() >= 2);

    // The batch front end takes the window's correction from the file.
    QProcess split;
    // --offline rules out any lookup, so the only way the batch program can split FIRE is through
    // the corrections file.
    split.start(KESTROVA_PROGRAM_KESTROVA_SPLIT, {"--offline", "--corrections", QString::fromStdString(file),
                                                  "--format", "tsv", "-w", "FIRE"});
    split.closeWriteChannel();
    // The wait is bounded at 30 seconds, so a hung batch program fails the test instead of
    // stalling it.
    ASSERT_TRUE(split.waitForFinished(30000));
    // The uppercase FIRE matches the correction saved for Fire and comes out as FI·RE, with the
    // source column set to correction.
    EXPECT_EQ(split.readAllStandardOutput().toStdString(),
              "word\tsplit\tsyllables\tstatus\treason\tpieces\tstress\tpronunciation\tsource\n"
              "FIRE\tFI·RE\t2\tfound\t\t2\t1\t\tcorrection\n");
}

} // namespace
} // namespace kestrova
