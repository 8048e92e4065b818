#pragma once
// Small scripted implementations of the platform interfaces, for what a test cannot drive for real.

#include "app/home_page.h"
#include "platform/clipboard.h"
#include "platform/common_dialog.h"
#include "platform/event_loop.h"
#include "platform/main_window_view.h"
#include "platform/message_box.h"
#include "platform/settings.h"
#include "platform/shell.h"
#include "platform/spreadsheet.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace kestrova::testing {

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
    std::deque<std::string> answers;
    std::vector<std::string> prompts;
};

class MemorySettings final : public SettingsBackend {
public:
    std::optional<std::string> value(const std::string& key) override;
    void setValue(const std::string& key, const std::string& text) override;
    std::map<std::string, std::string> values;
    std::vector<std::string> writes; // "key=text", in order
};

class CountingEventLoop final : public EventLoop {
public:
    void processPendingEvents() override
    {
        ++processed;
        if (onEvents) onEvents();
    }
    void waitForEvents(int) override
    {
        ++waits;
        if (onEvents) onEvents();
    }
    int processed = 0;
    int waits = 0;
    std::function<void()> onEvents;
};

class RecordingShell final : public Shell {
public:
    void openUrl(const std::string& address) override { opened.push_back(address); }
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
    Size outerSize() const override { return {8040 + 120, 9360 + 450}; }
    Size screenSize() const override { return {1920 * 15, 1080 * 15}; }
    void move(int left, int top) override;
    bool displayOptionChecked() const override { return checked; }
    void setDisplayOptionChecked(bool on) override;
    int progress() const override { return progressValue; }
    void setProgress(int value) override;
    PointerMode pointerMode() const override { return pointer; }
    void setPointerMode(PointerMode mode) override;
    bool loadCustomPointer(const std::string& path) override;

    std::function<void()> onCheckChanged; // the box's click handling
    bool checked = false;
    int progressValue = 0;
    std::vector<int> progressValues;
    PointerMode pointer = PointerMode::Default;

private:
    std::vector<std::string>& m_journal;
};

// The shared file dialog, answering each showing with the next scripted name ("" = cancel).
class ScriptedDialog final : public CommonDialog {
public:
    void setFileName(const std::string& name) override { m_name = name; }
    std::string fileName() const override { return m_name; }
    void setFlags(long value) override { flags = value; }
    void setDialogTitle(const std::string& value) override { title = value; }
    void setFilter(const std::string& value) override { filter = value; }
    void showOpen() override { answer("open"); }
    void showSave() override { answer("save"); }

    std::deque<std::optional<std::string>> answers; // nothing: cancelled
    std::vector<std::string> shown;
    long flags = 0;
    std::string title, filter;

private:
    void answer(const std::string& kind);
    std::string m_name;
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

// Records every call, in order, as "call(arguments)".
class RecordingSpreadsheet final : public SpreadsheetAutomation {
public:
    std::unique_ptr<SpreadsheetApplication> createApplication() override;
    std::vector<std::string> calls;
    bool cannotStart = false;
};

} // namespace kestrova::testing
