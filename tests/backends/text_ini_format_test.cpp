#include "backends/qt_core/text_ini_format.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace kestrova {
namespace {

QSettings::SettingsMap read(QByteArray text)
{
    QBuffer in(&text);
    in.open(QIODevice::ReadOnly);
    QSettings::SettingsMap map;
    readTextIni(in, map);
    return map;
}

QByteArray written(const QSettings::SettingsMap& map)
{
    QByteArray text;
    QBuffer out(&text);
    out.open(QIODevice::WriteOnly);
    writeTextIni(out, map);
    return text;
}

// Found by the settings fuzzer: a hand-written key with empty parts came back as another key.
TEST(TextIniFormat, KeysWithEmptyPartsReadAsQSettingsNamesThem)
{
    const QSettings::SettingsMap first = read("/Kestrova//Show%20word=1\n[Other/]\n/x=\"a\\tb\"\n");
    EXPECT_EQ(first.keys(), (QStringList{"Kestrova/Show word", "Other/x"}));
    const QSettings::SettingsMap again = read(written(first));
    EXPECT_EQ(again.keys(), first.keys());
    EXPECT_EQ(again.value("Other/x").toString(), "a\tb");
}

// Found by the settings fuzzer: "%UDDDD" named half a character, which cannot be written back.
TEST(TextIniFormat, AnEscapedLoneSurrogateIsReadAsWritten)
{
    const QSettings::SettingsMap first = read("[K]\na%UDDDDb=1\n");
    EXPECT_EQ(first.keys(), QStringList{"K/a%UDDDDb"});
    EXPECT_EQ(read(written(first)).keys(), first.keys());
}

} // namespace
} // namespace kestrova
