#pragma once
// Where the main window's controls stand, in twips as the layout was drawn (15 to a pixel at 96 dots per
// inch). The window places its controls from this table and its test reads the same table, so the layout
// lives in one place. The object names are the ones a skin file's style sheet can address.

#include <array>

namespace kestrova {

enum class WindowButton {
    AddOneWord,
    LoadWordFiles,
    ClearWords,
    LoadSamples,
    StartSplitting,
    SaveResultsText,
    SaveSpreadsheet,
    CopyResults,
    ClearResults,
};

struct ControlPlace {
    const char* objectName;
    const char* caption;
    int left, top, width, height;
};

struct ButtonPlace {
    WindowButton button;
    ControlPlace place;
};

namespace layout {

inline constexpr int kWindowWidth = 8040;
inline constexpr int kWindowHeight = 9360;
inline constexpr int kButtonHeight = 405;

inline constexpr ControlPlace kWordList{"ListView1", "", 120, 120, 7800, 1815};
inline constexpr ControlPlace kDisplayOptionFrame{"Frame1", "Display Option", 120, 3030, 7800, 735};
// Inside the frame.
inline constexpr ControlPlace kShowWordBox{"Check5", "Show original word in results", 240, 300, 3045, 285};
inline constexpr ControlPlace kResultList{"ListView2", "", 120, 4425, 7800, 3255};
inline constexpr ControlPlace kProgressBar{"ProgressBar1", "", 120, 8835, 7800, 405};

inline constexpr std::array<ButtonPlace, 9> kButtons{{
    {WindowButton::AddOneWord, {"PushButton6", "Add One Word", 120, 2040, 3840, kButtonHeight}},
    {WindowButton::LoadWordFiles, {"PushButton3", "Load Words From File", 4080, 2040, 3840, kButtonHeight}},
    {WindowButton::ClearWords, {"PushButton1", "Clear List", 120, 2550, 3840, kButtonHeight}},
    {WindowButton::LoadSamples, {"PushButton7", "Load Sample/Example Data", 4080, 2550, 3840, kButtonHeight}},
    {WindowButton::StartSplitting, {"PushButton17", "Start Splitting", 120, 3900, 7800, kButtonHeight}},
    {WindowButton::SaveResultsText,
     {"PushButton4", "Save Results As Text File", 120, 7785, 3840, kButtonHeight}},
    {WindowButton::SaveSpreadsheet,
     {"PushButton13", "Save Results As Excel File", 4080, 7785, 3840, kButtonHeight}},
    {WindowButton::CopyResults, {"PushButton5", "Copy Results To File", 120, 8310, 3840, kButtonHeight}},
    {WindowButton::ClearResults, {"PushButton2", "Clear Results", 4080, 8310, 3840, kButtonHeight}},
}};

} // namespace layout
} // namespace kestrova
