/*
 * Reads kestrova-split's command line with QCommandLineParser into a SplitOptions, and turns the
 * parser's failures and bad values into std::invalid_argument with a one-line message. Parser
 * keeps the parser together with every option it knows, so parseSplitOptions and splitUsage build
 * the same option set. parseSplitOptions parses, sends any failure to badUsage, and then
 * readValues checks and copies each value. Checks that span options (host against offline,
 * corrections against no-corrections, no-cache against refresh, xlsx against output) run in
 * readValues. Because every check runs before help is consulted, "--help --jobs 0" still fails.
 */
#include "cli/split_options.h"

#include "lookup/dictionary_host.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <charconv>
#include <stdexcept>

namespace kestrova {

namespace {

constexpr const char* kDescription =
    "Splits the words of the FILEs (standard input when there are none, or for '-') into syllables by\n"
    "looking each one up in the dictionary, and prints the results table.\n\n"
    "Exit status: 0 every page loaded, 1 some pages could not be loaded, 2 bad usage or input.";

// Members are built in declaration order, so every option exists before the constructor body adds
// it to the parser.
struct Parser {
    QCommandLineParser parser;
    QCommandLineOption word{
        {"w", "word"}, "Add WORD as it stands (repeatable; goes before the files' words).", "WORD"};
    QCommandLineOption host{
        "host",
        "Dictionary host: pages come from http://HOST/dictionary/WORD, or over https when "
        "written https://HOST; 'offline' is --offline.",
        "HOST[:PORT]"};
    QCommandLineOption offline{"offline", "Use the built-in offline dictionary instead of the web."};
    QCommandLineOption count{"count",
                             "The count: spoken (default: the syllables of the entry's pronunciation) or "
                             "division (the pieces between the dictionary's division points).",
                             "spoken|division"};
    QCommandLineOption showWord{"show-word", "Rows read \"word - split\"."};
    QCommandLineOption format{
        "format",
        "text (default: the saved table), clipboard (the copied rows); tsv, csv or json "
        "(one record per word: word, split, syllables, status, reason, pieces, stress, pronunciation, "
        "source); xlsx (the "
        "spreadsheet export, needs -o).",
        "FORMAT"};
    QCommandLineOption jobs{"jobs", "Pages loading at once (default 6; 1 = strictly one after another).",
                            "N"};
    QCommandLineOption timeout{"timeout", "Time limit for one page (default 30).", "SECONDS"};
    QCommandLineOption noCache{"no-cache", "Neither use nor keep saved lookups: fetch every page."};
    QCommandLineOption refresh{"refresh",
                               "Fetch every page again and keep what it gives in the saved lookups."};
    QCommandLineOption corrections{"corrections", "Take the corrections of FILE instead of your own.",
                                   "FILE"};
    QCommandLineOption noCorrections{"no-corrections",
                                     "Use no corrections: every word goes to the dictionary."};
    QCommandLineOption list{"list", "Print the words that would be looked up, one a line, and stop."};
    QCommandLineOption output{{"o", "output"}, "Write to FILE instead of standard output.", "FILE"};
    QCommandLineOption quiet{{"q", "quiet"}, "No progress on standard error."};
    QCommandLineOption help{{"h", "help"}, "Show this help."};
    QCommandLineOption version{"version", "Show the version."};

    Parser()
    {
        parser.setApplicationDescription(kDescription);
        // An option after a file is still read as an option, so "words.txt -q" sets quiet instead
        // of naming a second file.
        parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
        parser.addOptions({word, host, offline, count, showWord, format, jobs, timeout, noCache, refresh,
                           corrections, noCorrections, list, output, quiet, help, version});
        // The positional arguments are collected into files in the order given.
        parser.addPositionalArgument("FILE", "Word files; '-' is standard input.", "[FILE ...]");
    }
};

// from_chars takes no sign or spaces and reports overflow as an error, so "+6", " 6", "6x", "0"
// and "99999999999" all throw; "08" gives 8.
int positiveNumber(const std::string& option, const QString& value, int largest)
{
    const std::string text = value.toStdString();
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number < 1 || number > largest) {
        throw std::invalid_argument(option + " takes a whole number from 1 to " + std::to_string(largest) +
                                    ", not '" + text + "'");
    }
    return number;
}

// Names are case-sensitive, so "CSV" is rejected.
OutputFormat formatNamed(const std::string& name)
{
    if (name == "text") return OutputFormat::Text;
    if (name == "clipboard") return OutputFormat::Clipboard;
    if (name == "tsv") return OutputFormat::Tsv;
    if (name == "csv") return OutputFormat::Csv;
    if (name == "json") return OutputFormat::Json;
    if (name == "xlsx") return OutputFormat::Xlsx;
    throw std::invalid_argument("unknown format '" + name + "' (text, clipboard, tsv, csv, json or xlsx)");
}

// The parser's own messages in the program's words: "unknown option '--x'", "--host needs a value".
[[noreturn]] void badUsage(const QCommandLineParser& parser, const QStringList& arguments)
{
    // Only the first unknown name is reported; a one-letter name gets one dash and any other gets
    // two, so "x" becomes "-x" and "foo" becomes "--foo".
    if (!parser.unknownOptionNames().isEmpty()) {
        const QString name = parser.unknownOptionNames().first();
        throw std::invalid_argument("unknown option '" + std::string(name.size() == 1 ? "-" : "--") +
                                    name.toStdString() + "'");
    }
    // Only an option with nothing after it can lack a value, so it is the last argument;
    // "kestrova-split --host" gives "--host needs a value".
    if (parser.errorText().startsWith("Missing value")) {
        throw std::invalid_argument(arguments.last().toStdString() + " needs a value");
    }
    if (parser.errorText().startsWith("Unexpected value")) {
        // The option is taken from between the first pair of single quotes in the parser's
        // message.
        const QString option = parser.errorText().section('\'', 1, 1);
        throw std::invalid_argument(option.toStdString() + " takes no value");
    }
    // Any other parser failure passes on the parser's own text unchanged.
    throw std::invalid_argument(parser.errorText().toStdString());
}

void readValues(const Parser& p, SplitOptions& options)
{
    // The -w words keep the order in which they were given.
    for (const QString& word : p.parser.values(p.word)) options.words.push_back(word.toStdString());
    for (const QString& file : p.parser.positionalArguments()) options.files.push_back(file.toStdString());
    if (p.parser.isSet(p.host)) {
        options.host = p.parser.value(p.host).toStdString();
        // This catches an empty value such as "--host=".
        if (options.host.empty()) throw std::invalid_argument("--host needs a host name");
        // "--host offline --offline" is allowed because both ask for the same thing; only a
        // different host conflicts.
        if (p.parser.isSet(p.offline) && options.host != kOfflineHost)
            throw std::invalid_argument("--host and --offline exclude each other");
        // The offline name is not an address, so only real hosts are checked; a HostError's
        // message becomes the exception text.
        if (options.host != kOfflineHost) {
            const auto address = parseDictionaryHost(options.host);
            if (const HostError* error = std::get_if<HostError>(&address))
                throw std::invalid_argument(*error);
        }
    }
    // This runs after the conflict check, so --offline alone, or together with --host offline,
    // sets the host to the offline name.
    if (p.parser.isSet(p.offline)) options.host = std::string(kOfflineHost);
    if (p.parser.isSet(p.count)) {
        const QString rule = p.parser.value(p.count);
        if (rule != "spoken" && rule != "division")
            throw std::invalid_argument("--count is spoken or division, not '" + rule.toStdString() + "'");
        options.count = rule == "division" ? CountRule::Division : CountRule::Spoken;
    }
    if (p.parser.isSet(p.format)) options.format = formatNamed(p.parser.value(p.format).toStdString());
    // --jobs takes 1 to 64 and --timeout takes 1 to 3600; a value outside these ranges throws
    // through positiveNumber.
    if (p.parser.isSet(p.jobs)) options.jobs = positiveNumber("--jobs", p.parser.value(p.jobs), 64);
    if (p.parser.isSet(p.timeout))
        options.timeoutSeconds = positiveNumber("--timeout", p.parser.value(p.timeout), 3600);
    if (p.parser.isSet(p.output)) {
        // "-", and the names of standard output itself, write to standard output as it is: a file it was
        // sent to is written into, never replaced.
        const std::string output = p.parser.value(p.output).toStdString();
        // Any of these names leaves output unset, so the run writes to the stream it was given and
        // never opens the path.
        if (output != "-" && output != "/dev/stdout" && output != "/dev/fd/1" && output != "/proc/self/fd/1")
            options.output = output;
    }
    options.showWord = p.parser.isSet(p.showWord);
    options.listOnly = p.parser.isSet(p.list);
    // The check below rejects --no-cache together with --refresh, so the order of this choice only
    // matters for the value set before that throw.
    options.savedLookups = p.parser.isSet(p.noCache)   ? SavedLookupUse::None
                           : p.parser.isSet(p.refresh) ? SavedLookupUse::Refresh
                                                       : SavedLookupUse::Reuse;
    if (p.parser.isSet(p.corrections)) options.corrections = p.parser.value(p.corrections).toStdString();
    options.noCorrections = p.parser.isSet(p.noCorrections);
    if (options.corrections && options.noCorrections)
        throw std::invalid_argument("--corrections and --no-corrections exclude each other");
    if (p.parser.isSet(p.noCache) && p.parser.isSet(p.refresh))
        throw std::invalid_argument("--no-cache and --refresh exclude each other");
    options.quiet = p.parser.isSet(p.quiet);
    options.help = p.parser.isSet(p.help);
    options.version = p.parser.isSet(p.version);
    // --list lets xlsx pass without -o; every other xlsx run needs an output file.
    if (options.format == OutputFormat::Xlsx && !options.output && !options.listOnly)
        throw std::invalid_argument("--format xlsx needs -o FILE");
}

} // namespace

SplitOptions parseSplitOptions(const std::vector<std::string>& arguments)
{
    // QCommandLineParser::parse takes the first element as the program's name, so one is put in
    // front of the real arguments.
    QStringList list{"kestrova-split"};
    for (const std::string& argument : arguments) list << QString::fromStdString(argument);
    Parser p;
    if (!p.parser.parse(list)) badUsage(p.parser, list);
    SplitOptions options;
    readValues(p, options);
    return options;
}

std::string splitUsage()
{
    Parser p;
    const QString program = QCoreApplication::arguments().value(0);
    // The help text names the program by the path it was started from; it is replaced so the usage
    // line always reads kestrova-split.
    return p.parser.helpText().replace("Usage: " + program, "Usage: kestrova-split").toStdString();
}

} // namespace kestrova
