#pragma once
// A sequence of texts kept in one buffer: a row costs its bytes and one 8-byte end offset, so a list of
// a million words costs little more than the words. Changes away from the end move the bytes after them.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova {

class TextStore {
public:
    std::size_t size() const { return m_ends.size(); }
    bool empty() const { return m_ends.empty(); }
    std::size_t bytes() const { return m_bytes.size(); }

    std::string_view at(std::size_t index) const
    {
        const std::uint64_t begin = index == 0 ? 0 : m_ends[index - 1];
        return std::string_view(m_bytes).substr(begin, m_ends[index] - begin);
    }

    void push_back(std::string_view text)
    {
        m_bytes.append(text);
        m_ends.push_back(m_bytes.size());
    }

    // Room for this many in all. It grows by at least half again, so that room made file by file never
    // moves the whole list once a file.
    void reserve(std::size_t rows, std::size_t bytes)
    {
        if (rows > m_ends.capacity()) m_ends.reserve(std::max(rows, m_ends.capacity() * 3 / 2));
        if (bytes > m_bytes.capacity()) m_bytes.reserve(std::max(bytes, m_bytes.capacity() * 3 / 2));
    }

    void set(std::size_t index, std::string_view text);
    void erase(std::size_t index);
    void resize(std::size_t rows); // new rows are empty texts
    void clear();

private:
    std::string m_bytes;
    std::vector<std::uint64_t> m_ends;
};

} // namespace kestrova
