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

// True exactly when the path's last-modified time can be read; every failure gives false, silently.
bool FileExists(const std::string& path);

} // namespace kestrova
