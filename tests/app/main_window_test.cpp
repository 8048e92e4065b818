/*
 * Tests the main form's lifecycle and commands through ScriptedForm, whose journal records each
 * visible start-up step as text, so the order can be checked as one list. Form_Load does the
 * start-up, Form_Shown then runs the connectivity check, and Form_QueryUnload stores the word
 * list. Harness takes a random draw and, optionally, a folder that holds the skin, cursor and
 * splash files. Settings, probe, process output and dialog answers are set on the harness before
 * the call they affect.
 */
#include "app/main_window.h"
#include "tests/support/scripted_form.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace kestrova {
namespace {

using namespace kestrova::testing;

using Harness = ScriptedForm;

TEST(Form1, StartUpRunsEveryStepInItsOrder)
{
    TempFolder folder;
    folder.write("x/o.cjs", "QPushButton { color: navy; }");
    folder.write("HAND-M.CUR", "cursor");
    folder.write("Splash/b.png", "picture");
    folder.write("Splash/a.png", "picture");
    // A draw of 0.5 lies outside the range that opens the home page.
    Harness h(0.5, folder.path().string());
    // Ping output without a reply, so the check run by Form_Shown warns.
    h.processes.output = "connect: Network is unreachable";
    h.form.Form_Load();
    // The window is centred: 1920 × 1080 pixels at 15 twips a pixel is 28800 × 16200 twips, so
    // (28800 − 8160) / 2 = 10320 and (16200 − 9810) / 2 = 3195. The skin's option word is written
    // back as 7.
    const std::string at = folder.path().string();
    // The screen is 1920 x 1080 pixels; the window's outer size 8160 x 9810 twips. The connectivity check
    // waits until the window is on screen.
    EXPECT_EQ(h.journal, (std::vector<std::string>{"button face", "skin 2 " + at + "/x/o.cjs|", "skin 1 get",
                                                   "skin 1 put 7", "skin 5 on", "skin 10 on", "skin 3 4242",
                                                   "move 10320,3195", "title Kestrova", "icon",
                                                   "cursor " + at + "/HAND-M.CUR", "splash caption Kestrova",
                                                   "splash picture a.png", "splash shown", "splash hidden"}));
    EXPECT_TRUE(h.processes.commands.empty());
    h.form.Form_Shown();
    // The default host is probed on 443, and the ping follows only because the probe gave no
    // answer.
    EXPECT_EQ(h.probe.asked, std::vector<std::string>{"www.merriam-webster.com:443"});
    EXPECT_EQ(h.processes.commands, std::vector<std::string>{"ping -n -c 1 -W 2 www.merriam-webster.com"});
    EXPECT_EQ(h.journal.back(), "message You must be online to use this software accurately.");
    EXPECT_EQ(h.messages.shown[0].title, "Kestrova");
    EXPECT_EQ(h.messages.shown[0].icon, MessageIcon::None);
    // Columns are numbered from 1, and the word list's header begins with a space.
    EXPECT_EQ(h.form.ListView1().columnText(1), " Words");
    EXPECT_EQ(h.form.ListView2().columnCount(), 2);
    EXPECT_EQ(h.form.ListView2().columnText(2), "Syllables Count");
}

TEST(Form1, TheOfflineDictionaryNeedsNoConnectivityCheck)
{
    Harness h;
    h.settings.values["Dictionary host"] = "offline";
    h.form.Form_Load();
    h.form.Form_Shown();
    EXPECT_TRUE(h.probe.asked.empty());
    EXPECT_TRUE(h.processes.commands.empty());
    EXPECT_TRUE(h.messages.shown.empty());
}

TEST(Form1, FirstStartWithoutOptionalFilesShowsNothingAndStoresNothing)
{
    Harness h;
    h.form.Form_Load();
    // Without skin, cursor or splash files, only the move, title and icon steps remain.
    EXPECT_EQ(h.journal, (std::vector<std::string>{"move 10320,3195", "title Kestrova", "icon"}));
    // Start-up writes no setting when none is stored.
    EXPECT_TRUE(h.settings.writes.empty());
    EXPECT_FALSE(h.view.checked);
    EXPECT_EQ(h.form.ListView1().count(), 0);
}

TEST(Form1, StartUpLoadsTheHandPointerOnlyWhenTheFileExists)
{
    TempFolder folder;
    folder.write("HAND-M.CUR", "cursor");
    Harness h(0.5, folder.path().string());
    h.form.Form_Load();
    // Without a skin, the cursor comes fourth, after move, title and icon.
    EXPECT_EQ(h.journal[3], "cursor " + folder.file("HAND-M.CUR"));
}

struct StoredShowWord {
    const char* name;
    std::optional<std::string> stored;
    bool ticked;
};

class ShowWordSetting : public ::testing::TestWithParam<StoredShowWord> {};

TEST_P(ShowWordSetting, ChecksTheBoxOnlyForOneAndRewritesIt)
{
    const auto& [name, stored, ticked] = GetParam();
    Harness h;
    if (stored) h.settings.values["Show word"] = *stored;
    h.form.Form_Load();
    EXPECT_EQ(h.view.checked, ticked);
    // Only a value that reads as the number 1 ticks the box, and it is then rewritten as "1". Any
    // other stored text is left as it was, and a missing value stays missing.
    const std::string expected = ticked ? "1" : stored.value_or("(missing)");
    EXPECT_EQ(h.settings.values.count("Show word") ? h.settings.values.at("Show word") : "(missing)",
              expected);
}

// " 1" and "1.0" count as one, while "2", a letter and the empty text do not.
INSTANTIATE_TEST_SUITE_P(
    Form1, ShowWordSetting,
    ::testing::Values(StoredShowWord{"One", "1", true}, StoredShowWord{"LeadingSpace", " 1", true},
                      StoredShowWord{"Decimal", "1.0", true}, StoredShowWord{"Zero", "0", false},
                      StoredShowWord{"Two", "2", false}, StoredShowWord{"Letter", "x", false},
                      StoredShowWord{"Empty", "", false}, StoredShowWord{"Missing", std::nullopt, false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Form1, HomePageOpensOnlyWhenTheDrawIsSeven)
{
    // The draws that open the page are exactly those from 0.06 up to, but not including, 0.07.
    for (const auto& [draw, opens] : {std::pair{0.06, true},
                                      {0.0699, true},
                                      {0.07, false},
                                      {0.05, false},
                                      {0.0, false},
                                      {0.999, false}}) {
        Harness h(draw);
        h.form.Form_Load();
        EXPECT_EQ(h.shell.opened.size(), opens ? 1u : 0u) << draw;
        // The generator is seeded once, with a value inside a day's 86400 seconds.
        ASSERT_EQ(h.random.seeds.size(), 1u);
        EXPECT_GE(h.random.seeds[0], 0.0f);
        EXPECT_LT(h.random.seeds[0], 86400.0f);
        if (opens) {
            EXPECT_EQ(h.shell.opened[0], "https://www.kestrova.com/");
        }
    }
}

TEST(Form1, RestoresTheStoredWordListAfterTheColumnsAndStoresItAtClose)
{
    Harness h;
    // Words are separated by ";". The empty piece between ";;" is dropped, and the trailing ";"
    // ends the last word.
    h.settings.values["Zip Codes"] = "baby;;di;amond;";
    h.form.Form_Load();
    EXPECT_EQ(h.form.ListView1().count(), 3);
    EXPECT_EQ(h.form.ListView1().text(3), "amond");
    h.form.ListView1().append("New Hampshire");
    const int processedBefore = h.events.processed;
    h.form.Form_QueryUnload();
    // Each word is written back followed by ";", the new word with its space included.
    EXPECT_EQ(h.settings.values.at("Zip Codes"), "baby;di;amond;New Hampshire;");
    EXPECT_EQ(h.events.processed, processedBefore + 1); // the event loop runs once after storing
}

// The plain space breaks the one-word rule, and so does ";", which parts the stored words.
TEST(Form1, AddOneWordRefusesThePlainSpaceAndTheStoredListsSeparator)
{
    Harness h;
    h.form.Form_Load();
    // Four answers are refused: "New Hampshire", " baby", "baby " and "semi;colon". The empty
    // answer adds nothing and shows nothing, repeats are accepted, and a tab is not a plain space.
    h.input.answers = {"", "New Hampshire", " baby", "baby ", "baby", "baby", "tab\there", "semi;colon"};
    for (std::size_t i = 0; i < 8; ++i) h.form.PushButton6_Click();

    ASSERT_EQ(h.form.ListView1().count(), 3);
    EXPECT_EQ(h.form.ListView1().text(1), "baby");
    EXPECT_EQ(h.form.ListView1().text(2), "baby");
    EXPECT_EQ(h.form.ListView1().text(3), "tab\there");
    ASSERT_EQ(h.messages.shown.size(), 4u);
    for (const ShownMessage& shown : h.messages.shown) {
        EXPECT_EQ(shown.text, "Must be one word only.");
        EXPECT_EQ(shown.title, "Kestrova");
        EXPECT_EQ(shown.icon, MessageIcon::Exclamation);
    }
    EXPECT_EQ(h.input.prompts[0], "Enter word to add: |Kestrova");
}

TEST(Form1, ClearingOneListLeavesTheOtherAndTheProgressBar)
{
    Harness h;
    h.form.Form_Load();
    // After this the word list holds three words.
    h.form.PushButton7_Click();
    h.form.ListView2().append("ba·by");
    h.view.progressValue = 40;
    // Clearing the results leaves the words and the progress bar's 40 as they were.
    h.form.PushButton2_Click();
    EXPECT_EQ(h.form.ListView1().count(), 3);
    EXPECT_EQ(h.form.ListView2().count(), 0);
    EXPECT_EQ(h.view.progressValue, 40);
    h.form.ListView2().append("ba·by");
    h.form.PushButton1_Click();
    EXPECT_EQ(h.form.ListView1().count(), 0);
    EXPECT_EQ(h.form.ListView2().count(), 1);
}

TEST(Form1, RemovingWithoutASelectionChangesNothingAndShowsNothing)
{
    Harness h;
    h.form.Form_Load();
    h.form.PushButton7_Click();
    // When nothing is selected, neither a double-click nor Delete on either list has any effect.
    h.form.ListView1_DblClick();
    h.form.ListView1_KeyDown(ListKey::Delete);
    h.form.ListView2_KeyDown(ListKey::Delete);
    EXPECT_EQ(h.form.ListView1().count(), 3);
    EXPECT_TRUE(h.messages.shown.empty());
}

TEST(Form1, EscapeEndsARunAfterItsCurrentWordAndKeepsItsRows)
{
    Harness h;
    h.settings.values["Dictionary host"] = "dict";
    h.form.Form_Load();
    for (const char* word : {"a", "b", "c"}) {
        h.form.ListView1().append(word);
        h.documents.pages["http://dict/dictionary/" + std::string(word)] = {
            "<div class=\"headword\"><h2>" + std::string(word) + "</h2></div>", 2, std::nullopt};
    }
    // The hook runs while the run processes events. Once the first result row exists it asks to
    // stop, but the word already being read finishes, leaving two rows.
    h.events.onEvents = [&] {
        if (h.form.ListView2().count() == 1) h.form.StopSplitting();
    };
    h.form.PushButton17_Click();
    EXPECT_EQ(h.form.ListView2().count(), 2); // the word being read when Escape came is finished
    ASSERT_FALSE(h.messages.shown.empty());
    EXPECT_EQ(h.messages.shown.back().text, "Stopped after 2 of 3 words.");
    // The view is told once that the run started and once that it ended.
    EXPECT_EQ(h.view.lookupRunning, (std::vector<bool>{true, false}));
    h.form.StopSplitting(); // no run: nothing to stop, and the next run goes to its end
    h.events.onEvents = nullptr;
    h.form.PushButton17_Click();
    EXPECT_EQ(h.form.ListView2().count(), 3);
}

TEST(Form1, TheDictionaryIsChosenWithoutEditingFilesAndStoredInItsSetting)
{
    Harness h;
    h.form.Form_Load();
    h.processes.output = "1 packets transmitted, 0 received";
    h.dictionaryDialog.checkHost = "";
    // The answer clears the host and chooses the offline dictionary.
    h.dictionaryDialog.answer = DictionarySetting{"", true};
    h.form.ChooseDictionary();
    // The dialog opens with the current host and with offline off.
    EXPECT_EQ(h.dictionaryDialog.shown.at(0).host, "www.merriam-webster.com");
    EXPECT_FALSE(h.dictionaryDialog.shown.at(0).offline);
    // An empty host to check falls back to the current one, which gives no reply here.
    EXPECT_EQ(
        h.dictionaryDialog.checked,
        "www.merriam-webster.com does not answer. Check the network connection, or use the built-in offline "
        "dictionary.");
    EXPECT_EQ(h.settings.values.at("Dictionary host"), "offline");
    EXPECT_EQ(h.form.dictionaryHost(), "offline");

    // From here on the probe reports an answer.
    h.probe.answers = true;
    h.dictionaryDialog.checkHost = "localhost:8080";
    h.dictionaryDialog.answer = DictionarySetting{"localhost:8080", false};
    h.form.ChooseDictionary();
    // The dialog now opens with offline ticked, as stored by the first choice.
    EXPECT_TRUE(h.dictionaryDialog.shown.at(1).offline);
    EXPECT_EQ(h.dictionaryDialog.checked, "localhost:8080 answers.");
    EXPECT_EQ(h.form.dictionaryHost(), "localhost:8080");

    h.dictionaryDialog.answer.reset(); // cancelled: nothing changes
    h.form.ChooseDictionary();
    // The cancelled dialog leaves the stored host alone.
    EXPECT_EQ(h.settings.values.at("Dictionary host"), "localhost:8080");
}

} // namespace
} // namespace kestrova
