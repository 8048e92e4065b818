// Must not compile: a core library cannot see Qt's headers, because it does not link Qt.
#include "common/utf8.h"

#include <QString>

int layeringProbe()
{
    return QString("core").size();
}
