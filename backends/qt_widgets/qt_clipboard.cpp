/*
 * Clears the Qt application clipboard or puts plain text on it.
 */
#include "backends/qt_widgets/qt_clipboard.h"

#include "common/failure.h"

#include <QClipboard>
#include <QGuiApplication>

namespace kestrova {

namespace {

QClipboard& systemClipboard()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // If Qt returns no clipboard, a Failure is thrown instead of dereferencing null.
    if (!clipboard) throw Failure("The clipboard cannot be opened");
    return *clipboard;
}

} // namespace

void QtClipboard::clear()
{
    systemClipboard().clear();
}

void QtClipboard::setText(const std::string& text)
{
    systemClipboard().setText(QString::fromStdString(text));
}

} // namespace kestrova
