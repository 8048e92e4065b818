#pragma once
// The hand-editing commands of the two lists: add one typed word, add the sample words, clear either
// list, and remove the selected row (double-click or Delete).

#include "common/error_report.h"
#include "model/list_view.h"
#include "platform/list_source.h"
#include "platform/message_box.h"

namespace kestrova {

class WordListEditing {
public:
    WordListEditing(ListView& words, ListView& results, InputBox& input, MessageBox& messages,
                    ErrorReporter& reporter)
        : m_words(words), m_results(results), m_input(input), m_messages(messages), m_reporter(reporter)
    {
    }

    void addOneWord();     // PushButton6_Click
    void addSampleWords(); // PushButton7_Click
    void clearWords();     // PushButton1_Click
    void clearResults();   // PushButton2_Click

    // No selection makes the removal fail, and the list handlers ignore failures.
    static void removeSelected(ListView& list);
    static void keyPressed(ListView& list, ListKey key);

private:
    ListView& m_words;
    ListView& m_results;
    InputBox& m_input;
    MessageBox& m_messages;
    ErrorReporter& m_reporter;
};

} // namespace kestrova
