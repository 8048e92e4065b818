#pragma once
// The list type behind the word list (wordList) and the results list (resultList): report-style rows
// with a text, an optional sub-item and a check mark, in insertion order. Rows and columns are numbered
// from 1, as the commands use them; an index outside the list throws Failure. The list tells its
// control of every change through a ListObserver and asks it for the selection and for scrolling.

#include "model/text_store.h"
#include "platform/list_source.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova {

class RowList final : public ListSource {
public:
    void setObserver(ListObserver* observer) { m_observer = observer; }

    int count() const { return static_cast<int>(m_text.size()); }
    std::string_view text(int row) const;
    std::string_view subItem(int row, int index) const; // index 1: the second column
    bool checked(int row) const;

    int append(std::string_view text);                       // returns the new row's number
    void appendAll(std::span<const std::string_view> texts); // one insertion for the whole batch
    void reserve(std::size_t rows, std::size_t bytes)
    {
        m_text.reserve(count() + rows, m_text.bytes() + bytes);
    }
    void setSubItem(int row, int index, std::string_view text);
    void setChecked(int row, bool on);
    void scrollIntoView(int row);
    void remove(int row);
    void clear();
    std::optional<int> selected() const;

    int columnCount() const { return static_cast<int>(m_columns.size()); }
    std::string_view columnText(int column) const;
    void addColumn(std::string_view text);
    void setColumnWidth(int column, int twips);

    // ListSource, 0-based, for the control.
    int rowCount() const override { return count(); }
    int headerCount() const override { return columnCount(); }
    std::string_view headerText(int column) const override { return m_columns[column].text; }
    int headerWidth(int column) const override { return m_columns[column].width; }
    std::string_view cellText(int row, int column) const override;
    bool rowChecked(int row) const override;

private:
    struct Column {
        std::string text;
        int width = 1440;
    };

    std::size_t rowIndex(int row) const;

    std::vector<Column> m_columns;
    TextStore m_text;
    TextStore m_subItems;        // only as long as the last row that has a sub-item
    std::vector<bool> m_checked; // only as long as the last row that was ever checked
    ListObserver* m_observer = nullptr;
};

} // namespace kestrova
