/*
 * Carries word files into the word list and results out to a text file, the clipboard or a
 * spreadsheet. Each command opens an ErrorTrap named after its button handler and runs its steps
 * under numbered labels, so a failure is reported with the handler and step. Busy-pointer steps
 * bracket the long work. The folder of the last chosen file is stored in the settings, and the
 * file dialogs open there.
 */
#include "app/file_commands.h"

#include "common/application_name.h"
#include "io/file_exists.h"
#include "io/results_export.h"
#include "io/spreadsheet_export.h"
#include "io/word_file.h"
#include "model/settings_store.h"

#include <filesystem>
#include <vector>

namespace kestrova {

void FileCommands::loadWordFile(ErrorTrap& t, int step, const std::string& path)
{
    // The reserve callback lets the word list size itself from the file's word and byte counts
    // before the words are appended.
    t.step(step, [&] {
        kestrova::loadWordFile(
            [this](std::span<const std::string_view> words) { m_words.appendAll(words); }, path,
            m_services.messages,
            [this](std::size_t words, std::size_t bytes) { m_words.reserve(words, bytes); });
    });
}

void FileCommands::loadWordFiles()
{
    ErrorTrap t(m_reporter, commandLocation("PushButton3_Click"));
    std::vector<std::string> paths;
    t.step(108, [&] {
        // With no folder stored yet, the dialog gets an empty string.
        paths = m_services.dialogs.openWordFiles(readSetting(m_services.settings, kLastFolderKey, ""));
    });
    if (paths.empty()) return; // 112: the user cancelled
    // Only the first file's folder is remembered when several are chosen.
    rememberFolderOf(paths.front());
    loadChosenFiles(t, paths);
}

void FileCommands::openWordFiles(const std::vector<std::string>& paths)
{
    // Named outside the dialog, a missing file is named in its message too: nobody chose it from a list.
    std::vector<std::string> present;
    for (const std::string& path : paths) {
        // Each missing file gets its own message, and the rest still load.
        if (fileExists(path)) {
            present.push_back(path);
        } else {
            m_services.messages.show("File not found: " + path, std::string(kApplicationTitle),
                                     MessageIcon::None);
        }
    }
    if (present.empty()) return;
    // Files dropped or named at start-up report under the same handler name as the load button.
    ErrorTrap t(m_reporter, commandLocation("PushButton3_Click"));
    loadChosenFiles(t, present);
}

void FileCommands::loadChosenFiles(ErrorTrap& t, const std::vector<std::string>& paths)
{
    // The pointer is set busy before any file is read, and set back at step 138.
    t.step(114, [&] { m_services.view.setPointerMode(PointerMode::Busy); });
    // 116 to 134: one file is reported at step 120, each of several at step 134.
    if (paths.size() == 1) {
        loadWordFile(t, 120, paths[0]);
    } else {
        for (const std::string& path : paths) loadWordFile(t, 134, path);
    }
    t.step(138, [&] { m_services.view.setPointerMode(PointerMode::Default); });
}

void FileCommands::rememberFolderOf(const std::string& path)
{
    // A bare file name such as "words.txt" has an empty parent path, so the stored folder stays as
    // it was.
    const std::string folder = std::filesystem::path(path).parent_path().string();
    if (!folder.empty()) writeSetting(m_services.settings, kLastFolderKey, folder);
}

void FileCommands::saveResultsText()
{
    ErrorTrap t(m_reporter, commandLocation("PushButton4_Click"));
    std::optional<std::string> path;
    t.step(112, [&] {
        path = m_services.dialogs.saveResultsPath(readSetting(m_services.settings, kLastFolderKey, ""));
    });
    if (!path) return; // 116: the user cancelled
    rememberFolderOf(*path);
    t.step(118, [&] { m_services.view.setPointerMode(PointerMode::Busy); });
    // The event loop is passed in, so the window can keep processing events while the results are
    // written.
    t.step(120, [&] { kestrova::saveResultsText(m_results, *path, m_services.events, m_services.files); });
    t.step(122, [&] { m_services.view.setPointerMode(PointerMode::Default); });
}

void FileCommands::copyResults()
{
    ErrorTrap t(m_reporter, commandLocation("PushButton5_Click"));
    t.step(106, [&] { copyResultsToClipboard(m_results, m_services.clipboard, m_services.events); });
}

void FileCommands::exportSpreadsheet()
{
    ErrorTrap t(m_reporter, commandLocation("PushButton13_Click"));
    // A long list takes a while to fill and write: the pointer says so, as the other long commands do.
    if (m_results.count() > 0) m_services.view.setPointerMode(PointerMode::Busy);
    exportToSpreadsheet(t, m_results, m_services.spreadsheet, m_services.events);
    m_services.view.setPointerMode(PointerMode::Default);
}

} // namespace kestrova
