// The commands that take words in from files and results out to a file, the clipboard and a
// spreadsheet.

#include "app/main_window.h"

#include "io/results_export.h"
#include "io/spreadsheet_export.h"
#include "io/word_file.h"

#include <vector>

namespace kestrova {

namespace {

constexpr long kDialogFlags =
    kDialogLongNames | kDialogExplorer | kDialogMultipleSelection | kDialogReadOnlyTicked;
constexpr const char* kTextFilter = "Text Files (*.txt)|*.txt|All Files (*.*)|*.*|";

std::vector<std::string> splitAtNul(const std::string& names)
{
    std::vector<std::string> parts;
    std::size_t begin = 0;
    while (true) {
        const std::size_t end = names.find('\0', begin);
        parts.push_back(names.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
        if (end == std::string::npos) return parts;
        begin = end + 1;
    }
}

// A folder and a name with one separator between them, also when the folder is the root.
std::string joinPath(const std::string& folder, const std::string& name)
{
    if (!folder.empty() && folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

} // namespace

void Form1::loadWordFile(ErrorTrap& t, int step, const std::string& path)
{
    t.step(step, [&] {
        LoadWordFile([this](std::span<const std::string_view> words) { m_words.appendAll(words); }, path,
                     m_services.messages,
                     [this](std::size_t words, std::size_t bytes) { m_words.reserve(words, bytes); });
    });
}

void Form1::PushButton3_Click()
{
    ErrorTrap t = trap("PushButton3_Click");
    CommonDialog& dialog = m_services.dialog;
    t.step(100, [&] { dialog.setFileName(""); });
    t.step(102, [&] { dialog.setFlags(kDialogFlags); });
    t.step(104, [&] { dialog.setDialogTitle("Load List(s) - Hold Ctrl to select multiple list files"); });
    t.step(106, [&] { dialog.setFilter(kTextFilter); });
    t.step(108, [&] { dialog.showOpen(); });
    std::string names;
    t.step(110, [&] { names = dialog.fileName(); });
    if (names.empty()) return;
    const std::vector<std::string> parts = splitAtNul(names); // 112
    t.step(114, [&] { m_services.view.setPointerMode(PointerMode::Busy); });
    if (parts.size() == 1) {            // 116
        loadWordFile(t, 120, parts[0]); // 118, 120
    } else {
        for (std::size_t k = 1; k < parts.size(); ++k) { // 122 to 128
            if (parts[k].empty()) continue;
            loadWordFile(t, 134, joinPath(parts[0], parts[k])); // 130 to 134
        }
    }
    t.step(138, [&] { m_services.view.setPointerMode(PointerMode::Default); });
}

void Form1::PushButton4_Click()
{
    ErrorTrap t = trap("PushButton4_Click");
    CommonDialog& dialog = m_services.dialog;
    t.step(106, [&] {
        dialog.setFileName("");
        dialog.setFlags(kDialogFlags);
    });
    t.step(108, [&] { dialog.setDialogTitle("Save"); });
    t.step(110, [&] { dialog.setFilter(kTextFilter); });
    t.step(112, [&] { dialog.showSave(); });
    std::string path;
    t.step(114, [&] { path = dialog.fileName(); });
    if (path.empty()) return; // 116
    t.step(118, [&] { m_services.view.setPointerMode(PointerMode::Busy); });
    t.step(120, [&] { SaveResultsText(m_results, path, m_services.events, m_services.files); });
    t.step(122, [&] { m_services.view.setPointerMode(PointerMode::Default); });
}

void Form1::PushButton5_Click()
{
    ErrorTrap t = trap("PushButton5_Click");
    t.step(106, [&] { CopyResultsToClipboard(m_results, m_services.clipboard, m_services.events); });
}

void Form1::PushButton13_Click()
{
    ErrorTrap t = trap("PushButton13_Click");
    exportToSpreadsheet(t, m_results, m_services.spreadsheet, m_services.events);
}

} // namespace kestrova
