/*
 * Drives real Qt modal dialogs from tests by polling every 5 ms with a QTimer for the active modal
 * widget and acting once it is visible. Polling is needed because a modal dialog runs its own
 * event loop while the command that opened it waits. The one-shot answers stop and delete their
 * timer on the first dialog they act on, so each must be armed before the command whose dialog it
 * answers. MessageBoxWatcher instead polls for its whole life, recording each message box and
 * closing it with OK.
 */
#include "tests/support/dialog_answers.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace kestrova::testing {

void answerNextDialog(std::function<void(QWidget& dialog)> answer)
{
    // Parented to qApp so the timer outlives this call and keeps firing inside the dialog's own
    // event loop.
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer = std::move(answer)] {
        QWidget* dialog = QApplication::activeModalWidget();
        // Until a dialog is up, each tick just returns and polling goes on.
        if (!dialog || !dialog->isVisible()) return;
        // Stopping before answering keeps the answer to one run, even if answering spins events.
        timer->stop();
        timer->deleteLater();
        answer(*dialog);
    });
    timer->start(5);
}

// The watcher owns its unparented timer and deletes it in the destructor, which ends the polling.
MessageBoxWatcher::MessageBoxWatcher() : m_timer(new QTimer)
{
    QObject::connect(m_timer, &QTimer::timeout, [this] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        seen.push_back({box->text(), box->windowTitle(), box->icon()});
        // Clicking OK closes the box, so the next tick finds the next box rather than this one
        // again.
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    m_timer->start(5);
}

MessageBoxWatcher::~MessageBoxWatcher()
{
    delete m_timer;
}

void typeIntoNextInputBox(const QString& text, bool pressOk)
{
    answerNextDialog([text, pressOk](QWidget& dialog) {
        // A dialog without a line edit is answered by its button alone.
        auto* field = dialog.findChild<QLineEdit*>();
        if (field) QTest::keyClicks(field, text);
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        QPushButton* button = buttons->button(pressOk ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
        QTest::mouseClick(button, Qt::LeftButton);
    });
}

void answerNextQuestion(QMessageBox::StandardButton button, QString* text, std::function<void()> then)
{
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, button, text, then = std::move(then)] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        // The text is read before the click, because the click closes the box.
        if (text) *text = box->text();
        QTest::mouseClick(box->button(button), Qt::LeftButton);
        // then runs 20 ms later, once the box has closed and the code that opened it has gone on.
        if (then) QTimer::singleShot(20, then);
    });
    timer->start(5);
}

} // namespace kestrova::testing
