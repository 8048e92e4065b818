// The pointer policy, the skin and the splash window through the real widgets.

#include "app/appearance.h"
#include "app/splash.h"
#include "app/window_commands.h"
#include "backends/qt_core/qt_event_loop.h"
#include "backends/qt_core/qt_settings.h"
#include "backends/qt_widgets/qt_window_style.h"
#include "gui/list_control.h"
#include "gui/main_window.h"
#include "gui/splash_window.h"
#include "tests/support/scripted_form.h"
#include "tests/support/temp_folder.h"

#include <QBuffer>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace kestrova {
namespace {

using namespace kestrova::testing;

// A 32 x 32 Windows cursor file with its hot spot at (3, 5).
std::string cursorFile()
{
    // Encodes a real ICO through Qt and then patches its header into a cursor file.
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "ico");
    bytes[2] = 2; // a cursor, not an icon
    // The first directory entry starts at offset 6, and a cursor file reads its fields at offsets
    // 10 and 12 as the hot spot's x and y. Only the low bytes are set, which is enough for 3 and
    // 5.
    bytes[10] = 3;
    bytes[12] = 5;
    return bytes.toStdString();
}

// Encodes a solid picture of the given size as PNG bytes, so the splash can be fed files of known
// dimensions.
std::string pngFile(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return bytes.toStdString();
}

// Builds the real main window with its Qt style, and a splash whose view only writes into journal,
// then wires them into WindowCommands through services. Members are initialized in declaration
// order, so journal, window, style, splashView and clock exist before splash and form take them.
struct Window : ScriptedPlatform {
    explicit Window(const std::string& folder)
        : style(window), splash(splashView, settings, events, clock, folder),
          form(services(window, style, splash, folder))
    {
        window.attach(form);
        form.startUp();
        window.show();
        // Waiting for exposure lets the synthetic mouse moves that follow reach a mapped window.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void moveOver(QWidget& widget) { QTest::mouseMove(&widget, widget.rect().center()); }
    // findChild returns null for an unknown name, so every name passed here must exist.
    QWidget& child(const char* name) { return *window.findChild<QWidget*>(name); }

    std::vector<std::string> journal;
    MainWindow window;
    QtWindowStyle style;
    ScriptedSplashView splashView{journal};
    SteppingClock clock{1};
    Splash splash;
    WindowCommands form;
};

TEST(AppearanceGui, PointerFollowsTheTableThroughRealMouseMoves)
{
    TempFolder folder;
    folder.write("HAND-M.CUR", cursorFile());
    Window w(folder.path().string());
    w.moveOver(w.child("PushButton6"));
    EXPECT_EQ(w.window.pointerMode(), PointerMode::Hand);
    EXPECT_EQ(w.window.cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(w.window.cursor().hotSpot(), QPoint(3, 5));
    w.moveOver(*w.window.findChild<QProgressBar*>("ProgressBar1")); // no handler: the hand stays
    EXPECT_EQ(w.window.pointerMode(), PointerMode::Hand);
    // Moving into the word list's viewport sets the mode back to Default.
    w.moveOver(*w.window.wordList().viewport());
    EXPECT_EQ(w.window.pointerMode(), PointerMode::Default);
    w.moveOver(w.child("PushButton17"));
    w.moveOver(w.child("Check5")); // no handler either
    EXPECT_EQ(w.window.pointerMode(), PointerMode::Hand);
    w.moveOver(w.child("Frame1"));
    EXPECT_EQ(w.window.pointerMode(), PointerMode::Default);

    // While Busy, moves over buttons and the frame leave the mode as it is. Over the results list
    // the shape is the wait cursor, and a later move onto PushButton13 gives Hand again.
    w.window.setPointerMode(PointerMode::Busy); // a busy command yields to the event loop
    for (const char* name : {"PushButton6", "PushButton3", "PushButton4", "Frame1"}) {
        w.moveOver(w.child(name));
        EXPECT_EQ(w.window.pointerMode(), PointerMode::Busy) << name;
    }
    w.moveOver(*w.window.resultsList().viewport());
    EXPECT_EQ(w.window.cursor().shape(), Qt::WaitCursor);
    w.moveOver(w.child("PushButton13"));
    EXPECT_EQ(w.window.pointerMode(), PointerMode::Hand);
    w.moveOver(*w.window.resultsList().viewport());
    EXPECT_EQ(w.window.pointerMode(), PointerMode::Default);
}

TEST(AppearanceGui, WithoutACursorFileTheHandModeShowsTheArrow)
{
    // With no cursor file in a missing folder, the mode still reads Hand but the shape shown is
    // the plain arrow.
    Window w("/nonexistent");
    w.moveOver(w.child("PushButton1"));
    EXPECT_EQ(w.window.pointerMode(), PointerMode::Hand);
    EXPECT_EQ(w.window.cursor().shape(), Qt::ArrowCursor);
}

TEST(AppearanceGui, TheSkinFileIsAppliedAsAStyleSheet)
{
    TempFolder folder;
    // The skin's text is read from x/o.cjs under the folder and set unchanged as the window's
    // style sheet.
    folder.write("x/o.cjs", "QPushButton { color: rgb(1, 2, 3); }");
    Window w(folder.path().string());
    EXPECT_EQ(w.window.styleSheet(), "QPushButton { color: rgb(1, 2, 3); }");
    // Frame1 takes the application's button colour as its background, while the style sheet's
    // colour reaches PushButton1's text.
    EXPECT_EQ(w.child("Frame1").palette().color(QPalette::Window),
              QApplication::palette().color(QPalette::Button));
    EXPECT_EQ(w.child("PushButton1").palette().color(QPalette::ButtonText), QColor(1, 2, 3));
}

TEST(AppearanceGui, TheRealSplashWindowShowsAPictureAtItsNaturalSize)
{
    TempFolder folder;
    // Of the two pictures, the window takes the 120 x 90 size of a.png, plus 20 pixels in height.
    folder.write("Splash/b.png", pngFile(300, 200));
    folder.write("Splash/a.png", pngFile(120, 90));
    MemorySettings settings;
    QtEventLoop events;
    SteppingClock clock(1);
    SplashWindow window;
    Splash splash(window, settings, events, clock, folder.path().string(), 0.5);
    splash.show();
    EXPECT_FALSE(window.isVisible()); // hidden again, not destroyed
    EXPECT_EQ(window.windowTitle(), "Kestrova");
    EXPECT_EQ(window.size(), QSize(120, 90 + 20));
    EXPECT_EQ(window.image().size(), QSize(120, 110));
    // The check box top is computed in fifteenths of a pixel: with a box height of 20 that is
    // (1650 - 300 - 20) / 15 = 88 by integer division.
    EXPECT_EQ(window.checkBox().y(), (110 * 15 - window.checkBox().height() * 15 - 20) / 15);
    // Clicking near the box's left edge toggles it, and the new state is written to ShowAgain at
    // once.
    QTest::mouseClick(&window.checkBox(), Qt::LeftButton, {}, QPoint(5, window.checkBox().height() / 2));
    EXPECT_EQ(settings.values.at("ShowAgain"), "1");
}

TEST(AppearanceGui, AFileThatIsNoPictureShowsNoWindow)
{
    TempFolder folder;
    folder.write("Splash/a.png", "not really a picture");
    MemorySettings settings;
    QtEventLoop events;
    SteppingClock clock(1);
    SplashWindow window;
    Splash splash(window, settings, events, clock, folder.path().string());
    splash.show();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), "Kestrova"); // the caption is set before the picture is tried
}

} // namespace
} // namespace kestrova
