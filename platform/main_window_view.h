#pragma once
// The parts of the main window that its command logic reads and sets, beside the two lists.

#include <string>

namespace kestrova {

// The window's pointer: the arrow, busy, or the hand image beside the program.
enum class PointerMode { Default, Busy, Hand };

struct Size {
    int width = 0;
    int height = 0;
};

class MainWindowView {
public:
    virtual ~MainWindowView() = default;
    virtual void setTitle(const std::string& title) = 0;
    virtual void setApplicationIcon() = 0;
    // Moves the window, by its outer frame, to the middle of its screen.
    virtual void centreOnScreen() = 0;
    // Changing the state runs the box's click handling, as a click would.
    virtual bool displayOptionChecked() const = 0;
    virtual void setDisplayOptionChecked(bool checked) = 0;
    virtual void setProgress(int value) = 0;
    virtual PointerMode pointerMode() const = 0;
    virtual void setPointerMode(PointerMode mode) = 0;
    // While a lookup runs, "Start Splitting" looks unavailable.
    virtual void showLookupRunning(bool running) = 0;
    // Loads a cursor file as the hand pointer's image; false when it is not a loadable cursor.
    virtual bool loadCustomPointer(const std::string& path) = 0;
    // The window, its frame and its check box take the system's button-face colour.
    virtual void useButtonFaceColour() = 0;
};

} // namespace kestrova
