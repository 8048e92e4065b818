/*
 * Hands addresses and local files to the desktop's default handlers through QDesktopServices.
 */
#include "backends/qt_widgets/qt_shell.h"

#include <QDesktopServices>
#include <QUrl>

namespace kestrova {

void QtShell::openUrl(const std::string& address)
{
    // Whether the browser could be opened is not reported to the caller.
    QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
}

bool QtShell::openFile(const std::string& path)
{
    // The path becomes a file URL, and the return value says whether the desktop could open it.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

} // namespace kestrova
