#pragma once
// The checked results out of the program: as a text file and onto the clipboard.

#include "io/atomic_file.h"
#include "platform/clipboard.h"
#include "platform/event_loop.h"
#include "platform/list_source.h"

#include <string>

namespace kestrova {

// Builds the whole table in memory, then writes it atomically: a failure at any point leaves an
// existing file exactly as it was.
void saveResultsText(const ListSource& results, const std::string& path, EventLoop& events,
                     FileSystem& files);

// An empty list leaves the clipboard alone; otherwise it is cleared and given the checked rows.
void copyResultsToClipboard(const ListSource& results, Clipboard& clipboard, EventLoop& events);

} // namespace kestrova
