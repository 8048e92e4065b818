/*
 * Finds a page's declared charset and converts its body to UTF-8. decodePage checks for a UTF-8
 * byte-order mark first, then the Content-Type charset, then a <meta> charset near the start.
 * Pages that are UTF-8 or declare nothing go to utf8::decodeText, the Windows-1252 family goes to
 * utf8::fromWindows1252, and any other name goes to a Qt decoder.
 */
#include "backends/web/page_charset.h"

#include "common/utf8.h"

#include <QByteArray>
#include <QStringDecoder>

#include <algorithm>
#include <cctype>

namespace kestrova {

namespace {

std::string lower(std::string_view text)
{
    std::string out(text);
    // Taking each char as unsigned char keeps bytes above 127 valid arguments for std::tolower.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// The value after "charset=" in text already lowered, without quotes.
std::string charsetAfter(const std::string& text, std::size_t from)
{
    // Any occurrence counts, so a content attribute such as text/html; charset=koi8-r also yields
    // a value. For example, charset='koi8-r'> gives koi8-r, stopping at the closing quote.
    const std::size_t at = text.find("charset", from);
    if (at == std::string::npos) return {};
    std::size_t i = at + 7;
    while (i < text.size() && (text[i] == ' ' || text[i] == '=')) ++i;
    while (i < text.size() && (text[i] == '"' || text[i] == '\'')) ++i;
    std::size_t end = i;
    while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '-' ||
                                 text[end] == '_' || text[end] == ':' || text[end] == '.')) {
        ++end;
    }
    return text.substr(i, end - i);
}

bool isWindows1252Family(const std::string& charset)
{
    for (const char* name : {"windows-1252", "cp1252", "iso-8859-1", "iso8859-1", "latin1", "l1", "us-ascii",
                             "ascii", "x-cp1252", "iso_8859-1"}) {
        if (charset == name) return true;
    }
    return false;
}

} // namespace

std::string charsetOfContentType(std::string_view contentType)
{
    return charsetAfter(lower(contentType), 0);
}

std::string charsetOfMeta(std::string_view body)
{
    // Only the first 4096 bytes are searched. Each <meta> is read up to its '>' (or to that
    // window's end), and the first one with a charset wins.
    const std::string head = lower(body.substr(0, 4096));
    for (std::size_t at = head.find("<meta"); at != std::string::npos; at = head.find("<meta", at + 5)) {
        const std::size_t end = head.find('>', at);
        const std::string charset =
            charsetAfter(head.substr(at, end == std::string::npos ? end : end - at), 0);
        if (!charset.empty()) return charset;
    }
    return {};
}

std::string decodePage(std::string_view body, std::string_view contentType)
{
    // A byte-order mark outranks any declared charset. The three mark bytes are dropped and the
    // rest is returned unconverted.
    if (body.starts_with("\xEF\xBB\xBF")) return std::string(body.substr(3));
    std::string charset = charsetOfContentType(contentType);
    if (charset.empty()) charset = charsetOfMeta(body);
    if (charset.empty() || charset == "utf-8" || charset == "utf8") return utf8::decodeText(body);
    if (isWindows1252Family(charset)) return utf8::fromWindows1252(body);
    QStringDecoder decoder(charset.c_str());
    // A name Qt does not know takes the same path as an undeclared page.
    if (!decoder.isValid()) return utf8::decodeText(body);
    const QString text = decoder.decode(QByteArray(body.data(), static_cast<qsizetype>(body.size())));
    return text.toStdString();
}

} // namespace kestrova
