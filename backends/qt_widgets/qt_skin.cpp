/*
 * Reads a skin file as a Qt style sheet and applies it to the main window when asked, after
 * checking that the handle given names that window.
 */
#include "backends/qt_widgets/qt_skin.h"

#include "common/failure.h"

#include <QFile>
#include <QWidget>

namespace kestrova {

// The section argument is unused. The sheet is only stored here and is not applied until
// applyWindow.
void QtSkin::loadSkin(const std::string& path, const std::string&)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) throw Failure("cannot read the skin '" + path + "'");
    m_styleSheet = QString::fromUtf8(file.readAll());
}

void QtSkin::applyWindow(int windowHandle)
{
    // The handle must equal the window's native id, cast to int; any other value throws and leaves
    // the style unchanged.
    if (windowHandle != static_cast<int>(m_window.winId())) throw Failure("Invalid window handle");
    m_window.setStyleSheet(m_styleSheet);
}

} // namespace kestrova
