/*
 * Appends text with quotes, backslashes and control characters escaped, and hands controls that
 * have no short escape to a caller's function; backslashEscaped does the same into a fresh string.
 */
#include "common/escaped_text.h"

#include <algorithm>

namespace kestrova {

void appendBackslashEscaped(std::string& out, std::string_view text, ControlEscape control)
{
    // Bytes from 0x20 up count as plain, including 0x7F and every byte of a multi-byte UTF-8
    // character, so they are copied unchanged.
    const auto plain = [](unsigned char c) { return c >= 0x20 && c != '"' && c != '\\'; };
    if (std::all_of(text.begin(), text.end(), plain)) {
        out += text; // most text has nothing to escape
        return;
    }
    for (unsigned char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                // Any other control below 0x20, such as 0x01, is spelled by the caller's function.
                out += control(c);
            } else {
                out += static_cast<char>(c);
            }
        }
    }
}

std::string backslashEscaped(std::string_view text, ControlEscape control)
{
    std::string out;
    out.reserve(text.size());
    appendBackslashEscaped(out, text, control);
    return out;
}

} // namespace kestrova
