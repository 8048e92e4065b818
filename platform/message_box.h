#pragma once
// Modal message and input boxes. Only the Qt implementation shows anything; tests answer from a script.

#include <optional>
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
    // Shows a modal box whose entry field holds `text` to edit; nothing when the user cancels.
    virtual std::optional<std::string> edit(const std::string& prompt, const std::string& title,
                                            const std::string& text) = 0;
};

} // namespace kestrova
