/*
 * Turns lookup outcomes into the batch front end's output formats. Text and Clipboard go whole to
 * the shared table builders, while Tsv, Csv and Json go through RecordWriter, which must be called
 * in the order header, records, footer. The writer's only state is whether a record has been
 * written, which decides the JSON separators and closing bracket. A CSV or TSV row is built by
 * turning an outcome into nine strings with fields(), escaping each one for the format, and
 * joining them with line(); a JSON record is appended straight into one string. Each CSV or TSV
 * field first passes notAFormula.
 */
#include "cli/output_formats.h"

#include "common/escaped_text.h"
#include "io/results_table.h"

#include <array>
#include <cstdio>

namespace kestrova {

namespace {

using Fields = std::array<std::string, 9>;
// The column order here must match the order in which fields() fills its array, or headings and
// values fall out of line.
Fields fieldNames()
{
    return {"word", "split", "syllables", "status", "reason", "pieces", "stress", "pronunciation", "source"};
}

const char* statusName(WordStatus status)
{
    switch (status) {
    case WordStatus::Found:
        return "found";
    case WordStatus::NotFound:
        return "not-found";
    case WordStatus::Failed:
        return "failed";
    }
    // Reached only for a value outside the three enumerators; it keeps the function from ending
    // without a return.
    return "";
}

// Without syllables, every field except word, status and reason is empty, and reason is filled
// only for a Failed word.
Fields fields(const WordOutcome& outcome)
{
    const std::optional<Syllables>& found = outcome.syllables;
    const auto number = [](std::optional<int> value) {
        return value ? std::to_string(*value) : std::string();
    };
    return {outcome.word,
            found ? found->split : "",
            found ? std::to_string(found->count) : "",
            statusName(outcome.status),
            outcome.status == WordStatus::Failed ? outcome.reason : "",
            number(found ? std::optional(found->pieces) : std::nullopt),
            number(found ? found->stress : std::nullopt),
            found ? found->pronunciation : "",
            found ? std::string(sourceName(found->source)) : ""};
}

// A spreadsheet program reads a field that begins with one of these as a formula; a leading "'" makes it
// text (OWASP's advice for CSV injection).
std::string notAFormula(std::string_view text)
{
    // For example "-3" becomes "'-3" and "=SUM(A1)" becomes "'=SUM(A1)"; an empty field stays
    // empty.
    if (!text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos)
        return "'" + std::string(text);
    return std::string(text);
}

std::string csvField(std::string_view field)
{
    const std::string safe = notAFormula(field);
    const std::string_view text = safe;
    // Quoting is added only when a comma, quote or line break is present; for example say "hi"
    // becomes "say ""hi""" with each inner quote doubled.
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + '"';
}

std::string tsvField(std::string_view field)
{
    std::string out;
    // TSV has no quoting, so tabs and line breaks become spaces to keep one record per line;
    // "a\tb" becomes "a b".
    for (char c : notAFormula(field)) out += (c == '\t' || c == '\n' || c == '\r') ? ' ' : c;
    return out;
}

std::string jsonControl(unsigned char c)
{
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
    return escaped;
}

void appendJsonString(std::string& out, std::string_view text)
{
    out += '"';
    appendBackslashEscaped(out, text, jsonControl);
    out += '"';
}

template <class Field>
std::string line(const Fields& values, char separator, const char* lineEnd, Field field)
{
    std::string out;
    // The separator goes before every field but the first, so nine fields give eight separators.
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += separator;
        out += field(values[i]);
    }
    return out + lineEnd;
}

// One record, written into `out`: a run writes a million of these, so nothing is built twice.
void appendJsonRecord(std::string& out, const WordOutcome& outcome)
{
    const std::optional<Syllables>& found = outcome.syllables;
    const auto number = [&](std::optional<int> value) {
        if (value) {
            out += std::to_string(*value);
        } else {
            out += "null";
        }
    };
    const auto text = [&](bool present, std::string_view value) {
        if (present) {
            appendJsonString(out, value);
        } else {
            out += "null";
        }
    };
    out += "  {\"word\": ";
    appendJsonString(out, outcome.word);
    out += ", \"split\": ";
    // Split and source are null when no syllables were found; pronunciation is also null when it
    // is empty, and reason is always a string, "" unless the word failed.
    text(found.has_value(), found ? std::string_view(found->split) : std::string_view());
    out += ", \"syllables\": ";
    number(found ? std::optional(found->count) : std::nullopt);
    out += ", \"status\": ";
    appendJsonString(out, statusName(outcome.status));
    out += ", \"reason\": ";
    appendJsonString(out, outcome.status == WordStatus::Failed ? std::string_view(outcome.reason) : "");
    out += ", \"pieces\": ";
    number(found ? std::optional(found->pieces) : std::nullopt);
    out += ", \"stress\": ";
    number(found ? found->stress : std::nullopt);
    out += ", \"pronunciation\": ";
    text(found && !found->pronunciation.empty(), found ? std::string_view(found->pronunciation) : "");
    out += ", \"source\": ";
    text(found.has_value(), found ? sourceName(found->source) : "");
    out += '}';
}

} // namespace

std::string formatTable(const ListSource& results, OutputFormat format)
{
    return format == OutputFormat::Clipboard ? clipboardText(results) : resultsTableText(results);
}

std::string RecordWriter::header() const
{
    // The JSON header is only "[" because each record brings its own leading line break.
    if (m_format == OutputFormat::Json) return "[";
    if (m_format == OutputFormat::Csv) return line(fieldNames(), ',', "\r\n", csvField);
    return line(fieldNames(), '\t', "\n", tsvField);
}

std::string RecordWriter::record(const WordOutcome& outcome)
{
    if (m_format == OutputFormat::Csv) return line(fields(outcome), ',', "\r\n", csvField);
    if (m_format == OutputFormat::Tsv) return line(fields(outcome), '\t', "\n", tsvField);
    // The first record starts with "\n" and later ones with ",\n", giving "[\n  {...},\n
    // {...}\n]\n".
    std::string out = m_first ? "\n" : ",\n";
    out.reserve(256);
    m_first = false;
    appendJsonRecord(out, outcome);
    return out;
}

std::string RecordWriter::footer() const
{
    if (m_format != OutputFormat::Json) return "";
    // With no records written the array closes on the same line as "[", so "[" + "]\n" gives
    // "[]\n".
    return m_first ? "]\n" : "\n]\n";
}

// The whole output is built in memory here, unlike calling RecordWriter record by record.
std::string formatRecords(const std::vector<WordOutcome>& outcomes, OutputFormat format)
{
    RecordWriter writer(format);
    std::string out = writer.header();
    for (const WordOutcome& outcome : outcomes) out += writer.record(outcome);
    return out + writer.footer();
}

} // namespace kestrova
