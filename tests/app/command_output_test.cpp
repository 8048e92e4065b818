// The command-output capture with real child processes.

#include "app/command_output.h"
#include "app/connectivity_check.h"
#include "backends/qt_core/qt_event_loop.h"
#include "backends/qt_core/qt_process.h"
#include "common/failure.h"
#include "tests/support/scripted.h"

#include <QElapsedTimer>

#include <filesystem>
#include <gtest/gtest.h>

namespace kestrova {
namespace {

using namespace kestrova::testing;

// Runs commands as real Qt processes on the real event loop. run captures standard output only and
// has no time limit unless told otherwise.
class Capture : public ::testing::Test {
protected:
    std::string run(const std::string& command, bool out = true, bool err = false,
                    std::optional<int> limit = std::nullopt)
    {
        return captureCommandOutput(processes, events, command, out, err, true, limit);
    }
    QtProcessFactory processes;
    QtEventLoop events;
};

// Counts this process's open descriptors by listing /proc/self/fd. The listing's own handle is
// counted both times, so it cancels out.
std::size_t openDescriptors()
{
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
}

TEST_F(Capture, ChildThatPrintsNothingGivesTheEmptyText)
{
    EXPECT_EQ(run("true"), "");
}

TEST_F(Capture, EveryByteOfALongOutputInOrderAcrossSeveralWrites)
{
    // The sleep splits the output over two writes, so the capture has to join several reads in
    // order.
    const std::string output = run(R"(sh -c "seq 1 400; sleep 0.05; seq 401 800")");
    std::string expected;
    for (int i = 1; i <= 800; ++i) expected += std::to_string(i) + "\n";
    // The expected text is 3092 bytes (9×2 + 90×3 + 701×4), more than 1024.
    EXPECT_GT(expected.size(), 1024u);
    EXPECT_EQ(output, expected);
}

TEST_F(Capture, OnlyTheChosenStreamsComeBack)
{
    const std::string both = R"(sh -c "echo out; echo err 1>&2")";
    EXPECT_EQ(run(both, true, false), "out\n");
    EXPECT_EQ(run(both, false, true), "err\n");
    // With both streams the order of the two lines is not fixed, so only their presence is
    // checked.
    const std::string merged = run(both, true, true);
    EXPECT_NE(merged.find("out\n"), std::string::npos);
    EXPECT_NE(merged.find("err\n"), std::string::npos);
    // Asking for neither stream throws instead of returning the empty text.
    EXPECT_THROW(run(both, false, false), Failure);
}

TEST_F(Capture, QuotesGroupWordsAndNoShellReadsTheLine)
{
    // Double quotes group words and disappear, quoted and bare text that touch are joined, and an
    // empty pair gives an empty argument.
    EXPECT_EQ(splitCommandLine(R"(ping -c 1 "two words" say""what "" end)"),
              (std::vector<std::string>{"ping", "-c", "1", "two words", "saywhat", "", "end"}));
    // printf receives `a b`, `;ls` and `$HOME` as they stand, so nothing splits on the semicolon
    // or expands the variable.
    EXPECT_EQ(run(R"(printf "%s|" "a b" ;ls $HOME)"), "a b|;ls|$HOME|");
}

// The window paints and takes input while a command runs: its events pass every slice of a read.
TEST_F(Capture, TheWindowsEventsPassWhileACommandRuns)
{
    CountingEventLoop counting;
    EXPECT_EQ(captureCommandOutput(processes, counting, R"(sh -c "sleep 0.6; echo done")", true, false, true),
              "done\n");
    EXPECT_GE(counting.processed, 6); // 600 ms in slices of 50 ms, with room for a slow machine
}

TEST_F(Capture, AMissingProgramCannotBeStarted)
{
    // A missing path and an empty line both return this fixed text rather than throwing.
    EXPECT_EQ(run("/nonexistent/program -n 1"),
              "Failed to create process, check the path of the command line.");
    EXPECT_EQ(run(""), "Failed to create process, check the path of the command line.");
}

TEST_F(Capture, AChildPastTheTimeLimitIsKilledAndItsOutputSoFarReturned)
{
    QElapsedTimer clock;
    clock.start();
    // The limit of 300 ends the run long before the 30-second sleep, and the 5000 ms bound shows
    // the child was not waited out.
    EXPECT_EQ(run(R"(sh -c "echo started; sleep 30")", true, false, 300), "started\n");
    EXPECT_LT(clock.elapsed(), 5000);
}

TEST_F(Capture, NoDescriptorLeaksOverAHundredCaptures)
{
    run("true"); // the first capture sets up what stays for the life of the process
    const std::size_t before = openDescriptors();
    for (int i = 0; i < 100; ++i) {
        // Every third capture, from i = 0, names a missing program, so failed starts are checked
        // for leaks too.
        run(i % 3 ? "echo x" : "/nonexistent/program");
    }
    EXPECT_EQ(openDescriptors(), before);
}

// No connection attempt decides here (no answer in time), so the ping does.
TEST(ConnectivityCheck, WarnsUnlessThePingOutputHoldsAReply)
{
    struct Case {
        const char* name;
        std::string output;
        bool startFails;
        bool warns;
    };
    // The Linux reply and the capitalised Windows reply both count, but the word "bytes" alone in
    // the output does not.
    const Case cases[] = {
        {"Linux reply", "64 bytes from 1.1.1.1: icmp_seq=1 ttl=57 time=4.12 ms", false, false},
        {"Windows reply in capitals", "Reply from 1.1.1.1: BYTES=32 time=4ms TTL=57", false, false},
        {"bytes without equals", "Pinging with 32 bytes of data: Request timed out.", false, true},
        {"empty output", "", false, true},
        {"no reply", "1 packets transmitted, 0 received, 100% packet loss", false, true},
        {"ping missing", "", true, true},
    };
    for (const Case& c : cases) {
        ScriptedProcesses processes;
        processes.output = c.output;
        processes.startFails = c.startFails;
        CountingEventLoop events;
        ScriptedMessageBox box;
        ScriptedProbe probe;
        warnUnlessHostAnswers("dict.example:8080", processes, probe, events, box);
        // The probe is asked first, with the host as given, port included.
        EXPECT_EQ(probe.asked, std::vector<std::string>{"dict.example:8080"});
        if (!c.startFails) {
            // Ping receives the host without its port, after `--`, so a name that starts with a
            // dash is not read as an option.
            EXPECT_EQ(processes.commands, std::vector<std::string>{"ping -n -c 1 -W 2 -- dict.example"});
        }
        ASSERT_EQ(box.shown.size(), c.warns ? 1u : 0u) << c.name;
        if (c.warns) {
            EXPECT_EQ(box.shown[0].text, offlineWarning("dict.example:8080"));
            EXPECT_EQ(box.shown[0].title, "Kestrova");
            EXPECT_EQ(box.shown[0].icon, MessageIcon::None);
        }
    }
}

TEST(ConnectivityCheck, APipeThatCannotBeMadeGivesTheEmptyTextAndTheWarning)
{
    ScriptedProcesses processes;
    processes.pipeFails = true;
    CountingEventLoop events;
    // A pipe that cannot be made gives the empty text, no throw, and no command is recorded.
    EXPECT_EQ(captureCommandOutput(processes, events, "ping x", true, false, true), "");
    ScriptedMessageBox box;
    ScriptedProbe probe;
    warnUnlessHostAnswers("dict.example", processes, probe, events, box);
    EXPECT_EQ(box.shown.size(), 1u);
    EXPECT_TRUE(processes.commands.empty());
}

TEST(ConnectivityCheck, AHostThatRefusesTheConnectionDoesNotAnswerWhateverPingSays)
{
    ScriptedProcesses processes; // its ping would reply
    ScriptedProbe probe;
    // A refused connection settles the matter as no answer, so no ping runs.
    probe.answer = Connection::Refused;
    CountingEventLoop events;
    ScriptedMessageBox box;
    warnUnlessHostAnswers("127.0.0.1:9", processes, probe, events, box);
    EXPECT_TRUE(processes.commands.empty());
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text,
              "You must be online to use this software accurately.\n\n127.0.0.1:9 does not answer. "
              "To split words without the network, choose the built-in offline dictionary: "
              "press Ctrl+, or right-click the window.");
}

TEST(ConnectivityCheck, AHostThatTakesTheConnectionNeedsNoPing)
{
    ScriptedProcesses processes;
    ScriptedProbe probe;
    probe.answer = Connection::Opened;
    CountingEventLoop events;
    ScriptedMessageBox box;
    warnUnlessHostAnswers("www.merriam-webster.com", processes, probe, events, box);
    // A host given without a port is probed on port 443.
    EXPECT_EQ(probe.asked, std::vector<std::string>{"www.merriam-webster.com:443"});
    EXPECT_TRUE(processes.commands.empty());
    EXPECT_TRUE(box.shown.empty());
}

} // namespace
} // namespace kestrova
