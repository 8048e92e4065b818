#include "app/word_list_editing.h"

#include "common/application_name.h"

namespace kestrova {

void WordListEditing::addOneWord()
{
    ErrorTrap t(m_reporter, commandLocation("PushButton6_Click"));
    std::string word;
    t.step(100, [&] { word = m_input.ask("Enter word to add: ", std::string(kApplicationTitle)); });
    // Blanks around a pasted word are no part of it.
    const std::size_t first = word.find_first_not_of(" \t\r\n");
    word = first == std::string::npos ? std::string()
                                      : word.substr(first, word.find_last_not_of(" \t\r\n") - first + 1);
    if (word.empty()) return; // 102: cancelled, or nothing typed
    // 104: the plain space breaks the one-word rule; so does ";", which parts the words when the list is
    // stored, so that a word never comes back as two after a restart.
    if (word.find_first_of(" ;") != std::string::npos) {
        t.step(106, [&] {
            m_messages.show("Must be one word only.", std::string(kApplicationTitle),
                            MessageIcon::Exclamation);
        });
        return;
    }
    t.step(108, [&] { m_words.append(word); });
}

void WordListEditing::addSampleWords()
{
    ErrorTrap t(m_reporter, commandLocation("PushButton7_Click"));
    t.step(100, [&] { m_words.append("baby"); });
    t.step(102, [&] { m_words.append("diamond"); });
    t.step(104, [&] { m_words.append("New Hampshire"); });
}

void WordListEditing::clearWords()
{
    ErrorTrap t(m_reporter, commandLocation("PushButton1_Click"));
    t.step(100, [&] { m_words.clear(); });
}

void WordListEditing::clearResults()
{
    ErrorTrap t(m_reporter, commandLocation("PushButton2_Click"));
    t.step(100, [&] { m_results.clear(); });
}

} // namespace kestrova
