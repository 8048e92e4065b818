/*
 * Decides the window's skin and pointer. A skin applies only when a visible regular file sits at
 * the fixed path under the program folder, and each pointer move picks a mode from the area and
 * the current mode.
 */
#include "app/appearance.h"

#include <filesystem>
#include <system_error>

namespace kestrova {

std::string skinFilePath(const std::string& programFolder)
{
    return programFolder + "/x/o.cjs";
}

bool isSkinFile(const std::string& path)
{
    const std::filesystem::path file(path);
    if (file.filename().string().starts_with(".")) return false; // hidden
    std::error_code error;
    // The error_code overload returns false for a missing or unreadable path instead of throwing.
    return std::filesystem::is_regular_file(file, error);
}

void applyAppearance(WindowStyle& style, MainWindowView& window, const std::string& programFolder)
{
    if (!isSkinFile(skinFilePath(programFolder))) return;
    window.useButtonFaceColour();
    style.apply(skinFilePath(programFolder));
}

void onPointerMoved(MainWindowView& window, PointerArea area)
{
    if (area == PointerArea::ExcelButton) {
        window.setPointerMode(PointerMode::Hand); // also when busy
        return;
    }
    // A busy pointer stays until the run or command that set it resets it.
    if (window.pointerMode() == PointerMode::Busy) return;
    window.setPointerMode(area == PointerArea::CommandButton ? PointerMode::Hand : PointerMode::Default);
}

} // namespace kestrova
