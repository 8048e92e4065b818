#pragma once
// Modal message and input boxes. Only the Qt implementation shows anything; tests answer from a script.

#include <string>

namespace kestrova {

enum class MessageIcon { None, Exclamation };

class MessageBox {
public:
    virtual ~MessageBox() = default;
    // Shows a modal box with an OK button and returns when the user has closed it.
    virtual void show(const std::string& text, const std::string& title, MessageIcon icon) = 0;
};

class InputBox {
public:
    virtual ~InputBox() = default;
    // Shows a modal box with an empty entry field, OK and Cancel. Cancel returns the empty text.
    virtual std::string ask(const std::string& prompt, const std::string& title) = 0;
};

} // namespace kestrova
