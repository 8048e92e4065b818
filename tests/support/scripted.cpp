#include "tests/support/scripted.h"

namespace kestrova::testing {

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

} // namespace kestrova::testing
