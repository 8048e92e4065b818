#pragma once
// The skin engine on Qt: the skin file is a Qt style sheet, applied to the main window. The option
// word and the two switches are kept for the calls that set them; a style sheet has no use for them.

#include "platform/skin.h"

#include <QString>

#include <map>

class QWidget;

namespace kestrova {

class QtSkin final : public Skin {
public:
    explicit QtSkin(QWidget& window) : m_window(window) {}
    void loadSkin(const std::string& path, const std::string& section) override;
    int options() const override { return m_options; }
    void setOptions(int options) override { m_options = options; }
    void setSwitch(int dispatchId, bool on) override { m_switches[dispatchId] = on; }
    void applyWindow(int windowHandle) override;

private:
    QWidget& m_window;
    QString m_styleSheet;
    int m_options = 0;
    std::map<int, bool> m_switches;
};

} // namespace kestrova
