#pragma once
// One run of kestrova-split: read the words, look them up, write the results.

#include "cli/split_options.h"
#include "platform/background_work.h"
#include "platform/event_loop.h"
#include "platform/file_system.h"
#include "platform/lookup_cache.h"
#include "platform/page_loader.h"
#include "platform/spreadsheet.h"
#include "platform/termination.h"

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

namespace kestrova {

struct BatchStreams {
    std::istream& input;
    std::ostream& output;
    std::ostream& errors;
    bool progressOnTerminal; // standard error is a terminal
    // Where standard input can be opened as a file ("/dev/stdin"), so that it is read a piece at a time;
    // nothing for a terminal, which is read through `input`.
    std::optional<std::string> inputPath = std::nullopt;
};

struct BatchServices {
    const Termination& termination; // SIGINT, SIGTERM, SIGHUP
    PageLoader& pages;
    const HtmlParser& parser;
    EventLoop& events;
    FileSystem& files;
    Spreadsheet& spreadsheet;    // --format xlsx: writes the workbook that goes to the output file
    std::string programFolder;   // where the offline dictionary's lexicon is looked for
    std::string correctionsPath; // the user's corrections file; empty: none
    // Opens the saved lookups, when a web run uses them.
    std::function<std::unique_ptr<LookupCache>()> openSavedLookups = [] { return nullptr; };
    BackgroundWork* reading = nullptr; // parses the pages beside the transfers; none: parsed in turn
};

// Returns the exit status: 0 every page loaded, 1 some pages did not, 2 bad input, 128 + N when signal N
// stopped the run (the output file left as it was).
int runBatch(const SplitOptions& options, BatchServices& services, BatchStreams& streams);

} // namespace kestrova
