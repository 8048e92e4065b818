#include "backends/qt_core/qt_settings.h"

#include "backends/qt_core/text_ini_format.h"
#include "common/application_name.h"

#include <QSettings>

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
    : m_settings(std::make_unique<QSettings>(textIniFormat(), QSettings::UserScope,
                                             QString::fromUtf8(kOrganizationName),
                                             QString::fromUtf8(kApplicationTitle)))
{
}

QtSettings::~QtSettings() = default;

std::optional<std::string> QtSettings::value(const std::string& key)
{
    const QVariant stored = m_settings->value(groupKey(key));
    if (!stored.isValid()) return std::nullopt;
    return stored.toString().toStdString();
}

void QtSettings::setValue(const std::string& key, const std::string& text)
{
    m_settings->setValue(groupKey(key), QString::fromStdString(text));
    m_settings->sync();
    m_failure.reset();
    if (m_settings->status() != QSettings::NoError) m_failure = "cannot write '" + fileName() + "'";
}

std::string QtSettings::fileName() const
{
    return m_settings->fileName().toStdString();
}

} // namespace kestrova
