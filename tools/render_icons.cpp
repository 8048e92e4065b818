// render_icons: writes the program's own icon as the desktop's icon files, one per size, under
// FOLDER/SIZExSIZE/apps/com.kestrova.Kestrova.png. Run at build time.

#include "gui/app_icon.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: render_icons FOLDER\n");
        return 2;
    }
    const QIcon icon = kestrova::applicationIcon();
    for (int size : {32, 48, 128, 256}) {
        const QString folder = QString("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[1])).arg(size);
        if (!QDir().mkpath(folder) || !icon.pixmap(size, size).save(folder + "/com.kestrova.Kestrova.png")) {
            std::fprintf(stderr, "render_icons: cannot write the %dx%d icon\n", size, size);
            return 1;
        }
    }
    return 0;
}
