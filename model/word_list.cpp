/*
 * Applies each change to the text store between the observer's before and after calls, so a
 * control learns the row numbers first and then sees the change.
 */
#include "model/word_list.h"

namespace kestrova {

void WordList::appendAll(std::span<const std::string_view> texts)
{
    // An empty batch sends no notice.
    if (texts.empty()) return;
    const int first = count();
    // The batch is announced as one range: appending 3 words to 5 rows announces rows 5 to 7.
    if (m_observer) m_observer->rowsAboutToBeInserted(first, first + static_cast<int>(texts.size()) - 1);
    for (std::string_view text : texts) m_text.push_back(text);
    if (m_observer) m_observer->rowsInserted();
}

void WordList::remove(int row)
{
    const std::size_t i = checkedIndex(row, count());
    if (m_observer) m_observer->rowsAboutToBeRemoved(row, row);
    m_text.erase(i);
    if (m_observer) m_observer->rowsRemoved();
}

void WordList::clear()
{
    if (m_observer) m_observer->aboutToReset();
    m_text.clear();
    if (m_observer) m_observer->reset();
}

std::string WordList::cellText(int row, int column) const
{
    // Only column 0 has text; any other column is empty.
    return column == 0 ? std::string(text(row)) : std::string();
}

} // namespace kestrova
