#pragma once
// The results in the batch front end's formats: the text-export table and the clipboard text of the
// results list, and one record per input word (word, split, syllables, status, reason) as tab-separated
// values, comma-separated values (RFC 4180) or JSON.

#include "cli/split_options.h"
#include "lookup/lookup_summary.h"
#include "platform/list_source.h"

#include <string>
#include <vector>

namespace kestrova {

// Text or Clipboard.
std::string formatTable(const ListSource& results, OutputFormat format);
// Tsv, Csv or Json.
std::string formatRecords(const std::vector<WordOutcome>& outcomes, OutputFormat format);

} // namespace kestrova
