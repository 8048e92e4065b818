#pragma once
// The system clipboard, plain text only.

#include <string>

namespace kestrova {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void clear() = 0;
    virtual void setText(const std::string& text) = 0; // throws Failure when the clipboard is held
};

} // namespace kestrova
