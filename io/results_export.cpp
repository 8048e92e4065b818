/*
 * Turns a results list into tab-separated text through the table builders and delivers it either
 * to a file, written atomically, or to the clipboard.
 */
#include "io/results_export.h"

#include "io/results_table.h"

namespace kestrova {

void saveResultsText(const ListSource& results, const std::string& path, EventLoop& events, FileSystem& files)
{
    const std::string table = resultsTableText(results, &events);
    writeFileAtomically(files, path, table);
}

void copyResultsToClipboard(const ListSource& results, Clipboard& clipboard, EventLoop& events)
{
    if (results.rowCount() == 0) return;
    const std::string text = clipboardText(results, &events);
    clipboard.clear();
    clipboard.setText(text);
}

} // namespace kestrova
