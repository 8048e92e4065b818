#pragma once
// The window's optional style file: a style sheet beside the program that restyles the main window.

#include <string>

namespace kestrova {

class WindowStyle {
public:
    virtual ~WindowStyle() = default;
    // Applies the style file to the main window; throws Failure when it cannot be read.
    virtual void apply(const std::string& path) = 0;
};

} // namespace kestrova
