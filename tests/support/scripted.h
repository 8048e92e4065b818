#pragma once
// Small scripted implementations of the platform interfaces, for what a test cannot drive for real.

#include "app/home_page.h"
#include "model/result_list.h"
#include "platform/clipboard.h"
#include "platform/connection_probe.h"
#include "platform/dictionary_dialog.h"
#include "platform/event_loop.h"
#include "platform/file_dialogs.h"
#include "platform/main_window_view.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "platform/settings.h"
#include "platform/shell.h"
#include "platform/splash_view.h"
#include "platform/spreadsheet.h"
#include "platform/window_style.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace kestrova::testing {

// A result row of a word found with this split and count, as the dictionary's division gives them.
inline ResultRow foundRow(std::string word, std::string split, int count, bool showsWord = false)
{
    Syllables syllables;
    syllables.split = std::move(split);
    syllables.count = count;
    syllables.pieces = count;
    return {std::move(word), std::move(syllables), showsWord};
}

// The whole text of the error report a handler shows for a failure at a step.
std::string errorReport(std::string_view description, std::string_view handler, int step);

struct ShownMessage {
    std::string text;
    std::string title;
    MessageIcon icon;
};

class ScriptedMessageBox final : public MessageBox {
public:
    void show(const std::string& text, const std::string& title, MessageIcon icon) override
    {
        shown.push_back({text, title, icon});
        if (onShow) onShow();
    }
    std::vector<ShownMessage> shown;
    std::function<void()> onShow;
};

class ScriptedInputBox final : public InputBox {
public:
    std::string ask(const std::string& prompt, const std::string& title) override;
    std::optional<std::string> edit(const std::string& prompt, const std::string& title,
                                    const std::string& text) override;
    std::deque<std::string> answers;
    std::vector<std::string> prompts;
    std::deque<std::optional<std::string>> edits; // what edit() answers; nothing: cancelled
    std::vector<std::string> edited;              // "prompt|text" of each edit() box
};

class MemorySettings final : public SettingsBackend {
public:
    std::optional<std::string> value(const std::string& key) override;
    void setValue(const std::string& key, const std::string& text) override;
    std::optional<std::string> lastWriteFailure() const override { return writeFailure; }
    std::optional<std::string> writeFailure; // every write fails so, when set
    std::map<std::string, std::string> values;
    std::vector<std::string> writes; // "key=text", in order
};

class CountingEventLoop final : public EventLoop {
public:
    void processPendingEvents() override
    {
        ++processed;
        pass();
    }
    void waitForEvents(int) override
    {
        ++waits;
        pass();
    }
    int processed = 0;
    int waits = 0;
    std::function<void()> beforeEvents; // what the scripted sources deliver on each pass
    std::function<void()> onEvents;     // what the test does on each pass

private:
    void pass()
    {
        if (beforeEvents) beforeEvents();
        if (onEvents) onEvents();
    }
};

class RecordingShell final : public Shell {
public:
    void openUrl(const std::string& address) override { opened.push_back(address); }
    bool openFile(const std::string& path) override
    {
        opened.push_back(path);
        return true;
    }
    std::vector<std::string> opened;
};

class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(double value) : m_value(value) {}
    void seed(float value) override { seeds.push_back(value); }
    double next() override { return m_value; }
    std::vector<float> seeds;

private:
    double m_value;
};

// The window's state in memory; every call is written to the journal, shared with other fakes.
class ScriptedView final : public MainWindowView {
public:
    explicit ScriptedView(std::vector<std::string>& journal) : m_journal(journal) {}
    void setTitle(const std::string& title) override;
    void setApplicationIcon() override { m_journal.push_back("icon"); }
    void centreOnScreen() override { m_journal.push_back("centre"); }
    bool displayOptionChecked() const override { return checked; }
    void setDisplayOptionChecked(bool on) override;
    void setProgress(int value) override;
    PointerMode pointerMode() const override { return pointer; }
    void showLookupRunning(bool running) override { lookupRunning.push_back(running); }
    void setPointerMode(PointerMode mode) override;
    bool loadCustomPointer(const std::string& path) override;
    void useButtonFaceColour() override { m_journal.push_back("button face"); }

    std::function<void()> onCheckChanged; // the box's click handling
    std::vector<bool> lookupRunning;
    bool checked = false;
    int progressValue = 0;
    std::vector<int> progressValues;
    PointerMode pointer = PointerMode::Default;

private:
    std::vector<std::string>& m_journal;
};

// The file dialogs, answering each showing with the next scripted choice; "open FOLDER" or "save FOLDER"
// for each showing.
class ScriptedFileDialogs final : public FileDialogs {
public:
    std::vector<std::string> openWordFiles(const std::string& lastFolder) override;
    std::optional<std::string> saveResultsPath(const std::string& lastFolder) override;

    std::deque<std::optional<std::vector<std::string>>> answers; // nothing: cancelled
    std::vector<std::string> shown;

private:
    std::optional<std::vector<std::string>> next();
};

class MemoryClipboard final : public Clipboard {
public:
    void clear() override
    {
        text.reset();
        ++clears;
    }
    void setText(const std::string& value) override;
    std::optional<std::string> text = std::string("previous");
    int clears = 0;
    bool setFails = false;
};

// Keeps the workbooks it is given and the paths it is asked to open.
class RecordingSpreadsheet final : public Spreadsheet {
public:
    void writeWorkbook(const std::vector<SheetRow>& rows, const std::string& path) override;
    std::string scratchWorkbookPath() override
    {
        return "/scratch/" + std::to_string(workbooks.size() + 1) + ".xlsx";
    }
    void openWithDesktop(const std::string& path) override;

    std::vector<std::vector<SheetRow>> workbooks;
    std::vector<std::string> opened;
    bool cannotOpen = false;
};

// The style file applied, into a journal.
class RecordingStyle final : public WindowStyle {
public:
    explicit RecordingStyle(std::vector<std::string>& journal) : m_journal(journal) {}
    void apply(const std::string& path) override { m_journal.push_back("style " + path); }

private:
    std::vector<std::string>& m_journal;
};

// A child process that prints the scripted output, or cannot start.
// Answers the dictionary dialog from a script, pressing its check button first when told to.
class ScriptedDictionaryDialog final : public DictionaryDialog {
public:
    std::optional<DictionarySetting> choose(const DictionarySetting& current,
                                            const DictionaryDialogActions& actions) override
    {
        shown.push_back(current);
        if (checkHost) checked = actions.check(*checkHost);
        if (forget) checked = actions.forgetSavedLookups();
        if (openCorrections) checked = actions.openCorrections();
        if (importPath) checked = actions.importCorrections(*importPath);
        corrections = actions.describeCorrections();
        if (firstAnswers.empty()) return answer;
        const std::optional<DictionarySetting> first = firstAnswers.front();
        firstAnswers.pop_front();
        return first;
    }
    std::deque<std::optional<DictionarySetting>> firstAnswers; // given before `answer`, once each
    std::optional<DictionarySetting> answer;
    std::optional<std::string> checkHost;
    bool forget = false;                   // presses "Forget saved lookups"
    bool openCorrections = false;          // presses "Open Corrections File"
    std::optional<std::string> importPath; // imports this file
    std::string corrections;               // what the dialog says of the corrections file
    std::string checked;                   // what the pressed button answered
    std::vector<DictionarySetting> shown;
};

// Answers the connection probe as told, noting what was asked.
class ScriptedProbe final : public ConnectionProbe {
public:
    Connection connect(const std::string& host, int port, int) override
    {
        asked.push_back(host + ":" + std::to_string(port));
        return answer;
    }
    Connection answer = Connection::Undecided;
    std::vector<std::string> asked;
};

class ScriptedProcesses final : public ProcessFactory {
public:
    std::unique_ptr<ChildProcess> create() override;
    std::string output = "64 bytes from 1.1.1.1: icmp_seq=1 ttl=57 time=4.1 ms";
    bool startFails = false;
    bool pipeFails = false;
    std::vector<std::string> commands; // program and arguments, joined by spaces
};

// A clock that moves on by a step each time it is read.
class SteppingClock final : public MonotonicClock {
public:
    explicit SteppingClock(double step) : m_step(step) {}
    double seconds() const override { return m_now += m_step; }

private:
    double m_step;
    mutable double m_now = 86399.0; // a second before midnight: the pause must not care
};

class ScriptedSplashView final : public SplashView {
public:
    explicit ScriptedSplashView(std::vector<std::string>& journal) : m_journal(journal) {}
    void setCaption(const std::string& caption) override { m_journal.push_back("splash caption " + caption); }
    std::optional<Size> loadPicture(const std::string& path) override;
    void setImageSize(Size size) override { image = size; }
    void setWindowSize(Size size) override { window = size; }
    int checkBoxHeight() const override { return 285; }
    void setCheckBoxTop(int top) override { checkTop = top; }
    void setLines(const Line& l, const Line& t, const Line& r, const Line& b) override
    {
        lines = {l, t, r, b};
    }
    void centreOnScreen() override { m_journal.push_back("splash centred"); }
    void showNonModal() override { m_journal.push_back("splash shown"); }
    void hide() override { m_journal.push_back("splash hidden"); }
    bool checkBoxChecked() const override { return checked; }

    std::optional<Size> picture = Size{6000, 4500}; // nothing: not a picture
    Size image, window;
    int checkTop = 0;
    std::vector<Line> lines;
    bool checked = false;

private:
    std::vector<std::string>& m_journal;
};

} // namespace kestrova::testing
