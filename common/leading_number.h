#pragma once
// Reading a stored number the way the settings were always read: the number at the start of the text.

#include <string_view>

namespace kestrova {

// Blanks skipped, before and inside the number, then a decimal number with an optional sign, point and
// exponent; 0 when the text does not start with a number.
double leadingNumber(std::string_view text);

} // namespace kestrova
