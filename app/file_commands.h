#pragma once
// The commands that take words in from files and results out: load word files into the word list,
// save the checked results as a text file, copy them to the clipboard, hand them to a spreadsheet.

#include "common/error_report.h"
#include "model/result_list.h"
#include "model/word_list.h"
#include "platform/clipboard.h"
#include "platform/event_loop.h"
#include "platform/file_dialogs.h"
#include "platform/file_system.h"
#include "platform/main_window_view.h"
#include "platform/message_box.h"
#include "platform/settings.h"
#include "platform/spreadsheet.h"

#include <string>
#include <vector>

namespace kestrova {

struct FileCommandServices {
    FileDialogs& dialogs;
    MainWindowView& view; // for the pointer
    MessageBox& messages;
    EventLoop& events;
    FileSystem& files;
    Clipboard& clipboard;
    Spreadsheet& spreadsheet;
    SettingsBackend& settings; // the folder the dialogs open in
};

class FileCommands {
public:
    FileCommands(WordList& words, const ResultList& results, FileCommandServices services,
                 ErrorReporter& reporter)
        : m_words(words), m_results(results), m_services(services), m_reporter(reporter)
    {
    }

    void loadWordFiles();
    // Files dropped on the window or named when the program starts: loaded as if chosen in the dialog.
    void openWordFiles(const std::vector<std::string>& paths);
    void saveResultsText();
    void copyResults();
    void exportSpreadsheet();

private:
    void loadWordFile(ErrorTrap& t, int step, const std::string& path);
    void loadChosenFiles(ErrorTrap& t, const std::vector<std::string>& paths);
    void rememberFolderOf(const std::string& path);

    WordList& m_words;
    const ResultList& m_results;
    FileCommandServices m_services;
    ErrorReporter& m_reporter;
};

} // namespace kestrova
