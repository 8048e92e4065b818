/*
 * Builds and runs a modal dialog that edits a DictionarySetting. Every control starts from
 * `current`, and the action buttons call the matching DictionaryDialogActions member and show the
 * text it returns. The check answer and the forget answer go in one label below the buttons, and
 * the corrections answers replace the corrections description. After each answer the dialog is
 * resized to fit. Pressing OK reads the controls back into a new setting; anything else gives no
 * setting.
 */
#include "backends/qt_widgets/qt_dictionary_dialog.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kestrova {

// Nothing is read back unless the dialog is accepted. The action callbacks run while it is open,
// so they act at once even when the dialog is then cancelled.
std::optional<DictionarySetting> QtDictionaryDialog::choose(const DictionarySetting& current,
                                                            const DictionaryDialogActions& actions)
{
    // The dialog lives on the stack. The widgets made with `new` end up as its children once the
    // layout is installed on it, so all of them go when this method returns.
    QDialog dialog(m_parent);
    // The object names let any code find each widget by name, for example with findChild.
    dialog.setObjectName("DictionaryDialog");
    dialog.setWindowTitle("Dictionary");
    auto* host = new QLineEdit(QString::fromStdString(current.host));
    host->setObjectName("host");
    host->setPlaceholderText("www.merriam-webster.com");
    auto* offline = new QCheckBox("Use the built-in offline dictionary");
    offline->setObjectName("offline");
    offline->setChecked(current.offline);
    auto* spoken = new QRadioButton("Count: spoken syllables (from the pronunciation)");
    spoken->setObjectName("countSpoken");
    auto* divisions = new QRadioButton("Count: the dictionary's division points");
    divisions->setObjectName("countDivisions");
    (current.countDivisions ? divisions : spoken)->setChecked(true);
    auto* homePage = new QCheckBox("Open the Kestrova web page now and then at start");
    homePage->setObjectName("homePage");
    homePage->setChecked(current.homePage);
    auto* savedLookups = new QCheckBox("Use saved lookups (pages fetched lately are not fetched again)");
    savedLookups->setObjectName("useSavedLookups");
    savedLookups->setChecked(current.useSavedLookups);
    auto* forget = new QPushButton("Forget saved lookups");
    forget->setObjectName("forgetSavedLookups");
    // The label starts with the actions' own description. The open and import buttons later
    // replace that text.
    auto* corrections = new QLabel(QString::fromStdString(actions.describeCorrections()));
    corrections->setObjectName("corrections");
    corrections->setWordWrap(true);
    // The text can be selected with the mouse, so it can be copied.
    corrections->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* openCorrections = new QPushButton("Open Corrections File");
    openCorrections->setObjectName("openCorrections");
    auto* importCorrections = new QPushButton("Import\u2026");
    importCorrections->setObjectName("importCorrections");
    auto* checkButton = new QPushButton("Check");
    checkButton->setObjectName("check");
    auto* answer = new QLabel;
    answer->setObjectName("answer");
    answer->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

    auto* form = new QFormLayout;
    form->addRow("Dictionary host:", host);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    layout->addWidget(offline);
    layout->addWidget(spoken);
    layout->addWidget(divisions);
    layout->addWidget(homePage);
    layout->addWidget(savedLookups);
    layout->addWidget(forget);
    layout->addWidget(corrections);
    auto* correctionButtons = new QHBoxLayout;
    correctionButtons->addWidget(openCorrections);
    correctionButtons->addWidget(importCorrections);
    layout->addLayout(correctionButtons);
    layout->addWidget(checkButton);
    layout->addWidget(answer);
    layout->addWidget(buttons);

    // The host field and the check button only matter for the online dictionary, so both are
    // disabled while the offline box is ticked. The lambda holds the widget pointers by value.
    const auto follow = [=](bool useOffline) {
        host->setEnabled(!useOffline);
        checkButton->setEnabled(!useOffline);
    };
    // `toggled` fires only on a change, so the starting state is applied here once by hand.
    follow(current.offline);
    // Using the dialog as the context object ends this connection together with the dialog.
    QObject::connect(offline, &QCheckBox::toggled, &dialog, follow);
    // The dialog grows with the answer, which may take two lines.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    // The check uses the host as it is typed now, trimmed. It need not be accepted first.
    QObject::connect(checkButton, &QPushButton::clicked, &dialog, [=, &dialog] {
        answer->setText("Checking…");
        answer->setText(QString::fromStdString(actions.check(host->text().trimmed().toStdString())));
        dialog.adjustSize();
    });
    QObject::connect(forget, &QPushButton::clicked, &dialog, [=, &dialog] {
        answer->setText(QString::fromStdString(actions.forgetSavedLookups()));
        dialog.adjustSize();
    });
    QObject::connect(openCorrections, &QPushButton::clicked, &dialog, [=, &dialog] {
        corrections->setText(QString::fromStdString(actions.openCorrections()));
        dialog.adjustSize();
    });
    QObject::connect(importCorrections, &QPushButton::clicked, &dialog, [=, &dialog] {
        // The native dialog is not excluded here, unlike the program's own file dialogs.
        const QString path = QFileDialog::getOpenFileName(&dialog, "Import Corrections", QString(),
                                                          "Corrections (*.tsv *.txt);;All Files (*)");
        // An empty path means the file dialog was cancelled, so the corrections text stays as it
        // was.
        if (path.isEmpty()) return;
        corrections->setText(QString::fromStdString(actions.importCorrections(path.toStdString())));
        dialog.adjustSize();
    });
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // exec() blocks in a nested event loop until OK, Cancel or the window closes.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // The aggregate is filled in DictionarySetting's member order: host (trimmed), offline, count
    // by divisions, home page, saved lookups. "Spoken" is stored only as divisions being
    // unchecked.
    return DictionarySetting{host->text().trimmed().toStdString(), offline->isChecked(),
                             divisions->isChecked(), homePage->isChecked(), savedLookups->isChecked()};
}

} // namespace kestrova
