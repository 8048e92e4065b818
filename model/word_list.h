#pragma once
// The word list: one column of words in the order they were added, kept in one text buffer so that a
// list of millions of words costs little more than their text.

#include "model/list_columns.h"
#include "model/text_store.h"

#include <span>
#include <string_view>

namespace kestrova {

class WordList final : public ListColumns {
public:
    int count() const { return static_cast<int>(m_text.size()); }
    std::string_view text(int row) const { return m_text.at(checkedIndex(row, count())); }

    void append(std::string_view text) { appendAll({&text, 1}); }
    void appendAll(std::span<const std::string_view> texts); // one insertion for the whole batch
    void reserve(std::size_t rows, std::size_t bytes)
    {
        m_text.reserve(count() + rows, m_text.bytes() + bytes);
    }
    void remove(int row);
    void clear();

    int rowCount() const override { return count(); }
    std::string cellText(int row, int column) const override;
    bool rowChecked(int) const override { return false; }

private:
    TextStore m_text;
};

} // namespace kestrova
