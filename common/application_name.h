#pragma once

#include <string_view>

namespace kestrova {

// The window's title, the title of every box that has none of its own, and the settings' section.
inline constexpr std::string_view kApplicationTitle = "Kestrova";
// Whose settings they are: the settings store's organisation.
inline constexpr std::string_view kOrganizationName = "Orvanta";

} // namespace kestrova
