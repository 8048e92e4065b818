// The real window on the offscreen platform: real widgets, real dialogs, real settings file.

#include "app/window_commands.h"
#include "backends/posix/posix_file_system.h"
#include "backends/qt_core/qt_event_loop.h"
#include "backends/qt_core/qt_settings.h"
#include "backends/qt_widgets/qt_clipboard.h"
#include "backends/qt_widgets/qt_dialogs.h"
#include "backends/qt_widgets/qt_dictionary_dialog.h"
#include "backends/qt_widgets/qt_file_dialogs.h"
#include "backends/qt_widgets/qt_window_style.h"
#include "backends/web/gumbo_html_parser.h"
#include "backends/web/web_page_loader.h"
#include "backends/xlsx/xlsx_spreadsheet.h"
#include "gui/list_control.h"
#include "gui/main_window.h"
#include "gui/screen_centre.h"
#include "gui/splash_window.h"
#include "tests/support/dialog_answers.h"
#include "tests/support/page_server.h"
#include "tests/support/scripted.h"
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
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace kestrova {
namespace {

using namespace kestrova::testing;

// Finds a spreadsheet program but records instead of starting it.
class RecordingLauncher final : public ProgramLauncher {
public:
    // Only "soffice" is found, and at a fixed path, so saving a spreadsheet always has a program
    // to hand over to.
    std::optional<std::string> find(const std::string& program) override
    {
        if (program == "soffice") return "/usr/bin/soffice";
        return std::nullopt;
    }
    bool startDetached(const std::string& program, const std::vector<std::string>& arguments) override
    {
        // The launch is recorded rather than carried out, and reported as a success, so the test
        // can check which program would have opened.
        started.push_back({program, arguments});
        return true;
    }
    std::vector<std::pair<std::string, std::vector<std::string>>> started;
};

// The running program, put together as main() does, with a shell and random source that never open
// a browser.
struct Program {
    // Members are built in declaration order, not the order of this list. window must stay first,
    // because the message, input and file dialogs take it as parent. form must stay last, because
    // it holds references to every other member. It is also destroyed first, before anything it
    // refers to.
    Program()
        : messages(&window), input(&window), dialogs(&window), style(window),
          splash(splashWindow, settings, events, clock, "/nonexistent"),
          form({window, messages, input, settings, events, shell, random, pages, parser, dialogs, clipboard,
                spreadsheet, files, style, processes, probe, dictionaryDialog, splash, "/nonexistent"})
    {
        // The window is attached to the form before startUp, so whatever startUp loads from
        // settings lands in the window's lists. It is shown only after that.
        window.attach(form);
        form.startUp();
        window.show();
    }

    QPushButton& button(WindowButton which) { return window.button(which); }
    void click(WindowButton which) { QTest::mouseClick(&button(which), Qt::LeftButton); }

    MainWindow window;
    QtMessageBox messages;
    QtInputBox input;
    QtSettings settings;
    QtEventLoop events;
    RecordingShell shell;
    ScriptedRandom random{0.5};
    WebPageLoader pages{WebOptions{5000}};
    GumboHtmlParser parser;
    QtFileDialogs dialogs;
    QtClipboard clipboard;
    RecordingLauncher launcher;
    XlsxSpreadsheet spreadsheet{launcher};
    PosixFileSystem files;
    QtWindowStyle style;
    ScriptedProcesses processes; // never a real ping from a test
    ScriptedProbe probe;
    QtDictionaryDialog dictionaryDialog{&window};
    SplashWindow splashWindow;
    SteadyClock clock;
    Splash splash;
    WindowCommands form;
};

// One pixel is 15 twips at 96 dots per inch (1440 twips per inch / 96), and integer division drops
// any remainder. For example, 4425 / 15 gives 295.
QRect twips(int left, int top, int width, int height)
{
    return {left / 15, top / 15, width / 15, height / 15};
}

// With twice set, a single click is followed by a double-click on the centre of the row's first
// column, the way a person double-clicks it.
void clickRow(ListControl& list, int row, bool twice = false)
{
    const QRect area = list.visualRect(list.model()->index(row, 0));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, area.center());
    if (twice) QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, area.center());
}

std::vector<std::string> words(WindowCommands& form)
{
    std::vector<std::string> out;
    // Reads the words back from the form's list rather than the widget, so each test checks what
    // the program holds.
    for (int row = 0; row < form.wordList().count(); ++row) out.emplace_back(form.wordList().text(row));
    return out;
}

TEST(MainWindowGui, EveryControlStandsWhereTheLayoutTablePutsIt)
{
    Program p;
    // Twips to pixels at 96 dots per inch, on the table's most awkward figures.
    EXPECT_EQ(twips(120, 4425, 7800, 3255), QRect(8, 295, 520, 217));
    const auto check = [&](const ControlPlace& at) {
        auto* widget = p.window.findChild<QWidget*>(at.objectName);
        ASSERT_NE(widget, nullptr) << at.objectName;
        EXPECT_EQ(widget->geometry(), twips(at.left, at.top, at.width, at.height)) << at.objectName;
    };
    for (const ControlPlace& at : {layout::kWordList, layout::kDisplayOptionFrame, layout::kShowWordBox,
                                   layout::kResultList, layout::kProgressBar})
        check(at);
    // Every button must stand where the table says, carry its caption, and use bold Arial at 11.25
    // points.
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
    // Equal minimum and maximum sizes fix the window at 536 by 624. With the maximise button also
    // absent, the user cannot resize it.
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
    // Worked case: x = 100 + (1920 − 536) / 2 = 100 + 692 and y = (1080 − 655) / 2 = 212.5, which
    // is kept as 212.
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

TEST(MainWindowGui, TabOrderRunsFromTheListsThroughTheButtons)
{
    Program p;
    const char* order[] = {"ListView1",   "ListView2",    "PushButton6", "PushButton3",
                           "PushButton1", "PushButton17", "PushButton4", "PushButton13",
                           "PushButton2", "Check5",       "PushButton5", "PushButton7"};
    QWidget* at = p.window.findChild<QWidget*>(order[0]);
    // Widgets with no focus policy, such as the frame, are skipped, so only the controls Tab can
    // reach are compared against the list.
    for (std::size_t i = 1; i < std::size(order); ++i) {
        at = at->nextInFocusChain();
        while (at->focusPolicy() == Qt::NoFocus) at = at->nextInFocusChain();
        EXPECT_EQ(at->objectName(), order[i]);
    }
}

TEST(MainWindowGui, TabLeavesTheListsAndTheArrowKeysMoveTheRow)
{
    Program p;
    // The samples give the word list more than one row, so Down has somewhere to move.
    p.click(WindowButton::LoadSamples);
    QApplication::setActiveWindow(&p.window);
    ListControl& words = p.window.wordList();
    words.setFocus();
    words.selectRow(0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(words.selectedRow(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &p.window.resultsList());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), &words);
    // Tabbing away and back must leave the word list's selection where the Down key put it.
    EXPECT_EQ(words.selectedRow(), 1);
}

TEST(MainWindowGui, TheResultsFollowNewRowsOnlyWhileTheLastRowIsInView)
{
    Program p;
    ResultList& results = p.form.resultList();
    const auto add = [&] { results.append(foundRow("row", "row", 1)); };
    // A hundred rows is enough for the scroll bar to have a range.
    for (int i = 0; i < 100; ++i) add();
    QScrollBar& bar = *p.window.resultsList().verticalScrollBar();
    EXPECT_EQ(bar.value(), bar.maximum()); // following
    bar.setValue(0);                       // the user scrolls up to read
    add();
    // Once the user has scrolled away from the end, a new row must not pull the view back down.
    EXPECT_EQ(bar.value(), 0);
    bar.setValue(bar.maximum());
    add();
    // Back at the end, the list follows new rows again.
    EXPECT_EQ(bar.value(), bar.maximum());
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
    // The first result row arrives while the run is still going. The handler notes the button's
    // state at that moment and then presses Escape, so the run stops after word 1 of 3.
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

TEST(MainWindowGui, CtrlCommaOpensTheDictionaryDialog)
{
    Program p;
    QApplication::setActiveWindow(&p.window);
    answerNextDialog([](QWidget& dialog) {
        // Ticking offline and pressing OK must change the host both in the form and in the saved
        // settings.
        QTest::mouseClick(dialog.findChild<QCheckBox*>("offline"), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    });
    QTest::keyClick(&p.window, Qt::Key_Comma, Qt::ControlModifier);
    EXPECT_EQ(p.form.dictionaryHost(), "offline");
    EXPECT_EQ(p.settings.value("Dictionary host"), "offline");
}

TEST(MainWindowGui, AddOneWordTakesWhatIsTypedIntoTheRealInputBox)
{
    Program p;
    MessageBoxWatcher boxes;
    // Each answer is queued before the click that opens its box. The third is answered with false,
    // and nothing is added from it and no message appears.
    typeIntoNextInputBox("baby");
    p.click(WindowButton::AddOneWord);
    typeIntoNextInputBox("New Hampshire");
    p.click(WindowButton::AddOneWord);
    typeIntoNextInputBox("ignored", false);
    p.click(WindowButton::AddOneWord);

    EXPECT_EQ(words(p.form), std::vector<std::string>{"baby"});
    ASSERT_EQ(boxes.seen.size(), 1u);
    // The two-word "New Hampshire" is refused with a warning, and only "baby" joins the list.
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
    // Delete removes the selected row even with Shift held.
    QTest::keyClick(&list, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(words(p.form), (std::vector<std::string>{"one", "two", "four", "five"}));
    clickRow(list, 0);
    QTest::keyClick(&list, Qt::Key_Period); // the X11 key symbol of "." is 46 too; it must not remove
    EXPECT_EQ(p.form.wordList().count(), 4);
    // A double-click on row 0 removes it as well, which leaves three words.
    clickRow(list, 0, true);
    EXPECT_EQ(words(p.form), (std::vector<std::string>{"two", "four", "five"}));
}

TEST(MainWindowGui, DoubleClickOnAnEmptyListDoesNothing)
{
    Program p;
    MessageBoxWatcher boxes;
    QTest::mouseDClick(p.window.resultsList().viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    // Neither a double-click nor Delete on an empty results list may remove anything or show a
    // message.
    QTest::keyClick(&p.window.resultsList(), Qt::Key_Delete);
    EXPECT_EQ(p.form.resultList().count(), 0);
    EXPECT_TRUE(boxes.seen.empty());
}

TEST(MainWindowGui, SampleDataTwiceGivesSixRowsAndOneAppendIsOneInsertion)
{
    Program p;
    // The model tester checks every change the model reports and stops the test on the first
    // inconsistency.
    QAbstractItemModelTester tester(p.window.wordList().model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy inserted(p.window.wordList().model(), &QAbstractItemModel::rowsInserted);
    p.click(WindowButton::LoadSamples);
    p.click(WindowButton::LoadSamples);
    EXPECT_EQ(words(p.form), (std::vector<std::string>{"baby", "diamond", "New Hampshire", "baby", "diamond",
                                                       "New Hampshire"}));
    // Six rows bring six rowsInserted signals, one for each appended word.
    EXPECT_EQ(inserted.count(), 6);
    EXPECT_EQ(p.window.wordList().model()->rowCount(), 6);
}

// A model that announces two new rows and adds one: the model tester must stop the test on it.
class MiscountingModel final : public QAbstractListModel {
public:
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_rows; }
    QVariant data(const QModelIndex&, int) const override { return {}; }
    void appendOne()
    {
        // The announced range m_rows to m_rows + 1 covers two rows, while only one is added.
        beginInsertRows({}, m_rows, m_rows + 1);
        ++m_rows;
        endInsertRows();
    }

private:
    int m_rows = 0;
};

TEST(MainWindowGuiDeathTest, TheModelTesterStopsOnAModelThatMiscountsItsRows)
{
    // The threadsafe style runs the death statement in a fresh copy of the test program, which
    // suits a process that already has a Qt application running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The empty pattern accepts any message. Only the process stopping counts.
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
    // Column 1 shows the syllable count passed to foundRow, here 2.
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), "2");
    EXPECT_EQ(model.data(model.index(0, 0), Qt::CheckStateRole).toInt(), Qt::Checked);
    model.setData(model.index(0, 0), Qt::Unchecked, Qt::CheckStateRole);
    // Clearing the check box through the model reaches the form's result list.
    EXPECT_FALSE(p.form.resultList().checked(0));
}

TEST(MainWindowGui, WordListAndDisplayOptionSurviveACloseAndRestart)
{
    {
        Program first;
        first.click(WindowButton::LoadSamples);
        // ";" separates the saved words, so "semi;colon" comes back after the restart as two
        // words.
        first.form.wordList().append("semi;colon");
        QTest::mouseClick(first.window.findChild<QCheckBox*>("Check5"), Qt::LeftButton, {}, QPoint(5, 9));
        // Closing the window saves the word list and the display option for the next Program.
        first.window.close();
    }
    Program second;
    EXPECT_EQ(words(second.form),
              (std::vector<std::string>{"baby", "diamond", "New Hampshire", "semi", "colon"}));
    EXPECT_TRUE(second.window.displayOptionChecked());
    // Clearing the words and closing saves an empty "Zip Codes", so the third start has an empty
    // list.
    second.form.clearWords();
    second.window.close();
    Program third;
    EXPECT_EQ(third.form.wordList().count(), 0);
    EXPECT_EQ(third.settings.value("Zip Codes"), "");
}

TEST(MainWindowGui, SettingsKeepEveryTextExactlyAndReadablePlainOnesUnquoted)
{
    std::string file;
    // The strings cover edge spaces, quotes, a backslash, a line break, Variant-like text, the
    // separators "," and ";", and the empty string. Each must be read back unchanged.
    const std::string awkward[] = {" leading",   "trailing ",   "quote\"d", "back\\slash",
                                   "two\nlines", "@Variant(x)", "a,b;c",    ""};
    {
        QtSettings settings;
        for (std::size_t i = 0; i < std::size(awkward); ++i)
            settings.setValue("k" + std::to_string(i), awkward[i]);
        settings.setValue("Zip Codes", "baby;New Hampshire;");
        file = settings.fileName();
    }
    QtSettings again;
    for (std::size_t i = 0; i < std::size(awkward); ++i)
        EXPECT_EQ(again.value("k" + std::to_string(i)), awkward[i]);
    // A plain value is written without quotes. The space in the key appears as %20.
    EXPECT_NE(readFile(file).find("Zip%20Codes=baby;New Hampshire;\n"), std::string::npos);
}

TEST(MainWindowGui, HandEditedSettingsWithCommasComeBackWhole)
{
    std::string file;
    {
        QtSettings settings;
        settings.setValue("Show word", "0");
        file = settings.fileName();
    }
    {
        std::ofstream out(file, std::ios::trunc);
        // The hand-written file puts commas inside words and a space before the 1. The commas stay
        // inside the words rather than splitting them, and the space does not stop the option from
        // reading as checked.
        out << "[Kestrova]\nZip%20Codes=one, two;three,four;\nShow%20word= 1\n";
    }
    Program p;
    EXPECT_EQ(words(p.form), (std::vector<std::string>{"one, two", "three,four"}));
    EXPECT_TRUE(p.window.displayOptionChecked());
    EXPECT_EQ(p.settings.value("Show word"), "1");
}

// Writes one value so the settings file exists, then returns its path for a test to overwrite.
std::string settingsFile()
{
    QtSettings settings;
    settings.setValue("Show word", "0");
    return settings.fileName();
}

// A settings file the program cannot use starts the window all the same; closing keeps what it can.
TEST(MainWindowGui, ASettingsFileOfGarbageStillStartsTheWindowAndKeepsWhatReadsAsSettings)
{
    const std::string file = settingsFile();
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        // Taking an explicit length keeps the leading zero byte and the bytes after it, where a
        // plain literal conversion would stop at the first zero.
        out << std::string("\0\xff[\x01=\n=\"\\\n[Kestrova]\nZip%20Codes=kept;\n\x80\x81", 40);
    }
    Program p;
    // Among the garbage, the one line that reads as a setting still gives its word.
    EXPECT_EQ(words(p.form), std::vector<std::string>{"kept"});
    p.click(WindowButton::LoadSamples);
    p.window.close();
    QtSettings after;
    // Closing keeps "kept" and appends the samples after it.
    EXPECT_EQ(after.value("Zip Codes"), "kept;baby;diamond;New Hampshire;");
}

TEST(MainWindowGui, ASettingsFileThatIsAFolderStillStartsTheWindow)
{
    const std::string file = settingsFile();
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    Program p; // nothing to read: the window starts with an empty list
    EXPECT_TRUE(words(p.form).empty());
    p.click(WindowButton::LoadSamples);
    p.window.close(); // nothing can be written there, and nothing else breaks
    EXPECT_TRUE(std::filesystem::is_directory(file));
    std::filesystem::remove(file);
}

TEST(MainWindowGui, AFiftyMegabyteWordListComesBackWhole)
{
    std::string list;
    // Each entry "w<i>;" through w9999999 is at most 9 bytes. 5 million entries therefore come to
    // under 45 million bytes, so 50 million bytes needs more than 5 million words.
    for (int i = 0; list.size() < 50'000'000; ++i) (list += "w" + std::to_string(i)) += ';';
    {
        QtSettings settings;
        settings.setValue("Zip Codes", list);
    }
    Program p;
    const int count = p.form.wordList().count();
    EXPECT_GT(count, 5'000'000);
    p.window.close();
    QtSettings after;
    // The value written on close has the same size as the one read in, so no words were lost or
    // added on the way.
    EXPECT_EQ(after.value("Zip Codes")->size(), list.size());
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
        // "unknown" has no page on the server, so it is the one word the final message names, and
        // it adds no row.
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

// Types the names into the real file dialog, in the folder, and presses Enter, as a person would.
void chooseInNextFileDialog(const std::string& folder, const QString& typed, QStringList* filters = nullptr,
                            QString* title = nullptr)
{
    // The lambda captures by value, so filters and title must still be valid when the dialog
    // finally opens.
    answerNextDialog([=](QWidget& widget) {
        auto& dialog = dynamic_cast<QFileDialog&>(widget);
        if (filters) *filters = dialog.nameFilters();
        if (title) *title = dialog.windowTitle();
        dialog.setDirectory(QString::fromStdString(folder));
        auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
        // Several names, each in double quotes, choose several files at once. Return then accepts
        // the dialog.
        name->setText(typed);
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
    // second.txt is typed first, so its words come first in the list below.
    chooseInNextFileDialog(folder.path().string(), "\"second.txt\" \"first.txt\"", &filters, &title);
    p.click(WindowButton::LoadWordFiles);
    EXPECT_EQ(title, "Load List(s) - Hold Ctrl to select multiple list files");
    EXPECT_EQ(filters, (QStringList{"Text Files (*.txt)", "All Files (*)"}));
    // The byte-order mark is dropped, and spaces, line breaks and ";" all separate words.
    EXPECT_EQ(words(p.form), (std::vector<std::string>{"four", "five", "one", "two", "three"}));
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
    // results.txt already exists, so the overwrite question comes up and is answered Yes.
    answerNextQuestion(QMessageBox::Yes);
    p.click(WindowButton::saveResultsText);
    EXPECT_EQ(title, "Save");
    EXPECT_EQ(readFile(folder.file("results.txt")), goldenFile("two_rows_table.txt"));
    p.click(WindowButton::CopyResults);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), goldenFile("two_rows_clipboard.txt"));
    p.click(WindowButton::SaveSpreadsheet);
    // Saving a spreadsheet hands the file to the program the launcher found, and nothing else is
    // started.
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
    // Answering No does not write the file. Instead the save dialog comes back, and this callback
    // closes it, so the save ends without touching notes.txt.
    answerNextQuestion(QMessageBox::No, &asked, [] {
        QApplication::activeModalWidget()->close(); // then the user cancels the save dialog
    });
    p.click(WindowButton::saveResultsText);
    EXPECT_TRUE(asked.contains("notes.txt")) << asked.toStdString();
    EXPECT_EQ(readFile(folder.file("notes.txt")), "my notes");
}

TEST(MainWindowGui, ANameWithoutExtensionIsSavedAsTextAndTheNextDialogOpensInTheSameFolder)
{
    TempFolder folder;
    Program p;
    chooseInNextFileDialog(folder.path().string(), "results");
    p.click(WindowButton::saveResultsText);
    // A name with no extension is saved with .txt added.
    EXPECT_EQ(readFile(folder.file("results.txt")), goldenFile("empty_results.txt"));
    // The chosen folder is stored as Last folder, which is where the next file dialog opens.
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
    // A drag that carries file URLs is accepted on entering the window.
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(inside, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&p.window, &drop);
    // The dropped files load in the order of their URLs, as if they had been chosen in the dialog.
    EXPECT_EQ(words(p.form), (std::vector<std::string>{"one", "two", "three"}));
    QMimeData text;
    text.setText("not a file");
    QDragEnterEvent refused(inside, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&p.window, &refused);
    // A drag that carries only text is refused on entering.
    EXPECT_FALSE(refused.isAccepted());
}

} // namespace
} // namespace kestrova
