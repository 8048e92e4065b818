#pragma once
// Turns a page body into UTF-8 for the parser: the charset of the Content-Type header, else of a
// <meta> in the first kilobytes, else a byte-order mark, else UTF-8 when the bytes are valid UTF-8,
// else Windows-1252 (which browsers also use for ISO-8859-1 and US-ASCII).

#include <string>
#include <string_view>

namespace kestrova {

std::string charsetOfContentType(std::string_view contentType);
std::string charsetOfMeta(std::string_view body);
std::string decodePage(std::string_view body, std::string_view contentType);

} // namespace kestrova
