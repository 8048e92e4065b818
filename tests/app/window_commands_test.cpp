/*
 * Drives the window's commands through ScriptedForm, whose fakes record what the form does: a
 * journal of window steps, settings values and writes, message boxes, process commands,
 * connectivity probes, shell opens, page requests and the dictionary dialog's answers. Each test
 * builds a Harness and calls startUp before any other command. It then scripts the fakes' answers
 * and checks what they recorded. The harness takes a draw and a folder for optional files, and the
 * tests read settings such as "Dictionary host", "Show word" and "Zip Codes" back from the fake
 * store.
 */
#include "app/connectivity_check.h"
#include "app/window_commands.h"
#include "tests/support/scripted_form.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace kestrova {
namespace {

using namespace kestrova::testing;

using Harness = ScriptedForm;

// The folder holds a style sheet, the hand cursor and two splash pictures, so the journal fixes
// the order of every startUp step. a.png is expected even though b.png was written first, so the
// picture shown does not follow the order of writing.
TEST(WindowCommands, StartUpRunsEveryStepInItsOrder)
{
    TempFolder folder;
    folder.write("x/o.cjs", "QPushButton { color: navy; }");
    folder.write("HAND-M.CUR", "cursor");
    folder.write("Splash/b.png", "picture");
    folder.write("Splash/a.png", "picture");
    // A draw of 0.5 lies outside the band that opens the home page, so no shell open joins the
    // journal.
    Harness h(0.5, folder.path().string());
    // The scripted ping reply reports an unreachable network, which leads to the offline warning
    // checked below.
    h.processes.output = "connect: Network is unreachable";
    h.form.startUp();
    const std::string at = folder.path().string();
    // The screen is 1920 x 1080 pixels; the window's outer size 8160 x 9810 twips. The connectivity check
    // waits until the window is on screen.
    EXPECT_EQ(h.journal, (std::vector<std::string>{"button face", "style " + at + "/x/o.cjs", "centre",
                                                   "title Kestrova", "icon", "cursor " + at + "/HAND-M.CUR",
                                                   "splash caption Kestrova", "splash picture a.png",
                                                   "splash shown", "splash centred", "splash hidden"}));
    // startUp itself runs no command; the check starts only once windowShown is called.
    EXPECT_TRUE(h.processes.commands.empty());
    h.form.windowShown();
    // The probe is asked for the host on port 443 first, then ping is run with one packet; the
    // unreachable reply makes the warning the journal's last entry.
    EXPECT_EQ(h.probe.asked, std::vector<std::string>{"www.merriam-webster.com:443"});
    EXPECT_EQ(h.processes.commands, std::vector<std::string>{"ping -n -c 1 -W 2 -- www.merriam-webster.com"});
    EXPECT_EQ(h.journal.back(), "message " + offlineWarning(""));
    // The warning box carries the program's title and no icon.
    EXPECT_EQ(h.messages.shown[0].title, "Kestrova");
    EXPECT_EQ(h.messages.shown[0].icon, MessageIcon::None);
    // startUp also sets the list columns: the word list's header begins with a space and the
    // result list has two columns.
    EXPECT_EQ(h.form.wordList().columnText(0), " Words");
    EXPECT_EQ(h.form.resultList().columnCount(), 2);
    EXPECT_EQ(h.form.resultList().columnText(1), "Syllables Count");
}

// An "offline" host skips the probe, the ping and any warning, even after the window is shown.
TEST(WindowCommands, TheOfflineDictionaryNeedsNoConnectivityCheck)
{
    Harness h;
    h.settings.values["Dictionary host"] = "offline";
    h.form.startUp();
    h.form.windowShown();
    EXPECT_TRUE(h.probe.asked.empty());
    EXPECT_TRUE(h.processes.commands.empty());
    EXPECT_TRUE(h.messages.shown.empty());
}

// With no optional files only three steps run, and startUp writes no setting, not even "Show
// word", when none was stored.
TEST(WindowCommands, FirstStartWithoutOptionalFilesShowsNothingAndStoresNothing)
{
    Harness h;
    h.form.startUp();
    EXPECT_EQ(h.journal, (std::vector<std::string>{"centre", "title Kestrova", "icon"}));
    EXPECT_TRUE(h.settings.writes.empty());
    EXPECT_FALSE(h.view.checked);
    EXPECT_EQ(h.form.wordList().count(), 0);
}

// Only the cursor file is present, so its step follows the icon and no splash step appears.
TEST(WindowCommands, StartUpLoadsTheHandPointerOnlyWhenTheFileExists)
{
    TempFolder folder;
    folder.write("HAND-M.CUR", "cursor");
    Harness h(0.5, folder.path().string());
    h.form.startUp();
    EXPECT_EQ(h.journal, (std::vector<std::string>{"centre", "title Kestrova", "icon",
                                                   "cursor " + folder.file("HAND-M.CUR")}));
}

// One row of the "Show word" table: a name for the instance, the stored text or nullopt for an
// absent key, and whether the box should end up ticked.
struct StoredShowWord {
    const char* name;
    std::optional<std::string> stored;
    bool ticked;
};

class ShowWordSetting : public ::testing::TestWithParam<StoredShowWord> {};

// Ticked rows must store "1" afterwards, so " 1" and "1.0" are rewritten; unticked rows keep their
// text, and an absent key stays absent.
TEST_P(ShowWordSetting, ChecksTheBoxOnlyForOneAndRewritesIt)
{
    const auto& [name, stored, ticked] = GetParam();
    Harness h;
    if (stored) h.settings.values["Show word"] = *stored;
    h.form.startUp();
    EXPECT_EQ(h.view.checked, ticked);
    // Both sides map an absent key to "(missing)", so the Missing row passes only if startUp wrote
    // no value.
    const std::string expected = ticked ? "1" : stored.value_or("(missing)");
    EXPECT_EQ(h.settings.values.count("Show word") ? h.settings.values.at("Show word") : "(missing)",
              expected);
}

// The lambda names each instance after its row, such as LeadingSpace, so a failure shows which
// stored text broke.
INSTANTIATE_TEST_SUITE_P(
    WindowCommands, ShowWordSetting,
    ::testing::Values(StoredShowWord{"One", "1", true}, StoredShowWord{"LeadingSpace", " 1", true},
                      StoredShowWord{"Decimal", "1.0", true}, StoredShowWord{"Zero", "0", false},
                      StoredShowWord{"Two", "2", false}, StoredShowWord{"Letter", "x", false},
                      StoredShowWord{"Empty", "", false}, StoredShowWord{"Missing", std::nullopt, false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(WindowCommands, HomePageOpensOnlyWhenTheDrawIsSeven)
{
    for (const auto& [draw, opens] : {std::pair{0.06, true},
                                      {0.0699, true},
                                      {0.07, false},
                                      {0.05, false},
                                      {0.0, false},
                                      {0.999, false}}) {
        Harness h(draw);
        h.form.startUp();
        EXPECT_EQ(h.shell.opened.size(), opens ? 1u : 0u) << draw;
        // Each startUp seeds the random source exactly once, with a value in [0, 86400).
        ASSERT_EQ(h.random.seeds.size(), 1u);
        EXPECT_GE(h.random.seeds[0], 0.0f);
        EXPECT_LT(h.random.seeds[0], 86400.0f);
        if (opens) {
            EXPECT_EQ(h.shell.opened[0], "https://www.kestrova.com/");
        }
    }
}

// The stored "0" wins over the opening draw. The dialog then shows the option off, and an answer
// whose fourth field is true stores "1".
TEST(WindowCommands, TheHomePageSwitchedOffInTheSettingsNeverOpens)
{
    Harness h(0.06); // the draw that opens it
    h.settings.values["Open home page"] = "0";
    h.form.startUp();
    EXPECT_TRUE(h.shell.opened.empty());
    h.dictionaryDialog.answer = DictionarySetting{"", false, false, true};
    h.form.chooseDictionary();
    EXPECT_FALSE(h.dictionaryDialog.shown.at(0).homePage);
    EXPECT_EQ(h.settings.values.at("Open home page"), "1");
}

TEST(WindowCommands, RestoresTheStoredWordListAfterTheColumnsAndStoresItAtClose)
{
    Harness h;
    // Stored words are parted by ";" and the empty piece is dropped: "baby;;di;amond;" gives baby,
    // di and amond, so the count is 3 and text(2) is amond.
    h.settings.values["Zip Codes"] = "baby;;di;amond;";
    h.form.startUp();
    EXPECT_EQ(h.form.wordList().count(), 3);
    EXPECT_EQ(h.form.wordList().text(2), "amond");
    h.form.wordList().append("New Hampshire");
    const int processedBefore = h.events.processed;
    h.form.storeOnClose();
    // Each word is written with its own trailing ";", the added one included, and the empty piece
    // read at start is not written back.
    EXPECT_EQ(h.settings.values.at("Zip Codes"), "baby;di;amond;New Hampshire;");
    EXPECT_EQ(h.events.processed, processedBefore + 1); // the event loop runs once after storing
}

// A failed settings write is reported with the word count, here "1 word", the store's own error
// text and advice, under an exclamation icon.
TEST(WindowCommands, AWordListThatCannotBeKeptIsNamedWithItsPlaceAtClose)
{
    Harness h;
    h.form.startUp();
    h.form.wordList().append("baby");
    h.settings.writeFailure = "cannot write '/home/me/.config/Orvanta/Kestrova.conf'";
    h.form.storeOnClose();
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0].text,
              "The word list (1 word) could not be kept for the next start: cannot write "
              "'/home/me/.config/Orvanta/Kestrova.conf'. Check that its folder can be "
              "written and the disk has room.");
    EXPECT_EQ(h.messages.shown[0].icon, MessageIcon::Exclamation);
}

// Blanks around the word go first; then a plain space inside breaks the one-word rule, and so does ";",
// which parts the stored words.
TEST(WindowCommands, AddOneWordTrimsThenRefusesThePlainSpaceAndTheStoredListsSeparator)
{
    Harness h;
    h.form.startUp();
    // The seven answers in order: "" adds nothing silently; "New Hampshire" is refused; "  baby "
    // and "\tbaby\n" trim to baby; " " trims to nothing and is dropped silently; "tab\there" is
    // kept, since only a plain space counts; "semi;colon" is refused. That gives three words and
    // two messages.
    h.input.answers = {"", "New Hampshire", "  baby ", "\tbaby\n", " ", "tab\there", "semi;colon"};
    for (std::size_t i = 0; i < 7; ++i) h.form.addOneWord();

    ASSERT_EQ(h.form.wordList().count(), 3);
    EXPECT_EQ(h.form.wordList().text(0), "baby");
    EXPECT_EQ(h.form.wordList().text(1), "baby");
    EXPECT_EQ(h.form.wordList().text(2), "tab\there");
    ASSERT_EQ(h.messages.shown.size(), 2u);
    for (const ShownMessage& shown : h.messages.shown) {
        EXPECT_EQ(shown.text, "Must be one word only.");
        EXPECT_EQ(shown.title, "Kestrova");
        EXPECT_EQ(shown.icon, MessageIcon::Exclamation);
    }
    EXPECT_EQ(h.input.prompts[0], "Enter word to add: |Kestrova");
}

TEST(WindowCommands, ClearingOneListLeavesTheOtherAndTheProgressBar)
{
    Harness h;
    h.form.startUp();
    h.form.addSampleWords();
    const ResultRow baby = foundRow("baby", "ba·by", 2);
    h.form.resultList().append(baby);
    h.view.progressValue = 40;
    // clearResults empties only the result list: the three sample words and the progress value of
    // 40 stay.
    h.form.clearResults();
    EXPECT_EQ(h.form.wordList().count(), 3);
    EXPECT_EQ(h.form.resultList().count(), 0);
    EXPECT_EQ(h.view.progressValue, 40);
    h.form.resultList().append(baby);
    // clearWords likewise leaves the result row appended after the first clear.
    h.form.clearWords();
    EXPECT_EQ(h.form.wordList().count(), 0);
    EXPECT_EQ(h.form.resultList().count(), 1);
}

TEST(WindowCommands, DeleteRemovesTheSelectedRowAndWithoutOneChangesNothingAndShowsNothing)
{
    Harness h;
    h.form.startUp();
    h.form.addSampleWords();
    // Without a row, a double-click, Delete on either list and another key on row 0 change nothing
    // and show no box.
    h.form.wordListDoubleClicked(std::nullopt);
    h.form.wordListKeyPressed(ListKey::Delete, std::nullopt);
    h.form.resultListKeyPressed(ListKey::Delete, std::nullopt);
    h.form.wordListKeyPressed(ListKey::Other, 0);
    EXPECT_EQ(h.form.wordList().count(), 3);
    EXPECT_TRUE(h.messages.shown.empty());
    // Deleting row 1 moves the third sample word up to row 1.
    h.form.wordListKeyPressed(ListKey::Delete, 1);
    EXPECT_EQ(h.form.wordList().text(1), "New Hampshire");
}

TEST(WindowCommands, EscapeStopsARunAtOnceDroppingItsPagesAndKeepsTheRowsDone)
{
    Harness h;
    h.settings.values["Dictionary host"] = "dict";
    h.form.startUp();
    for (const auto& [word, passes] : {std::pair{"a", 1}, {"b", 50}, {"c", 50}}) {
        h.form.wordList().append(word);
        // Page "a" is given 1 pass and the others 50, so the stop lands while "b" is still
        // loading.
        h.documents.pages["http://dict/dictionary/" + std::string(word)] = {
            "<div class=\"headword\"><h2>" + std::string(word) + "</h2></div>", passes, std::nullopt};
    }
    int waitsAtEscape = 0;
    // On each pass of the event loop the hook waits for the first result row, records the wait
    // count at that moment, and stops the run only once.
    h.events.onEvents = [&] {
        if (h.form.resultList().count() != 1 || waitsAtEscape) return;
        waitsAtEscape = h.events.waits;
        h.form.stopSplitting(); // while "b" is loading
    };
    int abortedAtTheBox = -1;
    // The box hook records how many pages had been aborted when the closing message appears.
    h.messages.onShow = [&] { abortedAtTheBox = h.documents.aborted; };
    h.form.startSplitting();
    EXPECT_EQ(h.form.resultList().count(), 1);
    EXPECT_LE(h.events.waits, waitsAtEscape + 1); // no wait for the slow page
    EXPECT_EQ(abortedAtTheBox, 2);                // both pages stopped before the box
    ASSERT_FALSE(h.messages.shown.empty());
    EXPECT_EQ(h.messages.shown.back().text, "Stopped after 1 of 3 words.");
    // The running flag is set once when the run starts and cleared once when it stops.
    EXPECT_EQ(h.view.lookupRunning, (std::vector<bool>{true, false}));
    h.form.stopSplitting(); // no run: nothing to stop, and the next run goes to its end
    h.events.onEvents = nullptr;
    h.messages.onShow = nullptr;
    h.form.startSplitting();
    EXPECT_EQ(h.form.resultList().count(), 3);
}

TEST(WindowCommands, TheDictionaryIsChosenWithoutEditingFilesAndStoredInItsSetting)
{
    Harness h;
    h.form.startUp();
    // The scripted ping reply shows no packet received, so the check in the dialog reports that
    // the host does not answer.
    h.processes.output = "1 packets transmitted, 0 received";
    h.dictionaryDialog.checkHost = "";
    // An answer with its second field true stores "offline" as the host.
    h.dictionaryDialog.answer = DictionarySetting{"", true};
    h.form.chooseDictionary();
    EXPECT_EQ(h.dictionaryDialog.shown.at(0).host, "www.merriam-webster.com");
    EXPECT_FALSE(h.dictionaryDialog.shown.at(0).offline);
    EXPECT_EQ(
        h.dictionaryDialog.checked,
        "www.merriam-webster.com does not answer. Check the network connection, or use the built-in offline "
        "dictionary.");
    EXPECT_EQ(h.settings.values.at("Dictionary host"), "offline");
    EXPECT_EQ(h.form.dictionaryHost(), "offline");

    // With the probe opening, the check of localhost:8080 reports that it answers, and the dialog
    // now shows the offline choice made before.
    h.probe.answer = Connection::Opened;
    h.dictionaryDialog.checkHost = "localhost:8080";
    h.dictionaryDialog.answer = DictionarySetting{"localhost:8080", false};
    h.form.chooseDictionary();
    EXPECT_TRUE(h.dictionaryDialog.shown.at(1).offline);
    EXPECT_EQ(h.dictionaryDialog.checked, "localhost:8080 answers.");
    EXPECT_EQ(h.form.dictionaryHost(), "localhost:8080");

    h.dictionaryDialog.answer.reset(); // cancelled: nothing changes
    h.form.chooseDictionary();
    EXPECT_EQ(h.settings.values.at("Dictionary host"), "localhost:8080");
}

// A second run takes its pages from the saved lookups, unless the user turned them off or forgot them.
TEST(WindowCommands, SavedLookupsSpareTheNextRunItsPagesUntilTurnedOffOrForgotten)
{
    Harness h;
    h.settings.values["Dictionary host"] = "dict";
    h.form.startUp();
    h.form.wordList().append("baby");
    h.documents.pages["http://dict/dictionary/baby"] = {goldenFile("pages/baby.html"), 0, std::nullopt};
    // runTwice clears the results, runs twice, and returns how many pages were requested over the
    // two runs.
    const auto runTwice = [&] {
        h.documents.requested.clear();
        for (int run = 0; run < 2; ++run) {
            h.form.clearResults();
            h.form.startSplitting();
            EXPECT_EQ(h.form.resultList().count(), 1);
        }
        return h.documents.requested.size();
    };
    // The first run fetches the page and the second reads the saved lookup, so the count is 1.
    EXPECT_EQ(runTwice(), 1u);

    h.dictionaryDialog.forget = true;
    h.dictionaryDialog.answer = DictionarySetting{"dict", false};
    h.form.chooseDictionary();
    EXPECT_EQ(h.dictionaryDialog.checked,
              "Saved lookups forgotten: every word's page will be fetched again.");
    // After forgetting, the first run must fetch again, so the count is 1 rather than 0.
    EXPECT_EQ(runTwice(), 1u);

    h.dictionaryDialog.answer = DictionarySetting{"dict", false, false, true, false};
    h.form.chooseDictionary();
    EXPECT_EQ(h.settings.values.at("Use saved lookups"), "0");
    // With the fifth field false, "Use saved lookups" is stored as "0" and both runs fetch, so the
    // count is 2.
    EXPECT_EQ(runTwice(), 2u);
}

// The dialog opens the corrections file (made when missing) and merges another into it, the user's own kept.
TEST(WindowCommands, TheDictionaryDialogOpensAndImportsCorrections)
{
    Harness h;
    h.form.startUp();
    h.dictionaryDialog.openCorrections = true;
    h.form.chooseDictionary();
    const std::string file = h.cacheFolder.file("corrections.tsv");
    EXPECT_EQ(h.shell.opened, std::vector<std::string>{file});
    EXPECT_EQ(h.dictionaryDialog.checked, "No corrections yet. They are kept in " + file + ".");
    // The new file begins with a "# " line and holds no correction yet.
    EXPECT_TRUE(readFile(file).starts_with("# "));

    h.form.wordList().append("fire");
    h.documents.pages["https://www.merriam-webster.com/dictionary/fire"] = {
        "<div class=\"headword\"><h2>fire</h2></div>", 0, std::nullopt};
    h.form.startSplitting();
    h.input.edits = {"fi·re"};
    // The user's own correction of fire to fi·re is made before the import.
    h.form.correctSplit(0);
    h.dictionaryDialog.openCorrections = false;
    const TempFolder theirs;
    // Of the three lines, fire differs from the user's correction and is skipped, poem is
    // imported, and "not one" is not a correction; the file then holds fire and poem, 2
    // corrections.
    h.dictionaryDialog.importPath = theirs.write("theirs.tsv", "fire\tfire\npoem\tpo·em\nnot one\n");
    h.form.chooseDictionary();
    EXPECT_EQ(h.dictionaryDialog.checked,
              "Imported 1 correction. 1 differs from yours and was skipped: yours is kept. 1 line was not a "
              "correction. 2 corrections in " +
                  file + ".");
}

TEST(WindowCommands, AHostThatIsNotSchemeHostAndPortIsNamedAtStartAndRefusedInTheDialog)
{
    Harness h;
    // The host carries a path and a query, so it is refused at windowShown with a pointer to the
    // dialog, and no probe runs.
    h.settings.values["Dictionary host"] = "127.0.0.1:8080/x?";
    h.form.startUp();
    h.form.windowShown();
    const std::string refused = "The dictionary host '127.0.0.1:8080/x?' is not [scheme://]host[:port].";
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0].text, refused + " Choose another with Dictionary\u2026 (Ctrl+,).");
    EXPECT_TRUE(h.probe.asked.empty());
    h.form.wordList().append("a");
    // A run with a refused host requests no page; each word is listed as not looked up, with the
    // reason.
    h.form.startSplitting();
    EXPECT_EQ(h.messages.shown.back().text, "Done.\n1 word could not be looked up (the dictionary host "
                                            "'127.0.0.1:8080/x?' is not [scheme://]host[:port]): a");
    EXPECT_TRUE(h.documents.requested.empty());

    // firstAnswers are used before answer: the refused text brings the dialog back, and the second
    // answer is stored.
    h.dictionaryDialog.firstAnswers = {DictionarySetting{"user:pw@host", false}};
    h.dictionaryDialog.answer = DictionarySetting{"host.example:8080", false};
    h.form.chooseDictionary();
    EXPECT_EQ(h.messages.shown.back().text,
              "The dictionary host 'user:pw@host' is not [scheme://]host[:port].");
    ASSERT_EQ(h.dictionaryDialog.shown.size(), 2u);
    EXPECT_EQ(h.dictionaryDialog.shown[1].host, "user:pw@host"); // the dialog comes back with the text kept
    EXPECT_EQ(h.settings.values.at("Dictionary host"), "host.example:8080");
}

} // namespace
} // namespace kestrova
