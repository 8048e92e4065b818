#pragma once
// The results as aligned text: the text-export table (a header line, then the checked rows; every cell
// padded with spaces to its column's width and followed by a tab; CR LF after every line) and the
// clipboard text (the checked rows only, the last tab and then trailing spaces removed). Widths count
// characters over every row, checked or not; the clipboard's do not count the header.

#include "platform/event_loop.h"
#include "platform/list_source.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova {

// Receives a long text a piece at a time.
using TextSink = std::function<void(std::string_view text)>;

std::vector<std::size_t> columnWidths(const ListSource& list, bool countHeaders, EventLoop* events);
void writeResultsTable(const ListSource& list, const TextSink& sink, EventLoop* events = nullptr);
void writeClipboardText(const ListSource& list, const TextSink& sink, EventLoop* events = nullptr);
std::string resultsTableText(const ListSource& list, EventLoop* events = nullptr);
std::string clipboardText(const ListSource& list, EventLoop* events = nullptr);

} // namespace kestrova
