#pragma once
// Two small routines the main window, the splash window and the file import share.

#include <string>

namespace kestrova {

// Places a window in the middle of the screen; the sizes are the window's outer size and the whole
// screen's, in twips. Returns the new left and top.
struct Position {
    int left = 0;
    int top = 0;
};
Position centredPosition(int screenWidth, int screenHeight, int windowWidth, int windowHeight);

// Moves a window (anything with screenSize(), outerSize() and move(left, top) in twips) to the middle of
// its screen.
template <class Window> void moveToScreenCentre(Window& window)
{
    const auto screen = window.screenSize();
    const auto outer = window.outerSize();
    const Position at = centredPosition(screen.width, screen.height, outer.width, outer.height);
    window.move(at.left, at.top);
}

// True exactly when the path's last-modified time can be read; every failure gives false, silently.
bool fileExists(const std::string& path);

} // namespace kestrova
