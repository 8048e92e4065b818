#pragma once
// The lookup's word list and results list as two ListViews; what a run shows beside them (the display
// option, the progress, the pointer, the closing message) is left to the one who runs it.

#include "lookup/syllable_lookup.h"
#include "model/row_list.h"

namespace kestrova {

class RowListLookupTarget : public LookupTarget {
public:
    RowListLookupTarget(const RowList& words, RowList& results) : m_words(words), m_results(results) {}

    int wordCount() const override { return m_words.count(); }
    std::string word(int position) const override { return std::string(m_words.text(position)); }
    void clearResults() override { m_results.clear(); }
    int addResult(const std::string& text) override { return m_results.append(text); }
    void setResultCount(int row, const std::string& count) override { m_results.setSubItem(row, 1, count); }
    void checkResult(int row) override { m_results.setChecked(row, true); }
    void scrollToResult(int row) override { m_results.scrollIntoView(row); }

private:
    const RowList& m_words;
    RowList& m_results;
};

} // namespace kestrova
