#pragma once
// Answers the real Qt dialogs a command opens, the way a person would: once the dialog is up, the
// answer is typed or clicked into it. Arm the answer before the command that opens the dialog.

#include <QMessageBox>
#include <QString>

#include <functional>
#include <vector>

namespace kestrova::testing {

void answerNextDialog(std::function<void(QWidget& dialog)> answer);

struct SeenBox {
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Every box shown while this lives is read and closed with OK.
class MessageBoxWatcher {
public:
    MessageBoxWatcher();
    ~MessageBoxWatcher();
    std::vector<SeenBox> seen;

private:
    class QTimer* m_timer;
};

void typeIntoNextInputBox(const QString& text, bool pressOk = true);

// Answers the next question box (one opened over another dialog too) with the button, noting its text;
// `then` runs once the box has closed.
void answerNextQuestion(QMessageBox::StandardButton button, QString* text = nullptr,
                        std::function<void()> then = nullptr);

} // namespace kestrova::testing
