/*
 * Reads the decimal number at the start of a text, skipping blanks wherever they fall, and gives 0
 * when nothing can be read; e.g. " 1 2.5e3x" collects "12.5e3" and returns 12500.
 */
#include "common/leading_number.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

namespace kestrova {

double leadingNumber(std::string_view text)
{
    // Blanks are skipped before and inside the number, as the classic numeric reading of text does.
    std::string number;
    bool seenPoint = false, seenDigit = false, seenExponent = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
        // A sign is taken only first or straight after the exponent letter, so "12-3" stops at the
        // minus and gives 12.
        const bool signAllowed = number.empty() || number.back() == 'e';
        if ((c == '+' || c == '-') && signAllowed) {
            number += c;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            number += c;
            seenDigit = true;
        } else if (c == '.' && !seenPoint && !seenExponent) {
            number += c;
            seenPoint = true;
        } else if ((c == 'e' || c == 'E' || c == 'd' || c == 'D') && seenDigit && !seenExponent) {
            number += 'e';
            seenExponent = true;
        } else {
            break;
        }
    }
    // A dangling exponent or sign is dropped: "1e+" becomes "1", and a lone "-" becomes empty,
    // which from_chars refuses, giving 0.
    while (!number.empty() && (number.back() == 'e' || number.back() == '+' || number.back() == '-')) {
        number.pop_back();
    }
    double value = 0;
    const char* begin = number.data();
    // from_chars does not accept a leading plus, so it is stepped over.
    if (!number.empty() && number.front() == '+') ++begin;
    const auto result = std::from_chars(begin, number.data() + number.size(), value);
    if (result.ec != std::errc() || !std::isfinite(value)) return 0;
    return value;
}

} // namespace kestrova
