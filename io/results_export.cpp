#include "io/results_export.h"

#include "io/results_table.h"

namespace kestrova {

void SaveResultsText(const ListSource& results, const std::string& path, EventLoop& events,
                     FileSystemCalls& files)
{
    const std::string table = resultsTableText(results, &events);
    writeFileAtomically(path, table, files);
}

void CopyResultsToClipboard(const ListSource& results, Clipboard& clipboard, EventLoop& events)
{
    if (results.rowCount() == 0) return;
    const std::string text = clipboardText(results, &events);
    clipboard.clear();
    clipboard.setText(text);
}

} // namespace kestrova
