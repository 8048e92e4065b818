#pragma once

#include "common/build_info.h"

#include <string>
#include <string_view>

namespace kestrova {

// The window's title, the title of every box that has none of its own, and the settings' section.
inline constexpr std::string_view kApplicationTitle = "Kestrova";
// Whose settings they are: the settings store's organisation.
inline constexpr std::string_view kOrganizationName = "Orvanta";
// The product's site: the home page, and where a dictionary's operator learns who fetches its pages.
inline constexpr std::string_view kProductSite = "https://www.kestrova.com/";

// What the program calls itself to a web site: its name, its version and its site.
inline std::string userAgent()
{
    return std::string(kApplicationTitle) + "/" + kVersion + " (+" + std::string(kProductSite) + ")";
}

} // namespace kestrova
