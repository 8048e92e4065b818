#pragma once
// The command line of kestrova-split.

#include "model/syllables.h"

#include <optional>
#include <string>
#include <vector>

namespace kestrova {

// Pages kept between runs: used and kept, fetched again and kept, or neither.
enum class SavedLookupUse { Reuse, Refresh, None };

enum class OutputFormat { Text, Clipboard, Tsv, Csv, Json, Xlsx };

struct SplitOptions {
    std::vector<std::string> words; // -w, before the files' words
    std::vector<std::string> files; // "-" is standard input; none: standard input
    std::string host;               // empty: the default site; "offline": the built-in dictionary
    CountRule count = CountRule::Spoken;
    bool showWord = false;
    OutputFormat format = OutputFormat::Text;
    int jobs = 6;
    int timeoutSeconds = 30;
    SavedLookupUse savedLookups = SavedLookupUse::Reuse;
    std::optional<std::string> corrections; // another corrections file than the user's
    bool noCorrections = false;
    bool listOnly = false;
    std::optional<std::string> output;
    bool quiet = false;
    bool help = false;
    bool version = false;
};

// The arguments after the program's name. Throws std::invalid_argument with a one-line message for
// bad usage.
SplitOptions parseSplitOptions(const std::vector<std::string>& arguments);

// What --help prints.
std::string splitUsage();

} // namespace kestrova
