#pragma once
// The hand-editing commands of the two lists: add one typed word, add the sample words, clear either
// list, and remove the selected row (double-click or Delete).

#include "common/error_report.h"
#include "model/row_list.h"
#include "platform/list_source.h"
#include "platform/message_box.h"

namespace kestrova {

class WordListEditing {
public:
    WordListEditing(RowList& words, RowList& results, InputBox& input, MessageBox& messages,
                    ErrorReporter& reporter)
        : m_words(words), m_results(results), m_input(input), m_messages(messages), m_reporter(reporter)
    {
    }

    void addOneWord();     // addOneWord
    void addSampleWords(); // addSampleWords
    void clearWords();     // clearWords
    void clearResults();   // clearResults

    // No selection makes the removal fail, and the list handlers ignore failures.
    static void removeSelected(RowList& list);
    static void keyPressed(RowList& list, ListKey key);

private:
    RowList& m_words;
    RowList& m_results;
    InputBox& m_input;
    MessageBox& m_messages;
    ErrorReporter& m_reporter;
};

} // namespace kestrova
