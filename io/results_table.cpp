/*
 * Lays out a list's checked rows as tab-separated text, with each cell padded to its column's
 * widest cell, counted in UTF-8 characters. columnWidths first passes over every cell, then
 * writeCheckedRows writes the rows, handing text to a sink in chunks of about a megabyte. Both
 * passes let the event loop run through CellYield. The file form has a header line and keeps the
 * padding, while the clipboard form has no header and trims each line's final tab and spaces.
 */
#include "io/results_table.h"

#include "common/utf8.h"
#include "io/cell_yield.h"

namespace kestrova {

namespace {

void appendPadded(std::string& out, std::string_view text, std::size_t width)
{
    out += text;
    const std::size_t length = utf8::length(text);
    // Padding counts characters, not bytes: "ab" in a column 5 wide gets three spaces, then the
    // tab.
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
        // Headers count only for the file form; the clipboard text has none, so they must not
        // widen its columns.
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

constexpr std::size_t kChunkBytes = 1 << 20;

// Every checked row, its cells padded and each followed by a tab; lineEnd closes each line. The text goes
// to the sink a chunk at a time, so that a long table never sits in memory whole.
template <class LineEnd>
void writeCheckedRows(std::string& out, const ListSource& list, const std::vector<std::size_t>& widths,
                      EventLoop* events, const TextSink& sink, LineEnd lineEnd)
{
    CellYield yield(events);
    for (int r = 0; r < list.rowCount(); ++r) {
        // Unchecked rows also count toward a yield, so a long run of unchecked rows still lets
        // events run.
        yield.cell();
        if (!list.rowChecked(r)) continue;
        for (std::size_t c = 0; c < widths.size(); ++c) {
            yield.cell();
            appendPadded(out, list.cellText(r, static_cast<int>(c)), widths[c]);
        }
        lineEnd(out);
        // A chunk is sent once it reaches kChunkBytes, so a chunk can exceed that size by up to
        // one line.
        if (out.size() >= kChunkBytes) {
            sink(out);
            out.clear();
        }
    }
    if (!out.empty()) sink(out);
}

std::string collected(const std::function<void(const TextSink&)>& write)
{
    std::string text;
    // The chunks are collected back into one string for callers that need the whole text.
    write([&](std::string_view chunk) { text += chunk; });
    return text;
}

} // namespace

void writeResultsTable(const ListSource& list, const TextSink& sink, EventLoop* events)
{
    const std::vector<std::size_t> widths = columnWidths(list, true, events);
    std::string out;
    for (std::size_t c = 0; c < widths.size(); ++c)
        appendPadded(out, list.headerText(static_cast<int>(c)), widths[c]);
    out += "\r\n";
    writeCheckedRows(out, list, widths, events, sink, [](std::string& line) { line += "\r\n"; });
}

void writeClipboardText(const ListSource& list, const TextSink& sink, EventLoop* events)
{
    const std::vector<std::size_t> widths = columnWidths(list, false, events);
    std::string out;
    writeCheckedRows(out, list, widths, events, sink, [](std::string& text) {
        // A row ending "ab  \t" becomes "ab" before the line end: the final tab goes first, then
        // the padding.
        if (!text.empty()) text.pop_back(); // the tab after the last column
        while (!text.empty() && text.back() == ' ') text.pop_back();
        text += "\r\n";
    });
}

std::string resultsTableText(const ListSource& list, EventLoop* events)
{
    return collected([&](const TextSink& sink) { writeResultsTable(list, sink, events); });
}

std::string clipboardText(const ListSource& list, EventLoop* events)
{
    return collected([&](const TextSink& sink) { writeClipboardText(list, sink, events); });
}

} // namespace kestrova
