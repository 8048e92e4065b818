// Settings-file text to values, back to text and to values again: the second reading gives the values
// the first one gave.

#include "backends/qt_core/text_ini_format.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer in(&text);
    in.open(QIODevice::ReadOnly);
    QSettings::SettingsMap first;
    if (!kestrova::readTextIni(in, first)) return 0;

    QByteArray written;
    QBuffer out(&written);
    out.open(QIODevice::WriteOnly);
    if (!kestrova::writeTextIni(out, first)) std::abort();
    out.close();

    QBuffer again(&written);
    again.open(QIODevice::ReadOnly);
    QSettings::SettingsMap second;
    if (!kestrova::readTextIni(again, second)) std::abort();
    if (first.keys() != second.keys()) std::abort();
    for (auto key = first.keyBegin(); key != first.keyEnd(); ++key) {
        if (first.value(*key).toString() != second.value(*key).toString()) std::abort();
    }
    return 0;
}
