#pragma once
// Window centring: a window stands in the middle of the screen it is on (the primary one before it is
// shown), by its outer frame.

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace kestrova {

// Where a frame of this size stands centred on this screen area.
inline QPoint centredTopLeft(const QRect& screen, const QSize& frame)
{
    return screen.topLeft() +
           QPoint((screen.width() - frame.width()) / 2, (screen.height() - frame.height()) / 2);
}

inline void centreOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    // The frame's offset from the window's own top-left: move() places the frame, not the client area.
    window.move(centredTopLeft(screen->geometry(), window.frameGeometry().size()));
}

} // namespace kestrova
