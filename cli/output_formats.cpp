#include "cli/output_formats.h"

#include "common/escaped_text.h"
#include "io/results_table.h"

#include <cstdio>

namespace kestrova {

namespace {

std::string csvField(std::string_view text)
{
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + '"';
}

std::string tsvField(std::string_view text)
{
    std::string out;
    for (char c : text) out += (c == '\t' || c == '\n' || c == '\r') ? ' ' : c;
    return out;
}

std::string jsonString(std::string_view text)
{
    const auto control = [](unsigned char c) {
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
        return std::string(escaped);
    };
    return '"' + backslashEscaped(text, control) + '"';
}

template <class Field> std::string separated(const ListSource& results, char separator, Field field)
{
    std::string out = field(results.headerText(0)) + separator + field(results.headerText(1)) + "\r\n";
    for (int r = 0; r < results.rowCount(); ++r) {
        if (!results.rowChecked(r)) continue;
        out += field(results.cellText(r, 0)) + separator + field(results.cellText(r, 1)) + "\r\n";
    }
    return out;
}

std::string json(const ListSource& results)
{
    std::string out = "[";
    bool first = true;
    for (int r = 0; r < results.rowCount(); ++r) {
        if (!results.rowChecked(r)) continue;
        out += first ? "\n" : ",\n";
        first = false;
        out += "  {\"result\": " + jsonString(results.cellText(r, 0)) +
               ", \"syllables\": " + std::string(results.cellText(r, 1)) + "}";
    }
    return out + (first ? "]\n" : "\n]\n");
}

} // namespace

std::string formatResults(const ListSource& results, OutputFormat format)
{
    switch (format) {
    case OutputFormat::Text:
        return resultsTableText(results);
    case OutputFormat::Clipboard:
        return clipboardText(results);
    case OutputFormat::Tsv:
        return separated(results, '\t', tsvField);
    case OutputFormat::Csv:
        return separated(results, ',', csvField);
    case OutputFormat::Json:
        return json(results);
    }
    return {};
}

} // namespace kestrova
