#include "cli/split_options.h"

#include <charconv>
#include <stdexcept>

namespace kestrova {

const char* const kSplitUsage = R"(Usage: kestrova-split [options] [FILE ...]
Splits the words of the FILEs (standard input when there are none, or for '-') into syllables by
looking each one up in the dictionary, and prints the results table.

  -w, --word WORD       add WORD as it stands (repeatable; goes before the files' words)
  --host HOST[:PORT]    dictionary host for "http://" HOST "/dictionary/" WORD
  --offline             use the built-in offline dictionary instead of the web
  --show-word           rows read "word - split"
  --format FORMAT       text (default), clipboard, tsv, csv or json
  --jobs N              pages loading at once (default 6; 1 = strictly one after another)
  --timeout SECONDS     time limit for one page (default 30)
  --list                print the words that would be looked up, one a line, and stop
  -o, --output FILE     write to FILE instead of standard output
  -q, --quiet           no progress on standard error
  --help, --version

Exit status: 0 every page loaded, 1 some pages could not be loaded, 2 bad usage or input.
)";

namespace {

int positiveNumber(const std::string& option, const std::string& text, int largest)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > largest) {
        throw std::invalid_argument(option + " takes a whole number from 1 to " + std::to_string(largest) +
                                    ", not '" + text + "'");
    }
    return value;
}

OutputFormat formatNamed(const std::string& name)
{
    if (name == "text") return OutputFormat::Text;
    if (name == "clipboard") return OutputFormat::Clipboard;
    if (name == "tsv") return OutputFormat::Tsv;
    if (name == "csv") return OutputFormat::Csv;
    if (name == "json") return OutputFormat::Json;
    throw std::invalid_argument("unknown format '" + name + "' (text, clipboard, tsv, csv or json)");
}

} // namespace

SplitOptions parseSplitOptions(const std::vector<std::string>& arguments)
{
    SplitOptions options;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string argument = arguments[i];
        if (optionsEnded || argument == "-" || argument.empty() || argument[0] != '-') {
            options.files.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        std::optional<std::string> inlineValue;
        if (argument.starts_with("--")) {
            if (const std::size_t equals = argument.find('='); equals != std::string::npos) {
                inlineValue = argument.substr(equals + 1);
                argument.resize(equals);
            }
        }
        const auto value = [&]() -> std::string {
            if (inlineValue) return *inlineValue;
            if (i + 1 >= arguments.size()) throw std::invalid_argument(argument + " needs a value");
            return arguments[++i];
        };
        const auto flag = [&](bool& target) {
            if (inlineValue) throw std::invalid_argument(argument + " takes no value");
            target = true;
        };
        if (argument == "-w" || argument == "--word")
            options.words.push_back(value());
        else if (argument == "--host")
            options.host = value();
        else if (argument == "--offline")
            flag(options.offline);
        else if (argument == "--show-word")
            flag(options.showWord);
        else if (argument == "--format")
            options.format = formatNamed(value());
        else if (argument == "--jobs")
            options.jobs = positiveNumber("--jobs", value(), 64);
        else if (argument == "--timeout")
            options.timeoutSeconds = positiveNumber("--timeout", value(), 3600);
        else if (argument == "--list")
            flag(options.listOnly);
        else if (argument == "-o" || argument == "--output")
            options.output = value();
        else if (argument == "-q" || argument == "--quiet")
            flag(options.quiet);
        else if (argument == "--help" || argument == "-h")
            flag(options.help);
        else if (argument == "--version")
            flag(options.version);
        else
            throw std::invalid_argument("unknown option '" + argument + "'");
    }
    if (options.host && options.host->empty()) throw std::invalid_argument("--host needs a host name");
    if (options.host == "offline") { // the same word selects the offline dictionary in the window's settings
        options.host.reset();
        options.offline = true;
    }
    if (options.host && options.offline)
        throw std::invalid_argument("--host and --offline exclude each other");
    return options;
}

} // namespace kestrova
