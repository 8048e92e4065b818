/*
 * Reads and writes settings as plain text through QSettings, using a custom text INI format that
 * is registered once for the whole process. Every key is placed under one fixed group, and each
 * write goes to the file at once.
 */
#include "backends/qt/qt_settings.h"

#include "backends/qt/text_ini_format.h"

#include <QSettings>

namespace kestrova {

namespace {

// The trailing slash turns the prefix into a QSettings group, so a key "width" is stored as width
// inside that group.
constexpr const char* kGroup = "Kestrova/";

QSettings::Format textIniFormat()
{
    // Qt keeps registered formats for the whole process; register this one once.
    static const QSettings::Format format =
        QSettings::registerFormat("conf", readTextIni, writeTextIni, Qt::CaseSensitive);
    return format;
}

} // namespace

QtSettings::QtSettings()
    : m_settings(std::make_unique<QSettings>(textIniFormat(), QSettings::UserScope, "Orvanta", "Kestrova"))
{
}

QtSettings::~QtSettings() = default;

std::optional<std::string> QtSettings::value(const std::string& key)
{
    const QVariant stored = m_settings->value(kGroup + QString::fromStdString(key));
    // A key that was never written gives an invalid QVariant, which becomes no value rather than
    // an empty string.
    if (!stored.isValid()) return std::nullopt;
    return stored.toString().toStdString();
}

void QtSettings::setValue(const std::string& key, const std::string& text)
{
    m_settings->setValue(kGroup + QString::fromStdString(key), QString::fromStdString(text));
    // sync writes the value to the file now instead of waiting for QSettings' own later write.
    m_settings->sync();
}

std::string QtSettings::fileName() const
{
    return m_settings->fileName().toStdString();
}

} // namespace kestrova
