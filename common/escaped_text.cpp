#include "common/escaped_text.h"

namespace kestrova {

std::string backslashEscaped(std::string_view text, ControlEscape control)
{
    std::string out;
    out.reserve(text.size());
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
                out += control(c);
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out;
}

} // namespace kestrova
