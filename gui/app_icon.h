#pragma once
// The application icon, drawn at 32, 48, 128 and 256 pixels.

#include <QIcon>

namespace kestrova {

QIcon applicationIcon();

} // namespace kestrova
