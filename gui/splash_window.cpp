/*
 * Builds the splash window's picture label and check box, and converts between the twips the
 * splash logic works in and the pixels Qt uses. The logic loads the picture, which reports its
 * size in twips, then sizes the window and places the check box by its height. It hands over four
 * frame lines, which paintEvent draws on every repaint. A click on the check box calls
 * onCheckBoxClick when one is set.
 */
#include "gui/splash_window.h"

#include "gui/screen_centre.h"
#include "gui/twips.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QScreen>

namespace kestrova {

namespace {

} // namespace

// With CustomizeWindowHint, only the hints named are shown, so the window keeps a title bar but no
// close, minimise or maximise buttons.
SplashWindow::SplashWindow() : QWidget(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
{
    setObjectName("Splash");
    m_image1 = new QLabel(this);
    m_image1->setObjectName("Image1");
    m_image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_image1->move(0, 0);
    m_check1 = new QCheckBox("Hide this at next startup", this);
    m_check1->setObjectName("Check1");
    // The box gets its natural size now, so checkBoxHeight() has a real value before the window is
    // first shown.
    m_check1->adjustSize();
    connect(m_check1, &QCheckBox::clicked, this, [this] {
        if (onCheckBoxClick) onCheckBoxClick();
    });
}

void SplashWindow::setCaption(const std::string& caption)
{
    setWindowTitle(QString::fromStdString(caption));
}

std::optional<Size> SplashWindow::loadPicture(const std::string& path)
{
    QImageReader reader(QString::fromStdString(path));
    // The format comes from the bytes, so a picture with the wrong extension still loads.
    reader.setDecideFormatFromContent(true);
    const QImage picture = reader.read();
    if (picture.isNull()) return std::nullopt;
    m_image1->setPixmap(QPixmap::fromImage(picture));
    m_image1->resize(picture.size());
    // The size is reported in twips, so a 200 by 100 pixel picture gives 3000 by 1500.
    return Size{twips(picture.width()), twips(picture.height())};
}

void SplashWindow::setImageSize(Size size)
{
    m_image1->resize(pixels(size.width), pixels(size.height));
}

void SplashWindow::setWindowSize(Size size)
{
    setFixedSize(pixels(size.width), pixels(size.height));
}

int SplashWindow::checkBoxHeight() const
{
    return twips(m_check1->height());
}

void SplashWindow::setCheckBoxTop(int top)
{
    // Only the top moves, and pixels() truncates, so 290 twips becomes 19 pixels.
    m_check1->move(m_check1->x(), pixels(top));
}

void SplashWindow::setLines(const Line& left, const Line& top, const Line& right, const Line& bottom)
{
    m_lines = {left, top, right, bottom};
    update();
}

void SplashWindow::centreOnScreen()
{
    kestrova::centreOnScreen(*this);
}

bool SplashWindow::checkBoxChecked() const
{
    return m_check1->isChecked();
}

void SplashWindow::paintEvent(QPaintEvent*)
{
    // The lines frame the picture; they run past the window's edges and are clipped there.
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    for (const Line& line : m_lines)
        painter.drawLine(pixels(line.x1), pixels(line.y1), pixels(line.x2), pixels(line.y2));
}

} // namespace kestrova
