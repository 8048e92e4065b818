/*
 * Tests the text of an application error box and the ErrorTrap that runs numbered steps. The trap
 * reports each throw through a MessageBoxErrorReporter and then moves on. A step returns false
 * when its body throws and true when it runs through, and the trap remembers the number of the
 * last step tried.
 */
#include "common/error_report.h"
#include "common/failure.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

namespace kestrova {
namespace {

using namespace kestrova::testing;

using testing::ScriptedMessageBox;

TEST(ErrorReport, ReportTextForStep112OfStartSplitting)
{
    // The message comes first, then the location and step number after a CR LF, then two bare
    // carriage returns before the closing request.
    EXPECT_EQ(errorReportText("Object required", commandLocation("PushButton17_Click"), 112),
              "Object required\r\nin Pellwick11/7/2013.Form1.PushButton17_Click at line 112\r\r"
              "Please email screenshot of this message to support@kestrova.com");
}

TEST(ErrorReport, TrapShowsOneWarningPerFailingStepAndGoesOn)
{
    ScriptedMessageBox box;
    MessageBoxErrorReporter reporter(box);
    ErrorTrap trap(reporter, commandLocation("PushButton4_Click"));
    std::vector<int> ran;
    EXPECT_FALSE(trap.step(100, [] { throw Failure("Permission denied"); }));
    EXPECT_TRUE(trap.step(102, [&] { ran.push_back(102); }));
    EXPECT_FALSE(trap.step(104, [] { throw std::out_of_range("bad index"); }));
    // A thrown int carries no message text, so its box falls back to "Unknown error"; the step's
    // result is not checked here.
    trap.step(106, [] { throw 42; });

    EXPECT_EQ(ran, std::vector<int>{102});
    ASSERT_EQ(box.shown.size(), 3u);
    EXPECT_EQ(box.shown[0].title, "Application Error");
    EXPECT_EQ(box.shown[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(box.shown[0].text, errorReport("Permission denied", "PushButton4_Click", 100));
    EXPECT_EQ(box.shown[1].text, errorReport("bad index", "PushButton4_Click", 104));
    EXPECT_EQ(box.shown[2].text, errorReport("Unknown error", "PushButton4_Click", 106));
    EXPECT_EQ(trap.lastStep(), 106);
}

} // namespace
} // namespace kestrova
