#pragma once
// What both lists share: their columns (a header text and a width in twips) and the control that
// shows them, told of every change. Rows and columns are numbered from 0; an index outside the list
// throws Failure.

#include "platform/list_source.h"

#include <string>
#include <string_view>
#include <vector>

namespace kestrova {

class ListColumns : public ListSource {
public:
    void setObserver(ListObserver* observer) { m_observer = observer; }

    int columnCount() const { return static_cast<int>(m_columns.size()); }
    std::string_view columnText(int column) const;
    void addColumn(std::string_view text);
    void setColumnWidth(int column, int twips);

    int headerCount() const override { return columnCount(); }
    std::string_view headerText(int column) const override { return columnText(column); }
    int headerWidth(int column) const override;

protected:
    // Throws Failure("Index out of bounds") unless 0 <= row < rows.
    static std::size_t checkedIndex(int row, int rows);

    ListObserver* m_observer = nullptr;

private:
    struct Column {
        std::string text;
        int width = 1440;
    };
    std::vector<Column> m_columns;
};

} // namespace kestrova
