#pragma once
// The skin engine on Qt: the skin file is a Qt style sheet, applied to the main window. A style sheet
// has no use for the option word or the switches: the options read back as set, the switches do nothing.

#include "platform/skin.h"

#include <QString>

class QWidget;

namespace kestrova {

class QtSkin final : public Skin {
public:
    explicit QtSkin(QWidget& window) : m_window(window) {}
    void loadSkin(const std::string& path, const std::string& section) override;
    int options() const override { return m_options; }
    void setOptions(int options) override { m_options = options; }
    void setSwitch(int, bool) override {}
    void applyWindow(int windowHandle) override;

private:
    QWidget& m_window;
    QString m_styleSheet;
    int m_options = 0;
};

} // namespace kestrova
