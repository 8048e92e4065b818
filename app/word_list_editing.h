#pragma once
// The hand-editing commands of the two lists: add one typed word, add the sample words, clear either
// list, and remove the selected row (double-click or Delete).

#include "common/error_report.h"
#include "model/result_list.h"
#include "model/word_list.h"
#include "platform/list_source.h"
#include "platform/message_box.h"

#include <optional>

namespace kestrova {

class WordListEditing {
public:
    WordListEditing(WordList& words, ResultList& results, InputBox& input, MessageBox& messages,
                    ErrorReporter& reporter)
        : m_words(words), m_results(results), m_input(input), m_messages(messages), m_reporter(reporter)
    {
    }

    void addOneWord();
    void addSampleWords();
    void clearWords();
    void clearResults();

    // Removes the selected row; with none selected the removal fails, and the list handlers ignore
    // failures.
    template <class List> static void removeRow(List& list, std::optional<int> row)
    {
        ignoreFailures([&] { list.remove(row.value()); });
    }
    template <class List> static void keyPressed(List& list, ListKey key, std::optional<int> row)
    {
        if (key == ListKey::Delete) removeRow(list, row);
    }

private:
    WordList& m_words;
    ResultList& m_results;
    InputBox& m_input;
    MessageBox& m_messages;
    ErrorReporter& m_reporter;
};

} // namespace kestrova
