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
// Tsv, Csv or Json, one record at a time, so that a long run's records need not sit in memory.
class RecordWriter {
public:
    explicit RecordWriter(OutputFormat format) : m_format(format) {}
    std::string header() const;
    std::string record(const WordOutcome& outcome);
    std::string footer() const;

private:
    OutputFormat m_format;
    bool m_first = true;
};

// All the records at once.
std::string formatRecords(const std::vector<WordOutcome>& outcomes, OutputFormat format);

} // namespace kestrova
