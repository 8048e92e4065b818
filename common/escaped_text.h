#pragma once
// Backslash escapes for quoted text, as JSON strings and the settings file write them: \" \\ \n \r \t,
// and every other control character in the form the caller gives.

#include <string>
#include <string_view>

namespace kestrova {

using ControlEscape = std::string (*)(unsigned char control);

std::string backslashEscaped(std::string_view text, ControlEscape control);
// The same, added to the end of `out`.
void appendBackslashEscaped(std::string& out, std::string_view text, ControlEscape control);

} // namespace kestrova
