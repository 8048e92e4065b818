// The same probe without the toolkit header compiles, so the failure above is the header's.
#include "common/utf8.h"

#include <string>

int layeringProbe()
{
    return static_cast<int>(std::string("core").size());
}
