#include "backends/qt_core/qt_settings.h"

#include "backends/qt_core/text_ini_format.h"
#include "common/application_name.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace kestrova {

namespace {

// Every key lives in the group named after the program.
QString groupKey(const std::string& key)
{
    return QString::fromUtf8(kApplicationTitle) + "/" + QString::fromStdString(key);
}

QSettings::Format textIniFormat()
{
    // Qt keeps registered formats for the whole process; register this one once.
    static const QSettings::Format format =
        QSettings::registerFormat("conf", readTextIni, writeTextIni, Qt::CaseSensitive);
    return format;
}

} // namespace

QtSettings::QtSettings()
{
    // QSettings reads its file as it is made: a FIFO there would hold the program before its window shows,
    // and a device would be read without end. Only a regular file (or none yet) is a settings file.
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/" +
                         QString::fromUtf8(kOrganizationName) + "/" + QString::fromUtf8(kApplicationTitle) +
                         ".conf";
    const QFileInfo file(path);
    if (file.exists() && !file.isFile()) {
        m_unusableFile = path.toStdString();
        return;
    }
    m_settings = std::make_unique<QSettings>(textIniFormat(), QSettings::UserScope,
                                             QString::fromUtf8(kOrganizationName),
                                             QString::fromUtf8(kApplicationTitle));
}

QtSettings::~QtSettings() = default;

std::optional<std::string> QtSettings::value(const std::string& key)
{
    if (!m_settings) return std::nullopt;
    const QVariant stored = m_settings->value(groupKey(key));
    if (!stored.isValid()) return std::nullopt;
    return stored.toString().toStdString();
}

void QtSettings::setValue(const std::string& key, const std::string& text)
{
    if (!m_settings) {
        m_failure = "cannot write '" + fileName() + "': it is not a regular file";
        return;
    }
    m_settings->setValue(groupKey(key), QString::fromStdString(text));
    m_settings->sync();
    m_failure.reset();
    if (m_settings->status() != QSettings::NoError) m_failure = "cannot write '" + fileName() + "'";
}

std::string QtSettings::fileName() const
{
    return m_settings ? m_settings->fileName().toStdString() : m_unusableFile;
}

} // namespace kestrova
