#pragma once

#include <string_view>

namespace kestrova {

// The window's title, and the title of every box that has none of its own.
inline constexpr std::string_view kApplicationTitle = "Kestrova";

} // namespace kestrova
