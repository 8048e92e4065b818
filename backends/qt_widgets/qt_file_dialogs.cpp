#include "backends/qt_widgets/qt_file_dialogs.h"

#include <QDir>
#include <QFileDialog>

namespace kestrova {

namespace {

const QStringList kFilters{"Text Files (*.txt)", "All Files (*)"};

// The extension a name typed without one gets: the chosen filter's ("txt"), none for every file.
QString suffixOf(const QString& filter)
{
    return filter == kFilters.first() ? QStringLiteral("txt") : QString();
}

void configure(QFileDialog& dialog, const char* title, const std::string& folder)
{
    dialog.setObjectName("CommonDialog1");
    dialog.setWindowTitle(title);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setNameFilters(kFilters);
    dialog.selectNameFilter(kFilters.first());
    if (!folder.empty()) dialog.setDirectory(QString::fromStdString(folder));
}

std::string nativePath(const QString& path)
{
    return QDir::toNativeSeparators(path).toStdString();
}

} // namespace

std::vector<std::string> QtFileDialogs::openWordFiles(const std::string& lastFolder)
{
    QFileDialog dialog(m_parent);
    configure(dialog, "Load List(s) - Hold Ctrl to select multiple list files", lastFolder);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    std::vector<std::string> files;
    if (dialog.exec() != QDialog::Accepted) return files;
    for (const QString& file : dialog.selectedFiles()) files.push_back(nativePath(file));
    return files;
}

std::optional<std::string> QtFileDialogs::saveResultsPath(const std::string& lastFolder)
{
    QFileDialog dialog(m_parent);
    configure(dialog, "Save", lastFolder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A name typed without an extension gets the chosen filter's: "results" is saved as "results.txt", and
    // the dialog asks before that name replaces an existing file.
    dialog.setDefaultSuffix(suffixOf(dialog.selectedNameFilter()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& chosen) { dialog.setDefaultSuffix(suffixOf(chosen)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return nativePath(dialog.selectedFiles().first());
}

} // namespace kestrova
