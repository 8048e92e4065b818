// Rows to the csv, json and tsv writers: what they write parses back to the same fields (tsv turns tabs
// and line breaks into spaces, as its format has no quoting).

#include "cli/output_formats.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace kestrova;
using Record = std::vector<std::string>;

std::vector<WordOutcome> outcomesFrom(const std::string& input)
{
    // Fields separated by 0x1F, records by 0x1E: word, split, reason; the status from the first byte.
    std::vector<WordOutcome> outcomes;
    // Each record ends at 0x1E; a final 0x1E adds no empty record, but two in a row give one, and
    // at most 64 records are read.
    std::size_t at = 0;
    while (at < input.size() && outcomes.size() < 64) {
        std::size_t end = input.find('\x1e', at);
        if (end == std::string::npos) end = input.size();
        const std::string record = input.substr(at, end - at);
        at = end + 1;
        std::vector<std::string> fields{""};
        for (char c : record) c == '\x1f' ? fields.push_back("") : void(fields.back() += c);
        // Missing fields become empty strings and extra fields are dropped.
        fields.resize(3);
        WordOutcome outcome;
        outcome.word = fields[0];
        // The first byte modulo 3 chooses the status, so every byte value selects one of the
        // three; an empty record takes status 0.
        const int status = record.empty() ? 0 : static_cast<unsigned char>(record[0]) % 3;
        outcome.status = static_cast<WordStatus>(status);
        if (outcome.status == WordStatus::Found) {
            outcome.syllables.emplace();
            outcome.syllables->split = fields[1];
            // The record's byte length gives an arbitrary count to write.
            outcome.syllables->count = static_cast<int>(record.size());
        }
        if (outcome.status == WordStatus::Failed) outcome.reason = fields[2];
        outcomes.push_back(outcome);
    }
    return outcomes;
}

Record expected(const WordOutcome& o)
{
    // Indexed by the status's underlying value, so the names follow the enumeration's order.
    const char* names[] = {"found", "not-found", "failed"};
    const std::optional<Syllables>& found = o.syllables;
    // The nine columns in the order the writers emit them; Syllables fields that outcomesFrom
    // never sets keep whatever emplace() gave them.
    return {o.word,
            found ? found->split : "",
            found ? std::to_string(found->count) : "",
            names[static_cast<int>(o.status)],
            o.status == WordStatus::Failed ? o.reason : "",
            found ? std::to_string(found->pieces) : "",
            found && found->stress ? std::to_string(*found->stress) : "",
            found ? found->pronunciation : "",
            found ? std::string(sourceName(found->source)) : ""};
}

// What csv and tsv make of a field a spreadsheet would read as a formula.
std::string notAFormula(const std::string& text)
{
    // A first character among = + - @ tab and CR gets an apostrophe in front, e.g. "=1" becomes
    // "'=1"; empty text stays empty.
    return !text.empty() && std::string("=+-@\t\r").find(text[0]) != std::string::npos ? "'" + text : text;
}

std::vector<Record> parseCsv(const std::string& text)
{
    std::vector<Record> records;
    Record record{""};
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Inside quotes a doubled quote is one literal quote and a single quote ends the quoting,
        // so commas and line breaks there stay in the field.
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                record.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                record.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            record.push_back("");
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            records.push_back(record);
            record = {""};
            ++i;
        } else {
            record.back() += c;
        }
    }
    return records;
}

std::vector<Record> parseTsv(const std::string& text)
{
    std::vector<Record> records;
    Record record{""};
    for (char c : text) {
        if (c == '\t') {
            record.push_back("");
        } else if (c == '\n') {
            records.push_back(record);
            record = {""};
        } else {
            record.back() += c;
        }
    }
    return records;
}

// Our JSON: an array of flat objects whose values are strings, numbers or null.
std::vector<Record> parseJson(const std::string& text)
{
    std::vector<Record> records;
    std::size_t i = 0;
    // Commas and colons are skipped like blanks, which is enough for flat objects with no nesting.
    const auto skip = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\n' || text[i] == ',' || text[i] == ':'))
            ++i;
    };
    const auto string = [&] {
        std::string out;
        // Entered on the opening quote, which ++i steps over; the ++i after the loop steps past
        // the closing quote.
        for (++i; i < text.size() && text[i] != '"'; ++i) {
            if (text[i] != '\\') {
                out += text[i];
                continue;
            }
            const char e = text[++i];
            if (e == 'n')
                out += '\n';
            else if (e == 'r')
                out += '\r';
            else if (e == 't')
                out += '\t';
            else if (e == 'u') {
                out += static_cast<char>(std::stoi(text.substr(i + 1, 4), nullptr, 16));
                i += 4;
            } else
                out += e;
        }
        ++i;
        return out;
    };
    if (text.empty() || text[0] != '[') std::abort();
    ++i;
    while (true) {
        skip();
        if (i >= text.size() || text[i] == ']') return records;
        if (text[i] != '{') std::abort();
        ++i;
        Record record;
        while (true) {
            skip();
            if (text[i] == '}') {
                ++i;
                break;
            }
            (void)string(); // the key
            skip();
            if (text[i] == '"') {
                record.push_back(string());
            } else {
                std::string value;
                while (i < text.size() && text[i] != ',' && text[i] != '}') value += text[i++];
                // Numbers are kept as their text, and null becomes empty to match expected().
                record.push_back(value == "null" ? "" : value);
            }
        }
        records.push_back(record);
    }
}

std::string tsvField(std::string text)
{
    for (char& c : text)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<WordOutcome> outcomes =
        outcomesFrom(std::string(reinterpret_cast<const char*>(data), size));
    const std::vector<Record> csv = parseCsv(formatRecords(outcomes, OutputFormat::Csv));
    const std::vector<Record> tsv = parseTsv(formatRecords(outcomes, OutputFormat::Tsv));
    const std::vector<Record> json = parseJson(formatRecords(outcomes, OutputFormat::Json));
    // The csv and tsv outputs carry a header row, hence one more record than outcomes; json has
    // none.
    if (csv.size() != outcomes.size() + 1 || tsv.size() != outcomes.size() + 1 ||
        json.size() != outcomes.size())
        std::abort();
    for (std::size_t r = 0; r < outcomes.size(); ++r) {
        const Record want = expected(outcomes[r]);
        Record wantCsv = want, wantTsv = want;
        for (std::string& field : wantCsv) field = notAFormula(field);
        // The formula guard runs before tsvField flattens the field, so a field starting with a
        // tab gets an apostrophe and then a space.
        for (std::string& field : wantTsv) field = tsvField(notAFormula(field));
        if (csv[r + 1] != wantCsv || json[r] != want || tsv[r + 1] != wantTsv) {
            // On a mismatch, the csv, json, tsv and wanted rows are printed, each field in
            // brackets, before aborting.
            for (auto* rec : {&csv[r + 1], &json[r], &tsv[r + 1], &want}) {
                for (auto& f : *rec) fprintf(stderr, "[%s]", f.c_str());
                fprintf(stderr, "\n");
            }
            std::abort();
        }
    }
    return 0;
}
