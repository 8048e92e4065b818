/*
 * Rows kept as three parallel stores (texts, sub-items, check marks) under 1-based row numbers.
 * The command-facing methods convert through rowIndex and report to the observer with 0-based
 * rows, while the ListSource overrides take the control's 0-based rows directly. Reads past a
 * shorter store's end yield empty text or unchecked.
 */
#include "model/row_list.h"

#include "common/failure.h"

namespace kestrova {

std::size_t RowList::rowIndex(int row) const
{
    // Row 1 maps to index 0 and row count() to the last index; 0 and anything beyond throw.
    if (row < 1 || row > count()) throw Failure("Index out of bounds");
    return static_cast<std::size_t>(row - 1);
}

std::string_view RowList::text(int row) const
{
    return m_text.at(rowIndex(row));
}

std::string_view RowList::subItem(int row, int index) const
{
    const std::size_t i = rowIndex(row);
    if (index != 1) throw Failure("Index out of bounds");
    // A row beyond the sub-item store's length has no sub-item and reads as empty.
    return i < m_subItems.size() ? m_subItems.at(i) : std::string_view();
}

bool RowList::checked(int row) const
{
    const std::size_t i = rowIndex(row);
    return i < m_checked.size() && m_checked[i];
}

int RowList::append(std::string_view text)
{
    const int row = count();
    if (m_observer) m_observer->rowsAboutToBeInserted(row, row);
    m_text.push_back(text);
    if (m_observer) m_observer->rowsInserted();
    // The observer was given the 0-based index; the caller gets it plus one.
    return row + 1;
}

void RowList::appendAll(std::span<const std::string_view> texts)
{
    if (texts.empty()) return;
    const int first = count();
    if (m_observer) m_observer->rowsAboutToBeInserted(first, first + static_cast<int>(texts.size()) - 1);
    for (std::string_view text : texts) m_text.push_back(text);
    if (m_observer) m_observer->rowsInserted();
}

void RowList::setSubItem(int row, int index, std::string_view text)
{
    const std::size_t i = rowIndex(row);
    if (index != 1) throw Failure("Index out of bounds");
    // The store grows only as far as this row, keeping it no longer than the last row given a
    // sub-item.
    if (m_subItems.size() <= i) m_subItems.resize(i + 1);
    m_subItems.set(i, text);
    if (m_observer) m_observer->rowChanged(row - 1);
}

void RowList::setChecked(int row, bool on)
{
    const std::size_t i = rowIndex(row);
    if (m_checked.size() <= i) m_checked.resize(i + 1, false);
    m_checked[i] = on;
    if (m_observer) m_observer->rowChanged(row - 1);
}

void RowList::scrollIntoView(int row)
{
    // Called only for its check, so an out-of-range row throws before the control is asked to
    // scroll.
    rowIndex(row);
    if (m_observer) m_observer->scrollTo(row - 1);
}

void RowList::remove(int row)
{
    const std::size_t i = rowIndex(row);
    if (m_observer) m_observer->rowsAboutToBeRemoved(row - 1, row - 1);
    m_text.erase(i);
    // Each shorter store is erased only if it reaches this row; otherwise it holds nothing for it.
    if (i < m_subItems.size()) m_subItems.erase(i);
    if (i < m_checked.size()) m_checked.erase(m_checked.begin() + static_cast<std::ptrdiff_t>(i));
    if (m_observer) m_observer->rowsRemoved();
}

void RowList::clear()
{
    if (m_observer) m_observer->aboutToReset();
    m_text.clear();
    m_subItems.clear();
    std::vector<bool>().swap(m_checked);
    if (m_observer) m_observer->reset();
}

std::optional<int> RowList::selected() const
{
    if (!m_observer) return std::nullopt;
    const std::optional<int> row = m_observer->selectedRow();
    // No selection, or one the control reports outside the rows, reads as none.
    if (!row || *row < 0 || *row >= count()) return std::nullopt;
    return *row + 1;
}

std::string_view RowList::columnText(int column) const
{
    if (column < 1 || column > columnCount()) throw Failure("Index out of bounds");
    return m_columns[column - 1].text;
}

void RowList::addColumn(std::string_view text)
{
    m_columns.push_back({std::string(text)});
    if (m_observer) m_observer->columnsChanged();
}

void RowList::setColumnWidth(int column, int twips)
{
    if (column < 1 || column > columnCount()) throw Failure("Index out of bounds");
    m_columns[column - 1].width = twips;
    if (m_observer) m_observer->columnsChanged();
}

std::string_view RowList::cellText(int row, int column) const
{
    // Unlike the 1-based methods, this takes the control's 0-based row without rowIndex.
    const auto i = static_cast<std::size_t>(row);
    if (column == 0) return m_text.at(i);
    return column == 1 && i < m_subItems.size() ? m_subItems.at(i) : std::string_view();
}

bool RowList::rowChecked(int row) const
{
    const auto i = static_cast<std::size_t>(row);
    return i < m_checked.size() && m_checked[i];
}

} // namespace kestrova
