/*
 * Column storage shared by both lists: every accessor and setter passes its 0-based column through
 * checkedIndex before touching m_columns, and each change is reported through columnsChanged to
 * the observer, when one is set.
 */
#include "model/list_columns.h"

#include "common/failure.h"

namespace kestrova {

std::size_t ListColumns::checkedIndex(int row, int rows)
{
    // The negative case is rejected before the cast, so -1 throws instead of becoming a huge
    // size_t.
    if (row < 0 || row >= rows) throw Failure("Index out of bounds");
    return static_cast<std::size_t>(row);
}

std::string_view ListColumns::columnText(int column) const
{
    return m_columns[checkedIndex(column, columnCount())].text;
}

int ListColumns::headerWidth(int column) const
{
    return m_columns[checkedIndex(column, columnCount())].width;
}

void ListColumns::addColumn(std::string_view text)
{
    m_columns.push_back({std::string(text)});
    if (m_observer) m_observer->columnsChanged();
}

void ListColumns::setColumnWidth(int column, int twips)
{
    m_columns[checkedIndex(column, columnCount())].width = twips;
    if (m_observer) m_observer->columnsChanged();
}

} // namespace kestrova
