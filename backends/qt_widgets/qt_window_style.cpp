/*
 * Reads a style file and sets it at once as the main window's Qt style sheet, which its child
 * widgets inherit.
 */
#include "backends/qt_widgets/qt_window_style.h"

#include "common/failure.h"

#include <QFile>
#include <QWidget>

namespace kestrova {

void QtWindowStyle::apply(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    // An unreadable file throws before anything changes. A readable one replaces whatever sheet
    // the window had.
    if (!file.open(QIODevice::ReadOnly)) throw Failure("cannot read the skin '" + path + "'");
    m_window.setStyleSheet(QString::fromUtf8(file.readAll()));
}

} // namespace kestrova
