#include "tests/support/scripted.h"

#include "common/error_report.h"
#include "common/failure.h"

#include <algorithm>

namespace kestrova::testing {

std::string errorReport(std::string_view description, std::string_view handler, int step)
{
    return errorReportText(description, commandLocation(handler), step);
}

std::string ScriptedInputBox::ask(const std::string& prompt, const std::string& title)
{
    prompts.push_back(prompt + "|" + title);
    if (answers.empty()) return {};
    std::string answer = answers.front();
    answers.pop_front();
    return answer;
}

std::optional<std::string> MemorySettings::value(const std::string& key)
{
    const auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

void MemorySettings::setValue(const std::string& key, const std::string& text)
{
    values[key] = text;
    writes.push_back(key + "=" + text);
}

void ScriptedView::setTitle(const std::string& title)
{
    m_journal.push_back("title " + title);
}

void ScriptedView::move(int left, int top)
{
    m_journal.push_back("move " + std::to_string(left) + "," + std::to_string(top));
}

void ScriptedView::setDisplayOptionChecked(bool on)
{
    const bool changed = on != checked;
    checked = on;
    if (changed && onCheckChanged) onCheckChanged();
}

void ScriptedView::setProgress(int value)
{
    progressValue = value;
    progressValues.push_back(value);
}

void ScriptedView::setPointerMode(PointerMode mode)
{
    pointer = mode;
    m_journal.push_back("pointer " + std::to_string(static_cast<int>(mode)));
}

bool ScriptedView::loadCustomPointer(const std::string& path)
{
    m_journal.push_back("cursor " + path);
    return true;
}

void ScriptedDialog::answer(const std::string& kind)
{
    shown.push_back(kind + " " + title);
    if (answers.empty()) return;
    const std::optional<std::vector<std::string>> next = answers.front();
    answers.pop_front();
    if (next) m_names = *next; // a cancelled dialog leaves the names as they were
}

void MemoryClipboard::setText(const std::string& value)
{
    if (setFails) throw Failure("The clipboard is held by another program");
    text = value;
}

namespace {

class RecordingSheet final : public Worksheet, public Workbook, public SpreadsheetApplication {
public:
    explicit RecordingSheet(std::vector<std::string>& calls) : m_calls(calls) {}
    void setCell(int r, int c, const std::string& t) override { log("cells(" + at(r, c) + ")=" + t); }
    void autoFitColumn(int c) override { log("Columns(" + std::to_string(c) + ").AutoFit"); }
    void autoFitAllColumns() override { log("Columns.AutoFit"); }
    Worksheet& activeSheet() override { return *this; }
    Workbook& addWorkbook() override
    {
        log("Workbooks.Add");
        return *this;
    }
    void setVisible(bool v) override { log(v ? "Visible=true" : "Visible=false"); }
    void present() override { log("present"); }

private:
    static std::string at(int r, int c) { return std::to_string(r) + "," + std::to_string(c); }
    void log(const std::string& call) { m_calls.push_back(call); }
    std::vector<std::string>& m_calls;
};

class ScriptedChild final : public ChildProcess {
public:
    explicit ScriptedChild(ScriptedProcesses& owner) : m_owner(owner) {}
    bool start(const std::string& program, const std::vector<std::string>& arguments,
               CapturedStreams) override
    {
        std::string command = program;
        for (const std::string& argument : arguments) command += " " + argument;
        m_owner.commands.push_back(command);
        return !m_owner.startFails;
    }
    long read(char* buffer, std::size_t size, int) override
    {
        const std::size_t n = std::min(size, m_owner.output.size() - m_read);
        std::copy_n(m_owner.output.data() + m_read, n, buffer);
        m_read += n;
        return static_cast<long>(n);
    }
    void kill() override {}

private:
    ScriptedProcesses& m_owner;
    std::size_t m_read = 0;
};

} // namespace

std::unique_ptr<ChildProcess> ScriptedProcesses::create()
{
    if (pipeFails) return nullptr;
    return std::make_unique<ScriptedChild>(*this);
}

std::optional<Size> ScriptedSplashView::loadPicture(const std::string& path)
{
    m_journal.push_back("splash picture " + path.substr(path.rfind('/') + 1));
    return picture;
}

std::unique_ptr<SpreadsheetApplication> RecordingSpreadsheet::createApplication()
{
    if (cannotStart) throw Failure("No spreadsheet program could be started");
    calls.push_back("create");
    return std::make_unique<RecordingSheet>(calls);
}

} // namespace kestrova::testing
