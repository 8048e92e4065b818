#pragma once
// The results list: one row per word found, holding the word and its syllables as the dictionary gave
// them, with a check mark (set when the row is added) that decides whether the exports take it. What a
// row shows is made from those values: the split, or the word, " - " and the split when the display
// option was ticked as the row was added; the count in decimal.

#include "model/list_columns.h"
#include "model/syllables.h"

#include <string>
#include <vector>

namespace kestrova {

// Where a count came from, in a sentence: "spoken: 4 syllables, stress on the 1st — ˈdik-shə-ˌner-ē (from
// the dictionary's pronunciation)".
std::string describeCount(const Syllables& syllables);

struct ResultRow {
    std::string word; // as it stood in the word list
    Syllables syllables;
    bool showsWord = false; // the display option, as it was when the row was added

    // The first column's text.
    std::string text() const;
};

class ResultList final : public ListColumns {
public:
    int count() const { return static_cast<int>(m_rows.size()); }
    const ResultRow& row(int index) const { return m_rows[checkedIndex(index, count())].row; }
    bool checked(int index) const { return m_rows[checkedIndex(index, count())].checked; }

    void append(ResultRow row);                  // checked
    void appendAll(std::vector<ResultRow> rows); // one insertion for the whole batch, each checked
    void setChecked(int index, bool on);
    void setSyllables(int index, Syllables syllables);
    void remove(int index);
    void clear();

    int rowCount() const override { return count(); }
    std::string cellText(int row, int column) const override;
    bool rowChecked(int row) const override { return checked(row); }
    std::string rowDetails(int row) const override { return describeCount(this->row(row).syllables); }

private:
    struct Entry {
        ResultRow row;
        bool checked = true;
    };
    std::vector<Entry> m_rows;
};

// The results list's two columns, as the window and the batch front end both show them.
void addResultsColumns(ListColumns& results);

} // namespace kestrova
