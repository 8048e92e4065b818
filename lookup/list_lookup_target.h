#pragma once
// The lookup's word list and results list; what a run shows beside them (the display option, the
// progress, the pointer, the closing message) is left to the one who runs it.

#include "lookup/syllable_lookup.h"
#include "model/result_list.h"
#include "model/word_list.h"

namespace kestrova {

class ListLookupTarget : public LookupTarget {
public:
    ListLookupTarget(const WordList& words, ResultList& results) : m_words(words), m_results(results) {}

    int wordCount() const override { return m_words.count(); }
    std::string word(int index) const override { return std::string(m_words.text(index)); }
    void clearResults() override { m_results.clear(); }
    // Rows are shown a batch at a time: one insertion for all that came since the window last looked.
    void addResult(ResultRow row) override { m_pending.push_back(std::move(row)); }
    void showResults() override
    {
        m_results.appendAll(std::move(m_pending));
        m_pending.clear();
    }

private:
    const WordList& m_words;
    ResultList& m_results;
    std::vector<ResultRow> m_pending;
};

} // namespace kestrova
