/*
 * Gives bodies to the scripted fakes: each records what the program asked of it and answers from
 * queues or flags the test filled in. Input boxes and file dialogs take answers from the front of
 * their deques and answer empty or cancelled once these run out. Settings live in a map with every
 * write logged. The view and splash view write their calls to a journal shared with other fakes.
 * ScriptedProcesses hands out children that read back the scripted output.
 */
#include "tests/support/scripted.h"

#include "common/error_report.h"
#include "common/failure.h"

#include <algorithm>

namespace kestrova::testing {

// Builds the expected report with the same errorReportText and commandLocation the program uses,
// so tests can compare whole reports.
std::string errorReport(std::string_view description, std::string_view handler, int step)
{
    return errorReportText(description, commandLocation(handler), step);
}

std::string ScriptedInputBox::ask(const std::string& prompt, const std::string& title)
{
    // Each prompt is kept with its title as "prompt|title", whether or not an answer is left.
    prompts.push_back(prompt + "|" + title);
    // With no answers left the box gives empty text.
    if (answers.empty()) return {};
    std::string answer = answers.front();
    answers.pop_front();
    return answer;
}

std::optional<std::string> ScriptedInputBox::edit(const std::string& prompt, const std::string&,
                                                  const std::string& text)
{
    edited.push_back(prompt + "|" + text);
    // An empty deque means cancelled, just as a queued nullopt does.
    if (edits.empty()) return std::nullopt;
    std::optional<std::string> answer = edits.front();
    edits.pop_front();
    return answer;
}

std::optional<std::string> MemorySettings::value(const std::string& key)
{
    const auto it = values.find(key);
    // An absent key gives nullopt, so readSetting can give its default only for a key that was
    // never written.
    if (it == values.end()) return std::nullopt;
    return it->second;
}

void MemorySettings::setValue(const std::string& key, const std::string& text)
{
    values[key] = text;
    // writes keeps every write in order, repeats included, while values keeps only the last one.
    writes.push_back(key + "=" + text);
}

void ScriptedView::setTitle(const std::string& title)
{
    m_journal.push_back("title " + title);
}

void ScriptedView::setDisplayOptionChecked(bool on)
{
    // onCheckChanged fires only on a real change, as a check box's click handling would. Setting
    // the same value again does nothing further.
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
    // Busy and Hand are journalled by name, and any other mode as "pointer default".
    m_journal.push_back(mode == PointerMode::Busy   ? "pointer busy"
                        : mode == PointerMode::Hand ? "pointer hand"
                                                    : "pointer default");
}

bool ScriptedView::loadCustomPointer(const std::string& path)
{
    m_journal.push_back("cursor " + path);
    // Loading always succeeds here and is only journalled.
    return true;
}

std::optional<std::vector<std::string>> ScriptedFileDialogs::next()
{
    if (answers.empty()) return std::nullopt;
    std::optional<std::vector<std::string>> answer = answers.front();
    answers.pop_front();
    return answer;
}

std::vector<std::string> ScriptedFileDialogs::openWordFiles(const std::string& lastFolder)
{
    shown.push_back("open " + lastFolder);
    // A cancelled or exhausted answer opens no files and gives the empty list.
    return next().value_or(std::vector<std::string>());
}

std::optional<std::string> ScriptedFileDialogs::saveResultsPath(const std::string& lastFolder)
{
    shown.push_back("save " + lastFolder);
    const std::optional<std::vector<std::string>> answer = next();
    // A cancelled choice, an exhausted queue and an empty list all mean no path. Otherwise the
    // first path is used.
    if (!answer || answer->empty()) return std::nullopt;
    return answer->front();
}

void MemoryClipboard::setText(const std::string& value)
{
    // setFails throws before the text changes, leaving the previous clipboard text.
    if (setFails) throw Failure("The clipboard is held by another program");
    text = value;
}

namespace {

class ScriptedChild final : public ChildProcess {
public:
    explicit ScriptedChild(ScriptedProcesses& owner) : m_owner(owner) {}
    bool start(const std::string& program, const std::vector<std::string>& arguments,
               CapturedStreams) override
    {
        std::string command = program;
        // The command is recorded as program and arguments joined by single spaces, even when
        // startFails makes the start fail.
        for (const std::string& argument : arguments) command += " " + argument;
        m_owner.commands.push_back(command);
        return !m_owner.startFails;
    }
    long read(char* buffer, std::size_t size, int) override
    {
        // Each read gives as many of the remaining output bytes as fit the buffer, and 0 once all
        // have been read. m_read keeps the place between calls, and the timeout is ignored.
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
    // pipeFails makes create give null, as when no child can be made.
    if (pipeFails) return nullptr;
    return std::make_unique<ScriptedChild>(*this);
}

std::optional<Size> ScriptedSplashView::loadPicture(const std::string& path)
{
    // Only the name after the last slash is journalled. With no slash, rfind gives npos, npos + 1
    // wraps to 0, and the whole path is kept.
    m_journal.push_back("splash picture " + path.substr(path.rfind('/') + 1));
    return picture;
}

void RecordingSpreadsheet::writeWorkbook(const std::vector<SheetRow>& rows, const std::string&)
{
    workbooks.push_back(rows);
}

void RecordingSpreadsheet::openWithDesktop(const std::string& path)
{
    // cannotOpen throws before the path is recorded, so opened stays unchanged.
    if (cannotOpen) throw Failure("No spreadsheet program could be started");
    opened.push_back(path);
}

} // namespace kestrova::testing
