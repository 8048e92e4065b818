#pragma once
// The window's look beyond its layout: the optional skin beside the program, and the pointer policy
// (a hand over the command buttons, the arrow elsewhere, and a busy pointer that only the Excel
// button's handler replaces).

#include "platform/main_window_view.h"
#include "platform/window_style.h"

#include <string>

namespace kestrova {

// The skin file is program folder + "/x/o.cjs"; a folder, a hidden file or no file there means no skin.
std::string skinFilePath(const std::string& programFolder);
bool isSkinFile(const std::string& path);

// Without a skin file nothing changes. With one, the window, its frame and its check box take the
// button-face colour, then the style file is applied.
void applyAppearance(WindowStyle& style, MainWindowView& window, const std::string& programFolder);

enum class PointerArea {
    CommandButton, // the eight buttons but "Save Results As Excel File"
    ExcelButton,
    Background,
    Frame,
    WordList,
    ResultsList,
};

// The pointer handler of a control: the new pointer mode for the window, read against the current one.
void onPointerMoved(MainWindowView& window, PointerArea area);

} // namespace kestrova
