#include "model/result_list.h"

namespace kestrova {

std::string ResultRow::text() const
{
    if (!showsWord) return syllables.split;
    std::string_view trimmed = word;
    while (trimmed.starts_with(' ')) trimmed.remove_prefix(1);
    while (trimmed.ends_with(' ')) trimmed.remove_suffix(1);
    return std::string(trimmed) + " - " + syllables.split;
}

void ResultList::append(ResultRow row)
{
    const int at = count();
    if (m_observer) m_observer->rowsAboutToBeInserted(at, at);
    m_rows.push_back({std::move(row), true});
    if (m_observer) m_observer->rowsInserted();
}

void ResultList::setChecked(int index, bool on)
{
    m_rows[checkedIndex(index, count())].checked = on;
    if (m_observer) m_observer->rowChanged(index);
}

void ResultList::remove(int index)
{
    const std::size_t i = checkedIndex(index, count());
    if (m_observer) m_observer->rowsAboutToBeRemoved(index, index);
    m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(i));
    if (m_observer) m_observer->rowsRemoved();
}

void ResultList::clear()
{
    if (m_observer) m_observer->aboutToReset();
    std::vector<Entry>().swap(m_rows);
    if (m_observer) m_observer->reset();
}

std::string ResultList::cellText(int row, int column) const
{
    const ResultRow& result = this->row(row);
    if (column == 0) return result.text();
    if (column == 1) return std::to_string(result.syllables.count);
    return {};
}

void addResultsColumns(ResultList& results)
{
    results.addColumn("Results");
    results.addColumn("Syllables Count");
}

} // namespace kestrova
