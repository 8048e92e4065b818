#include "io/results_table.h"

#include "common/utf8.h"
#include "io/cell_yield.h"

namespace kestrova {

namespace {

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
    CellYield yield(events);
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

namespace {

// Every checked row, its cells padded and each followed by a tab; lineEnd closes each line.
template <class LineEnd>
void appendCheckedRows(std::string& out, const ListSource& list, const std::vector<std::size_t>& widths,
                       EventLoop* events, LineEnd lineEnd)
{
    CellYield yield(events);
    for (int r = 0; r < list.rowCount(); ++r) {
        yield.cell();
        if (!list.rowChecked(r)) continue;
        for (std::size_t c = 0; c < widths.size(); ++c) {
            yield.cell();
            appendPadded(out, list.cellText(r, static_cast<int>(c)), widths[c]);
        }
        lineEnd(out);
    }
}

} // namespace

std::string resultsTableText(const ListSource& list, EventLoop* events)
{
    const std::vector<std::size_t> widths = columnWidths(list, true, events);
    std::string out;
    for (std::size_t c = 0; c < widths.size(); ++c)
        appendPadded(out, list.headerText(static_cast<int>(c)), widths[c]);
    out += "\r\n";
    appendCheckedRows(out, list, widths, events, [](std::string& line) { line += "\r\n"; });
    return out;
}

std::string clipboardText(const ListSource& list, EventLoop* events)
{
    const std::vector<std::size_t> widths = columnWidths(list, false, events);
    std::string out;
    appendCheckedRows(out, list, widths, events, [](std::string& text) {
        if (!text.empty()) text.pop_back(); // the tab after the last column
        while (!text.empty() && text.back() == ' ') text.pop_back();
        text += "\r\n";
    });
    return out;
}

} // namespace kestrova
