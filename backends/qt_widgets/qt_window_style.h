#pragma once
// The style file as a Qt style sheet, applied to the main window and everything in it.

#include "platform/window_style.h"

class QWidget;

namespace kestrova {

class QtWindowStyle final : public WindowStyle {
public:
    explicit QtWindowStyle(QWidget& window) : m_window(window) {}
    void apply(const std::string& path) override;

private:
    QWidget& m_window;
};

} // namespace kestrova
