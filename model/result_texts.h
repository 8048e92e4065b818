#pragma once
// The results as the aligned formats write them, and nothing more: each row's two cell texts, every row
// checked. What kestrova-split keeps of a run for the saved table and the copied rows, so that a long run
// costs the rows' text and not their words and syllables.

#include "model/list_columns.h"
#include "model/result_list.h"
#include "model/text_store.h"

#include <string>

namespace kestrova {

class ResultTexts final : public ListColumns {
public:
    void append(const ResultRow& row)
    {
        m_cells.push_back(row.text());
        m_cells.push_back(std::to_string(row.syllables.count));
    }

    int rowCount() const override { return static_cast<int>(m_cells.size() / 2); }
    std::string cellText(int row, int column) const override
    {
        const std::size_t at = checkedIndex(row, rowCount()) * 2;
        return column == 0 || column == 1 ? std::string(m_cells.at(at + static_cast<std::size_t>(column)))
                                          : std::string();
    }
    bool rowChecked(int) const override { return true; }

private:
    TextStore m_cells; // two a row
};

} // namespace kestrova
