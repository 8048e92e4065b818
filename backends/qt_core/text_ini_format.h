#pragma once
// An INI dialect for QSettings in which every value is one text. It reads what Qt's own INI format
// writes for strings (quotes, backslash escapes, %XX-escaped keys), but an unquoted value is taken
// whole, commas included, where Qt's format would turn it into a list.

#include <QIODevice>
#include <QSettings>

namespace kestrova {

bool readTextIni(QIODevice& device, QSettings::SettingsMap& map);
bool writeTextIni(QIODevice& device, const QSettings::SettingsMap& map);

} // namespace kestrova
