#pragma once
// Message and input boxes as real Qt dialogs, parented to the main window when there is one.

#include "platform/message_box.h"

class QWidget;

namespace kestrova {

class QtMessageBox final : public MessageBox {
public:
    explicit QtMessageBox(QWidget* parent = nullptr) : m_parent(parent) {}
    void show(const std::string& text, const std::string& title, MessageIcon icon) override;

private:
    QWidget* m_parent;
};

class QtInputBox final : public InputBox {
public:
    explicit QtInputBox(QWidget* parent = nullptr) : m_parent(parent) {}
    std::string ask(const std::string& prompt, const std::string& title) override;
    std::optional<std::string> edit(const std::string& prompt, const std::string& title,
                                    const std::string& text) override;

private:
    QWidget* m_parent;
};

} // namespace kestrova
