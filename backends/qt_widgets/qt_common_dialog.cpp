#include "backends/qt_widgets/qt_common_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QRegularExpression>

namespace kestrova {

QStringList qtNameFilters(const std::string& filter)
{
    const QStringList pieces = QString::fromStdString(filter).split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < pieces.size(); i += 2) {
        if (pieces[i].isEmpty()) continue;
        QString patterns = pieces[i + 1];
        patterns.replace("*.*", "*").replace(';', ' ');
        QString name = pieces[i];
        if (!name.contains('('))
            name += " (" + patterns + ")";
        else
            name = name.left(name.indexOf('(')).trimmed() + " (" + patterns + ")";
        filters << name;
    }
    return filters;
}

namespace {

// The extension of a filter's first pattern ("Text Files (*.txt)" gives "txt"; "*" gives none).
QString suffixOf(const QString& nameFilter)
{
    const int dot = nameFilter.indexOf("*.");
    if (dot < 0) return {};
    QString suffix = nameFilter.mid(dot + 2);
    suffix.truncate(suffix.indexOf(QRegularExpression("[ );]")));
    return suffix == "*" ? QString() : suffix;
}

void configure(QFileDialog& dialog, const std::string& title, const std::string& filter,
               const std::string& folder)
{
    dialog.setObjectName("CommonDialog1");
    dialog.setWindowTitle(QString::fromStdString(title));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setNameFilters(qtNameFilters(filter));
    if (!dialog.nameFilters().isEmpty()) dialog.selectNameFilter(dialog.nameFilters().first());
    if (!folder.empty()) dialog.setDirectory(QString::fromStdString(folder));
}

} // namespace

void QtCommonDialog::showOpen()
{
    QFileDialog dialog(m_parent);
    configure(dialog, m_title, m_filter, m_folder);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // No flag asks for existing files: a typed name that does not exist is returned as well.
    dialog.setFileMode((m_flags & kDialogMultipleSelection) ? QFileDialog::ExistingFiles
                                                            : QFileDialog::AnyFile);
    if (dialog.exec() != QDialog::Accepted) return; // cancelling leaves the name as it was
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return;
    m_fileNames.clear();
    for (const QString& file : files) m_fileNames.push_back(QDir::toNativeSeparators(file).toStdString());
}

void QtCommonDialog::showSave()
{
    QFileDialog dialog(m_parent);
    configure(dialog, m_title, m_filter, m_folder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite,
                     true); // an existing file is replaced without a question
    // A name typed without an extension gets the chosen filter's: "results" is saved as "results.txt".
    dialog.setDefaultSuffix(suffixOf(dialog.selectedNameFilter()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& chosen) { dialog.setDefaultSuffix(suffixOf(chosen)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    m_fileNames = {QDir::toNativeSeparators(dialog.selectedFiles().first()).toStdString()};
}

} // namespace kestrova
