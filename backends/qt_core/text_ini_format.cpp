/*
 * Reads and writes a QSettings INI file in which each value is one string. Keys are %XX-escaped,
 * and values are quoted and backslash-escaped only when they need it. readTextIni undoes both and
 * also accepts Qt's %UXXXX key escapes, building a flat map of section/key names. writeTextIni
 * walks the map in key order and writes a new section header each time the section differs from
 * the previous key's.
 */
#include "backends/qt_core/text_ini_format.h"

#include "common/escaped_text.h"

#include <QByteArray>
#include <QList>

namespace kestrova {

namespace {

// Only ASCII letters, digits, '-', '_' and '.' stay as they are; every other UTF-8 byte is
// escaped.
bool isPlainKeyByte(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.';
}

QByteArray escapeKey(const QString& key)
{
    QByteArray out;
    for (char c : key.toUtf8()) {
        if (isPlainKeyByte(c)) {
            out += c;
        } else {
            // Each byte becomes two uppercase hex digits, with padding for small values: a space
            // gives "%20", "/" gives "%2F" and a newline gives "%0A".
            out +=
                '%' + QByteArray::number(static_cast<unsigned char>(c), 16).toUpper().rightJustified(2, '0');
        }
    }
    return out;
}

QString unescapeKey(const QByteArray& key)
{
    // Qt writes non-Latin-1 characters as %UXXXX, the rest as %XX.
    QString out;
    QByteArray pending;
    auto flush = [&] {
        out += QString::fromUtf8(pending);
        pending.clear();
    };
    for (qsizetype i = 0; i < key.size(); ++i) {
        // The check i + 5 < size makes sure all four hex digits after "%U" are present.
        if (key[i] == '%' && i + 5 < key.size() && key[i + 1] == 'U') {
            bool ok = false;
            const uint code = key.mid(i + 2, 4).toUInt(&ok, 16);
            if (ok && !QChar::isSurrogate(code)) { // a lone surrogate is no character: taken as written
                flush();
                out += QChar(static_cast<char16_t>(code));
                i += 5;
                continue;
            }
        }
        // Bytes from %XX are collected in pending so that a multi-byte UTF-8 sequence such as
        // "%C3%A9" decodes as one character.
        if (key[i] == '%' && i + 2 < key.size()) {
            bool ok = false;
            const uint byte = key.mid(i + 1, 2).toUInt(&ok, 16);
            if (ok) {
                pending += static_cast<char>(byte);
                i += 2;
                continue;
            }
        }
        // A '%' that is not followed by valid hex is kept as a literal character.
        pending += key[i];
    }
    flush();
    return out;
}

// A value that reads back the same without quotes is written as it stands, so the file stays easy to
// read and to edit by hand.
bool needsQuotes(const QByteArray& text)
{
    if (text.isEmpty()) return false;
    // Reading trims the value, so leading or trailing spaces survive only inside quotes. Quoting a
    // leading '@' keeps it apart from Qt's '@' type markers.
    if (text.front() == ' ' || text.back() == ' ' || text.front() == '@') return true;
    for (char c : text) {
        if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20) return true;
    }
    return false;
}

QByteArray quoteValue(const QString& value)
{
    const QByteArray bytes = value.toUtf8();
    if (!needsQuotes(bytes)) return bytes;
    const auto control = [](unsigned char c) {
        // The callback writes NUL as "\0", which unquoteValue reads back as NUL, and returns any
        // other byte unchanged.
        return c == 0 ? std::string("\\0") : std::string(1, char(c));
    };
    const std::string escaped = backslashEscaped(std::string_view(bytes.data(), bytes.size()), control);
    return "\"" + QByteArray::fromStdString(escaped) + "\"";
}

QString unquoteValue(const QByteArray& text)
{
    // Most values, and a long word list always, have nothing to undo.
    if (!text.contains('"') && !text.contains('\\')) return QString::fromUtf8(text);
    QByteArray out;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Every double quote is removed, so "a b" reads back as a b.
        if (c == '"') {
            quoted = !quoted;
        } else if (c == '\\' && i + 1 < text.size()) {
            const char next = text[++i];
            switch (next) {
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case '0':
                out += '\0';
                break;
            default:
                out += next;
            }
        } else {
            out += c;
        }
    }
    return QString::fromUtf8(out);
}

// A key as QSettings gives it: no empty part, so no leading, trailing or doubled "/".
QString normalizedKey(const QString& key)
{
    // For example, "/a//b/" becomes "a/b".
    return key.split('/', Qt::SkipEmptyParts).join('/');
}

} // namespace

bool readTextIni(QIODevice& device, QSettings::SettingsMap& map)
{
    QString section;
    const QList<QByteArray> lines = device.readAll().split('\n');
    for (QByteArray line : lines) {
        // This lets files with CRLF line endings be read as well.
        if (line.endsWith('\r')) line.chop(1);
        const QByteArray trimmed = line.trimmed();
        // Blank lines and lines starting with ';' or '#' are skipped.
        if (trimmed.isEmpty() || trimmed.startsWith(';') || trimmed.startsWith('#')) continue;
        if (trimmed.startsWith('[') && trimmed.endsWith(']')) {
            section = unescapeKey(trimmed.mid(1, trimmed.size() - 2).trimmed());
            // A [General] section means no section, which matches how writeTextIni places keys
            // that have no slash.
            if (section.compare("General", Qt::CaseInsensitive) == 0) section.clear();
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (equals < 0) continue;
        const QString key = unescapeKey(line.left(equals).trimmed());
        const QByteArray value = line.mid(equals + 1).trimmed();
        const QString full = normalizedKey(section.isEmpty() ? key : section + '/' + key);
        // A key that comes out empty is dropped. A later duplicate key replaces the earlier one in
        // the map.
        if (!full.isEmpty()) map.insert(full, unquoteValue(value));
    }
    return true;
}

bool writeTextIni(QIODevice& device, const QSettings::SettingsMap& map)
{
    QString section;
    bool first = true;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const qsizetype slash = it.key().lastIndexOf('/');
        // A key with no slash goes under [General]. For example, "a/b/c" goes under [a/b] as key
        // c.
        const QString keySection = slash < 0 ? QStringLiteral("General") : it.key().left(slash);
        if (first || keySection != section) {
            section = keySection;
            // escapeKey turns '/' into %2F, so the replace puts the slashes back for nested
            // sections. Every header after the first gets a blank line before it.
            device.write((first ? "[" : "\n[") + escapeKey(section).replace("%2F", "/") + "]\n");
            first = false;
        }
        const QByteArray line =
            escapeKey(it.key().mid(slash + 1)) + '=' + quoteValue(it.value().toString()) + '\n';
        // A short write stops the loop and reports failure to QSettings.
        if (device.write(line) != line.size()) return false;
    }
    return true;
}

} // namespace kestrova
