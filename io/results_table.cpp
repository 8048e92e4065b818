#include "io/results_table.h"

#include "common/utf8.h"

namespace kestrova {

namespace {

class Yielder {
public:
    explicit Yielder(EventLoop* events) : m_events(events) {}
    void cell()
    {
        if (m_events && ++m_cells % kCellsPerYield == 0) m_events->processPendingEvents();
    }

private:
    EventLoop* m_events;
    long long m_cells = 0;
};

void appendPadded(std::string& out, std::string_view text, std::size_t width)
{
    out += text;
    const std::size_t length = utf8::length(text);
    if (width > length) out.append(width - length, ' ');
    out += '\t';
}

} // namespace

std::vector<std::size_t> columnWidths(const ListSource& list, bool countHeaders, EventLoop* events)
{
    Yielder yield(events);
    std::vector<std::size_t> widths;
    const int columns = list.headerCount();
    const int rows = list.rowCount();
    for (int c = 0; c < columns; ++c) {
        std::size_t width = countHeaders ? utf8::length(list.headerText(c)) : 0;
        for (int r = 0; r < rows; ++r) {
            yield.cell();
            width = std::max(width, utf8::length(list.cellText(r, c)));
        }
        widths.push_back(width);
    }
    return widths;
}

std::string resultsTableText(const ListSource& list, EventLoop* events)
{
    const std::vector<std::size_t> widths = columnWidths(list, true, events);
    Yielder yield(events);
    std::string out;
    const int columns = static_cast<int>(widths.size());
    for (int c = 0; c < columns; ++c) appendPadded(out, list.headerText(c), widths[c]);
    out += "\r\n";
    for (int r = 0; r < list.rowCount(); ++r) {
        yield.cell();
        if (!list.rowChecked(r)) continue;
        for (int c = 0; c < columns; ++c) {
            yield.cell();
            appendPadded(out, list.cellText(r, c), widths[c]);
        }
        out += "\r\n";
    }
    return out;
}

std::string clipboardText(const ListSource& list, EventLoop* events)
{
    const std::vector<std::size_t> widths = columnWidths(list, false, events);
    Yielder yield(events);
    std::string out;
    const int columns = static_cast<int>(widths.size());
    for (int r = 0; r < list.rowCount(); ++r) {
        yield.cell();
        if (!list.rowChecked(r)) continue;
        for (int c = 0; c < columns; ++c) {
            yield.cell();
            appendPadded(out, list.cellText(r, c), widths[c]);
        }
        if (!out.empty()) out.pop_back(); // the tab after the last column
        while (!out.empty() && out.back() == ' ') out.pop_back();
        out += "\r\n";
    }
    return out;
}

} // namespace kestrova
