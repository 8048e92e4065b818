#pragma once
// The results in the batch front end's formats: the text-export table, the clipboard text, and
// tab-separated, comma-separated (RFC 4180) and JSON forms of the same two columns.

#include "cli/split_options.h"
#include "platform/list_source.h"

#include <string>

namespace kestrova {

std::string formatResults(const ListSource& results, OutputFormat format);

} // namespace kestrova
