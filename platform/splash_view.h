#pragma once
// The splash window as its logic sets it up: a picture at its natural size, a check box in a strip
// below it, four frame lines, a caption; shown without being modal, then hidden. Sizes in twips.

#include "platform/main_window_view.h"

#include <functional>
#include <optional>
#include <string>

namespace kestrova {

struct Line {
    int x1, y1, x2, y2;
};

class SplashView {
public:
    virtual ~SplashView() = default;
    virtual void setCaption(const std::string& caption) = 0;
    // Loads the picture into the image box at (0, 0) and returns its natural size; nothing when the
    // file is not a picture that can be loaded.
    virtual std::optional<Size> loadPicture(const std::string& path) = 0;
    virtual void setImageSize(Size size) = 0;
    virtual void setWindowSize(Size size) = 0;
    virtual int checkBoxHeight() const = 0;
    virtual void setCheckBoxTop(int top) = 0;
    virtual void setLines(const Line& left, const Line& top, const Line& right, const Line& bottom) = 0;
    // Moves the window, by its outer frame, to the middle of its screen.
    virtual void centreOnScreen() = 0;
    virtual void showNonModal() = 0;
    virtual void hide() = 0;
    virtual bool checkBoxChecked() const = 0;
    // Called on every click of "Hide this at next startup".
    std::function<void()> onCheckBoxClick;
};

class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    virtual double seconds() const = 0; // never jumps back, not at midnight either
};

} // namespace kestrova
