// The hand-editing commands of the two lists.

#include "app/main_window.h"

namespace kestrova {

void Form1::PushButton6_Click()
{
    ErrorTrap t = trap("PushButton6_Click");
    std::string word;
    t.step(100, [&] { word = m_services.input.ask("Enter word to add: ", std::string(kApplicationTitle)); });
    if (word.empty()) return;                  // 102
    if (word.find(' ') != std::string::npos) { // 104: only the plain space breaks the one-word rule
        t.step(106, [&] { showMessage("Must be one word only.", MessageIcon::Exclamation); });
        return;
    }
    t.step(108, [&] { m_words.append(word); });
}

void Form1::PushButton7_Click()
{
    ErrorTrap t = trap("PushButton7_Click");
    t.step(100, [&] { m_words.append("baby"); });
    t.step(102, [&] { m_words.append("diamond"); });
    t.step(104, [&] { m_words.append("New Hampshire"); });
}

void Form1::PushButton1_Click()
{
    ErrorTrap t = trap("PushButton1_Click");
    t.step(100, [&] { m_words.clear(); });
}

void Form1::PushButton2_Click()
{
    ErrorTrap t = trap("PushButton2_Click");
    t.step(100, [&] { m_results.clear(); });
}

namespace {

// No selection makes the removal fail, and the list handlers ignore failures.
void removeSelected(ListView& list)
{
    ignoreFailures([&] { list.remove(list.selected().value()); });
}

} // namespace

void Form1::ListView1_DblClick()
{
    removeSelected(m_words);
}

void Form1::ListView1_KeyDown(int keyCode)
{
    if (keyCode == kDeleteKeyCode) removeSelected(m_words);
}

void Form1::ListView2_DblClick()
{
    removeSelected(m_results);
}

void Form1::ListView2_KeyDown(int keyCode)
{
    if (keyCode == kDeleteKeyCode) removeSelected(m_results);
}

} // namespace kestrova
