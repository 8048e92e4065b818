/*
 * Edits rows of the store in place: each change rewrites a row's bytes in the one buffer, then
 * moves every later end offset by the change in size, so the ends stay sorted.
 */
#include "model/text_store.h"

namespace kestrova {

void TextStore::set(std::size_t index, std::string_view text)
{
    // Row i spans from the previous row's end, or 0 for row 0, to m_ends[i]. With ends {3,7}, row
    // 1 is bytes 3 to 7 and 4 long.
    const std::uint64_t begin = index == 0 ? 0 : m_ends[index - 1];
    const std::uint64_t oldSize = m_ends[index] - begin;
    m_bytes.replace(begin, oldSize, text);
    const std::int64_t shift = static_cast<std::int64_t>(text.size()) - static_cast<std::int64_t>(oldSize);
    for (std::size_t i = index; i < m_ends.size(); ++i) m_ends[i] += shift;
}

void TextStore::erase(std::size_t index)
{
    const std::uint64_t begin = index == 0 ? 0 : m_ends[index - 1];
    const std::uint64_t size = m_ends[index] - begin;
    m_bytes.erase(begin, size);
    m_ends.erase(m_ends.begin() + static_cast<std::ptrdiff_t>(index));
    for (std::size_t i = index; i < m_ends.size(); ++i) m_ends[i] -= size;
}

void TextStore::resize(std::size_t rows)
{
    if (rows < m_ends.size()) {
        // Shrinking keeps the bytes up to the end of the last kept row.
        m_bytes.resize(rows == 0 ? 0 : m_ends[rows - 1]);
        m_ends.resize(rows);
        return;
    }
    // New rows all end where the buffer ends, so each is empty.
    m_ends.resize(rows, m_bytes.size());
}

void TextStore::clear()
{
    // Swapping with empty containers gives their memory back, which clear() would keep.
    std::string().swap(m_bytes);
    std::vector<std::uint64_t>().swap(m_ends);
}

} // namespace kestrova
