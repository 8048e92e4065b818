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
    return std::filesystem::is_regular_file(file, error);
}

void applyAppearance(Skin& skin, MainWindowView& window, const std::string& programFolder)
{
    if (!isSkinFile(skinFilePath(programFolder))) return;
    window.useButtonFaceColour();
    skin.loadSkin(skinFilePath(programFolder), "");
    skin.setOptions(skin.options() | 1);
    skin.setSwitch(5, true);
    skin.setSwitch(10, true);
    skin.applyWindow(window.windowHandle());
}

void onPointerMoved(MainWindowView& window, PointerArea area)
{
    if (area == PointerArea::ExcelButton) {
        window.setPointerMode(PointerMode::Custom); // also when busy
        return;
    }
    if (window.pointerMode() == PointerMode::Busy) return;
    window.setPointerMode(area == PointerArea::CommandButton ? PointerMode::Custom : PointerMode::Default);
}

} // namespace kestrova
