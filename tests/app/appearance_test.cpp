/*
 * Tests the optional look the program picks up at start-up and the splash window's behaviour,
 * using scripted views that write to a journal, an in-memory settings store, an event loop that
 * counts its waits and a clock that steps a fixed amount on each read. The appearance tests check
 * that only a regular skin file at x/o.cjs brings the button-face colour and the style, and they
 * walk the pointer over each screen area with and without a busy command. The splash tests share
 * SplashHarness, whose members are built in declaration order, so splash gets collaborators that
 * already exist.
 */
#include "app/appearance.h"
#include "app/splash.h"
#include "tests/support/scripted.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace kestrova {
namespace {

using namespace kestrova::testing;

TEST(Appearance, OnlyAPlainSkinFileBringsTheColourAndTheStyle)
{
    TempFolder none, folder, hidden;
    std::filesystem::create_directories(folder.path() / "x" / "o.cjs"); // a folder of that name
    // A missing path and a path that is not a regular file are treated alike: neither touches the
    // view or the style.
    for (const TempFolder* f : {&none, &folder}) {
        std::vector<std::string> journal;
        ScriptedView view(journal);
        RecordingStyle style(journal);
        applyAppearance(style, view, f->path().string());
        EXPECT_TRUE(journal.empty());
    }
    TempFolder skinned;
    skinned.write("x/o.cjs", "QWidget {}");
    std::vector<std::string> journal;
    ScriptedView view(journal);
    RecordingStyle style(journal);
    applyAppearance(style, view, skinned.path().string());
    // The button-face colour is set before the style file is applied.
    EXPECT_EQ(journal, (std::vector<std::string>{"button face", "style " + skinned.file("x/o.cjs")}));
    // A name that starts with a dot is not a skin file, even when it exists as a regular file.
    EXPECT_FALSE(isSkinFile(hidden.write("x/.o.cjs", "")));
}

TEST(Appearance, PointerTableWithAndWithoutABusyCommand)
{
    std::vector<std::string> journal;
    ScriptedView view(journal);
    // When idle, the command and Excel buttons show the hand and every other area shows the arrow.
    // The areas alternate, so each move has to change the pointer.
    const std::pair<PointerArea, PointerMode> idle[] = {
        {PointerArea::CommandButton, PointerMode::Hand}, {PointerArea::Background, PointerMode::Default},
        {PointerArea::ExcelButton, PointerMode::Hand},   {PointerArea::Frame, PointerMode::Default},
        {PointerArea::CommandButton, PointerMode::Hand}, {PointerArea::WordList, PointerMode::Default},
        {PointerArea::CommandButton, PointerMode::Hand}, {PointerArea::ResultsList, PointerMode::Default},
    };
    for (const auto& [area, mode] : idle) {
        onPointerMoved(view, area);
        EXPECT_EQ(view.pointer, mode);
    }
    // While a command is busy, every area except the Excel button leaves the hourglass alone,
    // command buttons included.
    view.pointer = PointerMode::Busy;
    for (PointerArea area : {PointerArea::CommandButton, PointerArea::Background, PointerArea::Frame,
                             PointerArea::WordList, PointerArea::ResultsList}) {
        onPointerMoved(view, area);
        EXPECT_EQ(view.pointer, PointerMode::Busy);
    }
    onPointerMoved(view, PointerArea::ExcelButton); // replaces the hourglass with the hand
    EXPECT_EQ(view.pointer, PointerMode::Hand);
    onPointerMoved(view, PointerArea::WordList); // and the next control sets the arrow
    EXPECT_EQ(view.pointer, PointerMode::Default);
}

struct SplashHarness {
    explicit SplashHarness(const std::string& folder)
        : view(journal), splash(view, settings, events, clock, folder)
    {
    }
    std::vector<std::string> journal;
    ScriptedSplashView view;
    MemorySettings settings;
    CountingEventLoop events;
    SteppingClock clock{0.25};
    Splash splash;
};

TEST(Splash, ShowsTheFirstPictureByNameFramedAndCentredThenHidesIt)
{
    TempFolder folder;
    folder.write("Splash/zeta.png", "picture");
    folder.write("Splash/alpha.png", "picture");
    folder.write("Splash/.hidden.png", "picture");
    std::filesystem::create_directories(folder.path() / "Splash" / "aaa-folder");
    SplashHarness h(folder.path().string());
    h.splash.show();
    // The picture is chosen by name, so alpha.png beats zeta.png. The dot file and the folder are
    // passed over.
    EXPECT_EQ(h.journal, (std::vector<std::string>{"splash caption Kestrova", "splash picture alpha.png",
                                                   "splash shown", "splash centred", "splash hidden"}));
    EXPECT_EQ(h.view.window.width, 6000);
    // The picture is 4500 twips high, and the strip brings the window to 4800.
    EXPECT_EQ(h.view.window.height, 4800); // the picture and the 300-twip strip
    // The check box sits in the strip: 4800 − 285 − 20 = 4495 twips from the top.
    EXPECT_EQ(h.view.checkTop, 4800 - 285 - 20);
    ASSERT_EQ(h.view.lines.size(), 4u);
    // The right and bottom frame lines sit 10 twips inside the 6000 by 4800 edges.
    EXPECT_EQ(h.view.lines[2].x1, 5990);
    EXPECT_EQ(h.view.lines[3].y1, 4790);
    // Four seconds at 0.25 s a read is 16 reads, and the bound leaves room for the read that
    // starts the wait.
    EXPECT_GE(h.events.waits, 15); // four seconds of a clock that moves a quarter second a look
}

TEST(Splash, NothingShowsWhenSwitchedOffOrWithoutAPicture)
{
    TempFolder noFolder, emptyFolder, notPicture;
    std::filesystem::create_directories(emptyFolder.path() / "Splash");
    notPicture.write("Splash/readme.txt", "text");
    struct Case {
        const char* name;
        const TempFolder& folder;
        std::optional<std::string> showAgain;
        bool loadable;
    };
    TempFolder withPicture;
    withPicture.write("Splash/a.png", "picture");
    // Each case has to end before the window shows and before any wait.
    const Case cases[] = {
        {"no folder", noFolder, std::nullopt, true},
        {"empty folder", emptyFolder, std::nullopt, true},
        {"switched off", withPicture, "1", true},
        {"not a picture", notPicture, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SplashHarness h(c.folder.path().string());
        if (c.showAgain) h.settings.values["ShowAgain"] = *c.showAgain;
        // Clearing the scripted picture makes loadPicture return nothing, as it does for a file
        // that is not a picture.
        if (!c.loadable) h.view.picture.reset();
        h.splash.show();
        EXPECT_EQ(std::count(h.journal.begin(), h.journal.end(), "splash shown"), 0) << c.name;
        EXPECT_EQ(h.events.waits, 0) << c.name;
    }
    SplashHarness wordy(withPicture.path().string());
    wordy.settings.values["ShowAgain"] = "yes"; // not a number: counts as 0, so the window shows
    wordy.splash.show();
    EXPECT_EQ(std::count(wordy.journal.begin(), wordy.journal.end(), "splash shown"), 1);
}

TEST(Splash, EveryClickOfTheBoxStoresItsState)
{
    SplashHarness h("/nonexistent");
    h.view.checked = true;
    // The handler reads the box at click time, so each click writes the state current then, in
    // order.
    h.view.onCheckBoxClick();
    h.view.checked = false;
    h.view.onCheckBoxClick();
    EXPECT_EQ(h.settings.writes, (std::vector<std::string>{"ShowAgain=1", "ShowAgain=0"}));
}

TEST(Splash, PauseRunsTheEventLoopUntilTheTimeHasPassed)
{
    CountingEventLoop events;
    SteppingClock clock(0.1);
    // One second at 0.1 s a read comes to about ten reads, and the range allows for where the
    // reads fall around each wait.
    pause(1.0, events, clock);
    EXPECT_GE(events.waits, 8);
    EXPECT_LE(events.waits, 10);
}

} // namespace
} // namespace kestrova
