/*
 * Shows modal Qt message and text-input dialogs parented to the stored widget. Each dialog gets a
 * fixed object name and runs through exec, so every call returns only after the user closes the
 * dialog.
 */
#include "backends/qt_widgets/qt_dialogs.h"

#include <QInputDialog>
#include <QMessageBox>

namespace kestrova {

void QtMessageBox::show(const std::string& text, const std::string& title, MessageIcon icon)
{
    // Only Exclamation maps to a warning icon; every other icon shows none. The box has a single
    // OK button.
    QMessageBox box(icon == MessageIcon::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon,
                    QString::fromStdString(title), QString::fromStdString(text), QMessageBox::Ok, m_parent);
    box.setObjectName("MessageBox");
    box.exec();
}

std::optional<std::string> QtInputBox::edit(const std::string& prompt, const std::string& title,
                                            const std::string& text)
{
    QInputDialog dialog(m_parent);
    dialog.setObjectName("EditBox");
    dialog.setWindowTitle(QString::fromStdString(title));
    dialog.setLabelText(QString::fromStdString(prompt));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(QString::fromStdString(text));
    // Cancelling gives no value, so the caller can tell a cancel apart from accepted empty text.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue().toStdString();
}

std::string QtInputBox::ask(const std::string& prompt, const std::string& title)
{
    QInputDialog dialog(m_parent);
    dialog.setObjectName("InputBox");
    dialog.setWindowTitle(QString::fromStdString(title));
    dialog.setLabelText(QString::fromStdString(prompt));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(QString());
    // Here a cancel returns empty text, the same result as an accepted empty answer.
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.textValue().toStdString();
}

} // namespace kestrova
