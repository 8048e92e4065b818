// The settings file: what a close keeps and a restart brings back, and files the program cannot use.

#include "gui/desktop_program.h"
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
#include <sys/stat.h>

namespace kestrova {
namespace {

using namespace kestrova::testing;

TEST(MainWindowGui, WordListAndDisplayOptionSurviveACloseAndRestart)
{
    {
        // The inner block ends the first program before the second starts, so the second can only
        // get the list and the option back from what the first kept on closing.
        Program first;
        first.click(WindowButton::LoadSamples);
        // This text comes back below as the two words "semi" and "colon", because the kept list
        // separates words with semicolons.
        first.form.wordList().append("semi;colon");
        QTest::mouseClick(first.window.findChild<QCheckBox*>("Check5"), Qt::LeftButton, {}, QPoint(5, 9));
        first.window.close();
    }
    Program second;
    EXPECT_EQ(words(second.form),
              (std::vector<std::string>{"baby", "diamond", "New Hampshire", "semi", "colon"}));
    EXPECT_TRUE(second.window.displayOptionChecked());
    // Clearing and then closing must be kept too: the third program starts with no words, and the
    // kept value is the empty text.
    second.form.clearWords();
    second.window.close();
    Program third;
    EXPECT_EQ(third.form.wordList().count(), 0);
    EXPECT_EQ(third.settings.value("Zip Codes"), "");
}

TEST(MainWindowGui, SettingsKeepEveryTextExactlyAndReadablePlainOnesUnquoted)
{
    std::string file;
    // Each text is one a settings file could mangle: a space at either end, a quote, a backslash,
    // a line break, text in the form Qt uses for variants, commas and semicolons, and the empty
    // text.
    const std::string awkward[] = {" leading",   "trailing ",   "quote\"d", "back\\slash",
                                   "two\nlines", "@Variant(x)", "a,b;c",    ""};
    {
        QtSettings settings;
        for (std::size_t i = 0; i < std::size(awkward); ++i)
            settings.setValue("k" + std::to_string(i), awkward[i]);
        // A plain value like this must be written unquoted, with only the space in its key escaped
        // as %20, as the search below checks.
        settings.setValue("Zip Codes", "baby;New Hampshire;");
        file = settings.fileName();
    }
    // This second object is opened after the first one's block has ended, and it must read back
    // each of the eight texts exactly.
    QtSettings again;
    for (std::size_t i = 0; i < std::size(awkward); ++i)
        EXPECT_EQ(again.value("k" + std::to_string(i)), awkward[i]);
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
        // Truncating replaces what the program wrote with hand-written lines: the words with
        // commas must come back whole, split only at semicolons, and the space after "=" must not
        // stop "1" from reading as checked.
        std::ofstream out(file, std::ios::trunc);
        out << "[Kestrova]\nZip%20Codes=one, two;three,four;\nShow%20word= 1\n";
    }
    Program p;
    EXPECT_EQ(words(p.form), (std::vector<std::string>{"one, two", "three,four"}));
    EXPECT_TRUE(p.window.displayOptionChecked());
    EXPECT_EQ(p.settings.value("Show word"), "1");
}

// Writes one value so that the settings file exists, then returns its path so that a test can
// replace the file with something the program cannot use.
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
        // The length is passed so that the string keeps its leading NUL byte and everything after
        // it; built from the literal alone, the string would stop at that NUL. Among the garbage
        // stands one readable section with a word list, which is all the test expects back.
        out << std::string("\0\xff[\x01=\n=\"\\\n[Kestrova]\nZip%20Codes=kept;\n\x80\x81", 40);
    }
    Program p;
    EXPECT_EQ(words(p.form), std::vector<std::string>{"kept"});
    p.click(WindowButton::LoadSamples);
    p.window.close();
    QtSettings after;
    // The samples are appended after the kept word, and every word in the kept value ends with a
    // semicolon, the last one included.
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
    // The watcher is made before the close so that it sees the box the close raises; the 3 words
    // in its text are the samples loaded above.
    MessageBoxWatcher boxes;
    p.window.close(); // nothing can be written there: the user hears so, and nothing else breaks
    EXPECT_TRUE(std::filesystem::is_directory(file));
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].text.toStdString(),
              "The word list (3 words) could not be kept for the next start: cannot write '" + file +
                  "': it is not a regular file. Check that its folder can be written and the disk has room.");
    std::filesystem::remove(file);
}

TEST(MainWindowGui, ASettingsFileThatIsAFifoStillStartsTheWindowAtOnce)
{
    const std::string file = settingsFile();
    std::filesystem::remove(file);
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); // nobody ever writes it: a read would wait for ever
    {
        Program p;
        EXPECT_TRUE(p.window.isVisible());
        EXPECT_TRUE(words(p.form).empty());
        MessageBoxWatcher boxes;
        p.window.close();
        ASSERT_EQ(boxes.seen.size(), 1u);
        EXPECT_TRUE(boxes.seen[0].text.contains("it is not a regular file"));
    }
    std::filesystem::remove(file);
}

TEST(MainWindowGui, AFiftyMegabyteWordListComesBackWhole)
{
    std::string list;
    // Entries "w0;", "w1;" and so on are added until the text reaches 50,000,000 bytes. From
    // w1000000 on, each entry takes 9 bytes, which comes to about 5.68 million words, above the
    // 5,000,000 checked below.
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
    // Closing writes the whole list back, so the kept value has exactly the length of the text
    // first stored.
    EXPECT_EQ(after.value("Zip Codes")->size(), list.size());
}

} // namespace
} // namespace kestrova

namespace kestrova {
namespace {

// The program as main() runs it: the window is on screen before the last session's list fills it.
TEST(DesktopProgram, TheWindowShowsBeforeTheLastSessionsWordListFillsIt)
{
    {
        QtSettings settings;
        settings.setValue("Zip Codes", "one;two;three;");
        settings.setValue("Dictionary host", "offline");
        settings.setValue("Open home page", "0");
    }
    DesktopProgram program("/nonexistent");
    program.start();
    const QAbstractItemModel& words = *program.window().wordList().model();
    EXPECT_TRUE(program.window().isVisible());
    EXPECT_EQ(words.rowCount(), 0);
    // One pass of the event loop lets the deferred filling run; afterwards the three kept words
    // are rows in their kept order, with "three" last.
    QApplication::processEvents();
    ASSERT_EQ(words.rowCount(), 3);
    EXPECT_EQ(words.data(words.index(2, 0)).toString(), "three");
}

} // namespace
} // namespace kestrova
