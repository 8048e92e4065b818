/*
 * Paints the icon in code from fractions of the side, so every size is the same picture;
 * applicationIcon gathers several sizes into one QIcon.
 */
#include "gui/app_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace kestrova {

namespace {

// A rounded tile with three syllable bars joined by middle dots: "ex·am·ple" as a picture.
QPixmap drawIcon(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    QPainterPath tile;
    tile.addRoundedRect(QRectF(s * 0.04, s * 0.04, s * 0.92, s * 0.92), s * 0.18, s * 0.18);
    QLinearGradient fill(0, 0, 0, s);
    fill.setColorAt(0, QColor(0x2f, 0x6f, 0xb5));
    fill.setColorAt(1, QColor(0x1b, 0x3f, 0x73));
    painter.fillPath(tile, fill);

    // Bars run from 0.39 to 0.61 of the height, centred; across, 0.10 + 0.18 + 0.12 + 0.20 + 0.12
    // + 0.18 ends at 0.90, mirroring the left margin.
    const qreal barHeight = s * 0.22, top = s * 0.39;
    const qreal widths[] = {0.18, 0.20, 0.18};
    qreal x = s * 0.10;
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        painter.setBrush(QColor(0xff, 0xff, 0xff));
        painter.drawRoundedRect(QRectF(x, top, s * widths[i], barHeight), s * 0.04, s * 0.04);
        x += s * widths[i];
        if (i < 2) {
            painter.setBrush(QColor(0xff, 0xc8, 0x3d));
            const qreal dot = s * 0.07;
            // The 0.07-wide dot starts 0.025 into the 0.12 gap, so it sits centred there at the
            // bars' mid-height.
            painter.drawEllipse(QRectF(x + s * 0.025, top + barHeight / 2 - dot / 2, dot, dot));
            x += s * 0.12;
        }
    }
    return pixmap;
}

} // namespace

QIcon applicationIcon()
{
    QIcon icon;
    for (int size : {32, 48, 128, 256}) icon.addPixmap(drawIcon(size));
    return icon;
}

} // namespace kestrova
