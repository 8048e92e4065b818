#include "cli/batch_session.h"

#include "io/corrections_store.h"
#include "lookup/corrected_dictionary.h"

#include "cli/batch_output.h"
#include "cli/output_formats.h"
#include "common/failure.h"
#include "common/utf8.h"
#include "io/atomic_file.h"
#include "io/file_exists.h"
#include "io/results_table.h"
#include "io/spreadsheet_export.h"
#include "io/word_file.h"
#include "lookup/dictionary_host.h"
#include "lookup/headword.h"
#include "lookup/list_lookup_target.h"
#include "lookup/syllable_lookup.h"
#include "model/result_list.h"
#include "model/result_texts.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

namespace kestrova {

namespace {

constexpr const char* kProgram = "kestrova-split: ";

// What the run is at, shared by its reporter and its target.
struct RunState {
    std::string word;
    bool reported = false; // a failure of this word already has its line
    int reports = 0;
    std::function<void(const WordOutcome&)> onOutcome; // the records formats write each word as it is done
    std::function<void(const ResultRow&)> onRow;       // the aligned formats keep the rows' text
};

// One line a failure, naming the word the run was at.
class StreamReporter final : public ErrorReporter {
public:
    StreamReporter(std::ostream& errors, RunState& state) : m_errors(errors), m_state(state) {}
    void report(const std::string& description, const std::string&, int step) override
    {
        m_errors << kProgram;
        if (!m_state.word.empty()) m_errors << "'" << m_state.word << "': ";
        m_errors << description << " (at step " << step << ")\n";
        m_state.reported = true;
        ++m_state.reports;
    }

private:
    std::ostream& m_errors;
    RunState& m_state;
};

// Where a run over one batch of a longer input stands in the whole: the words done before the batch, and
// the words counted so far (all of them once every file has begun).
struct InputPlace {
    std::size_t before = 0;
    std::size_t total = 0;
};

class BatchTarget final : public ListLookupTarget {
public:
    BatchTarget(const WordList& words, ResultList& results, bool showWord, BatchStreams& streams,
                bool progress, RunState& state, const Termination& termination,
                const InputPlace* place = nullptr)
        : ListLookupTarget(words, results), m_words(words), m_showWord(showWord), m_streams(streams),
          m_progress(progress), m_state(state), m_termination(termination), m_place(place)
    {
    }

    bool cancelled() const override { return m_termination.requested().has_value(); }

    // A run that writes its records, or keeps only the rows' text, needs no results list.
    void addResult(ResultRow row) override
    {
        if (m_state.onRow) m_state.onRow(row);
        if (!m_state.onOutcome && !m_state.onRow) ListLookupTarget::addResult(std::move(row));
    }

    void lookingUp(const std::string& word) override
    {
        m_state.word = word;
        m_state.reported = false;
    }
    void wordDone(const WordOutcome& outcome) override
    {
        if (outcome.status == WordStatus::Failed && !m_state.reported)
            m_streams.errors << kProgram << "'" << outcome.word << "': " << outcome.reason << "\n";
        if (m_state.onOutcome) m_state.onOutcome(outcome);
    }

    bool displayOptionTicked() const override { return m_showWord; }
    void setProgress(int value) override
    {
        if (!m_progress) return;
        if (value == 0) {
            m_streams.errors << "\r\033[K" << std::flush;
        } else {
            const std::size_t total = m_place ? std::max<std::size_t>(m_place->total, 1) : m_words.count();
            const std::size_t done = m_place ? m_place->before + m_words.count() * value / 100 : 0;
            m_streams.errors << "\r" << (m_place ? done * 100 / total : value) << "% of " << total << " words"
                             << std::flush;
        }
    }
    void setBusy(bool) override {}
    void showDone(const std::string&) override {}

private:
    const WordList& m_words;
    bool m_showWord;
    BatchStreams& m_streams;
    bool m_progress;
    RunState& m_state;
    const Termination& m_termination;
    const InputPlace* m_place;
};

// Thrown through the word readers when a termination signal comes while they read.
struct Interrupted {};

// A termination signal ends the run where it is: the output file is left as it was, with no temporary
// file beside it, and the exit status names the signal.
std::optional<int> stoppedBySignal(const BatchServices& services, BatchOutput& output)
{
    const std::optional<int> signal = services.termination.requested();
    if (!signal) return std::nullopt;
    output.discard();
    return 128 + *signal;
}

// Where the words read go: in batches to be looked up, or as lines of text (--list), which is faster.
struct WordsTo {
    AppendWords batches;
    WordLines lines;
    ReserveRoom reserve = {};

    void file(const std::string& path, const Notice& notice) const
    {
        if (lines) return readWordFileLines(path, lines, notice);
        readWordFile(path, batches, reserve, kPieceBytes, notice);
    }
    void text(std::string_view utf8) const
    {
        if (lines) return writeWordLines(utf8, lines);
        splitWords(utf8, batches);
    }
};

// Reads the words of the options and files, handing them on; false when some input was bad.
bool readWords(const SplitOptions& options, const WordsTo& to, BatchStreams& streams)
{
    // A word given as it stands loses what a terminal or a record must never get: control characters and
    // bidirectional marks, as a headword does.
    std::vector<std::string> cleaned;
    for (const std::string& word : options.words)
        cleaned.push_back(cleanText(word, kLongestWordBytes).value_or(std::string()));
    std::vector<std::string_view> given(cleaned.begin(), cleaned.end());
    if (!given.empty() && to.batches) to.batches(given);
    if (!given.empty() && to.lines) {
        std::string lines;
        for (std::string_view word : given) (lines += word) += '\n';
        to.lines(lines);
    }
    std::vector<std::string> files = options.files;
    if (files.empty()) files.push_back("-");
    bool good = true;
    for (const std::string& file : files) {
        try {
            if (file == "-" && streams.inputPath) {
                // A pipe is read once, a file a piece at a time.
                to.file(*streams.inputPath, [&](const std::string& text) {
                    streams.errors << kProgram << "standard input" << text.substr(streams.inputPath->size())
                                   << "\n";
                });
            } else if (file == "-") {
                const std::string bytes{std::istreambuf_iterator<char>(streams.input), {}};
                to.text(utf8::decodeText(bytes));
            } else if (!fileExists(file)) {
                streams.errors << kProgram << file << ": File not found\n";
                good = false;
            } else {
                // Opening a FIFO waits for its writer: say so rather than hang without a word.
                std::error_code ignored;
                if (streams.progressOnTerminal && std::filesystem::is_fifo(file, ignored))
                    streams.errors << kProgram << "waiting for a writer on " << file << "\n";
                to.file(file, [&](const std::string& text) { streams.errors << kProgram << text << "\n"; });
            }
        } catch (const std::exception& failure) {
            streams.errors << kProgram << failure.what() << "\n";
            good = false;
        }
    }
    return good;
}

// Says that the output file was left as it was, and gives the exit status of bad input.
int keepOutput(const SplitOptions& options, BatchStreams& streams)
{
    if (options.output) streams.errors << kProgram << *options.output << " was left as it was\n";
    return 2;
}

} // namespace

namespace {

// The workbook, written where the spreadsheet writes its scratch files, then put in place as a whole.
void writeWorkbookFile(const ResultList& results, BatchServices& services, const std::string& output)
{
    const std::string path = services.spreadsheet.scratchWorkbookPath();
    services.spreadsheet.writeWorkbook(sheetRows(results, nullptr), path);
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    const bool read = in.good() || in.eof();
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    if (!read) throw Failure("cannot read back '" + path + "'");
    writeFileAtomically(services.files, output, bytes);
}

// readWords, stopped between two batches by a termination signal (then false: the caller hears why from
// the signal).
bool readWordsUnlessStopped(const SplitOptions& options, const BatchServices& services, const WordsTo& to,
                            BatchStreams& streams)
{
    const auto stopIfAsked = [&] {
        if (services.termination.requested()) throw Interrupted{};
    };
    WordsTo checked{nullptr, nullptr, to.reserve};
    if (to.batches)
        checked.batches = [&](std::span<const std::string_view> batch) {
            stopIfAsked();
            to.batches(batch);
        };
    if (to.lines)
        checked.lines = [&](std::string_view lines) {
            stopIfAsked();
            to.lines(lines);
        };
    try {
        return readWords(options, checked, streams);
    } catch (const Interrupted&) {
        return false;
    }
}

// --list: each word written as it is read.
int listWords(const SplitOptions& options, BatchServices& services, BatchOutput& output,
              BatchStreams& streams)
{
    const bool good = readWordsUnlessStopped(
        options, services, {nullptr, [&](std::string_view lines) { output.write(lines); }}, streams);
    if (const std::optional<int> status = stoppedBySignal(services, output)) return *status;
    if (!good && options.output) {
        output.discard();
        return keepOutput(options, streams);
    }
    if (!output.commit()) {
        streams.errors << kProgram << output.failure() << "\n";
        return 2;
    }
    return good ? 0 : 2;
}

// The workbook, once every row is in; false when it could not be written.
bool writeWorkbookResults(const SplitOptions& options, BatchServices& services, const ResultList& results,
                          RunState& state, StreamReporter& reporter)
{
    ErrorTrap exportTrap(reporter, commandLocation("PushButton13_Click"));
    state.word.clear();
    return exportTrap.step(166, [&] { writeWorkbookFile(results, services, options.output.value_or("")); });
}

// The corrections the run takes before any dictionary; nothing when a file named on the command line cannot
// be read. The user's own file may be missing; its bad lines are named and skipped.
std::optional<Corrections> readCorrections(const SplitOptions& options, const BatchServices& services,
                                           BatchStreams& streams)
{
    const std::string path = options.corrections.value_or(services.correctionsPath);
    if (options.noCorrections || path.empty()) return Corrections();
    std::vector<BadCorrectionLine> bad;
    try {
        std::optional<std::string> text = readWholeFile(path);
        if (!text && options.corrections)
            throw Failure("cannot read '" + path + "': No such file or directory");
        Corrections corrections = Corrections::read(text.value_or(""), &bad);
        if (!bad.empty()) streams.errors << kProgram << badLinesNotice(path, bad) << "\n";
        return corrections;
    } catch (const Failure& failure) {
        streams.errors << kProgram << failure.what() << "\n";
        return std::nullopt;
    }
}

// The offline dictionary needs none.
std::unique_ptr<LookupCache> openSavedLookups(const SplitOptions& options, const BatchServices& services)
{
    if (options.savedLookups == SavedLookupUse::None || options.host == kOfflineHost) return nullptr;
    return services.openSavedLookups();
}

// The dictionary a run asks: the corrections first, then the offline dictionary or the web's, with the
// saved lookups.
class RunDictionary {
public:
    RunDictionary(const SplitOptions& options, BatchServices& services, BatchStreams& streams,
                  Corrections corrections)
        : m_corrections(std::move(corrections)), m_saved(openSavedLookups(options, services)),
          m_dictionary(dictionaryForHost(options.host,
                                         {services.pages,
                                          services.parser,
                                          options.count,
                                          {m_saved.get(), options.savedLookups == SavedLookupUse::Refresh},
                                          services.reading},
                                         services.programFolder)),
          m_corrected(m_corrections, *m_dictionary), m_errors(streams.errors)
    {
        tellCacheTrouble();
    }

    Dictionary& dictionary() { return m_corrections.empty() ? *m_dictionary : m_corrected; }
    void tellCacheTrouble()
    {
        if (const std::optional<std::string> notice = m_saved ? m_saved->takeNotice() : std::nullopt)
            m_errors << kProgram << *notice << "\n";
    }

private:
    Corrections m_corrections;
    std::unique_ptr<LookupCache> m_saved;
    std::unique_ptr<Dictionary> m_dictionary;
    CorrectedDictionary m_corrected;
    std::ostream& m_errors;
};

bool writesRecords(OutputFormat format)
{
    return format == OutputFormat::Tsv || format == OutputFormat::Csv || format == OutputFormat::Json;
}

// The end of a run before its output is written: a signal that stopped it gives its status at once;
// otherwise the summary lines, then status 1 when not one page loaded (the output file left as it was).
std::optional<int> runEnding(const SplitOptions& options, BatchServices& services, BatchStreams& streams,
                             BatchOutput& output, const LookupSummary& summary)
{
    if (const std::optional<int> status = stoppedBySignal(services, output)) return *status;
    for (const std::string& line : summaryLines(summary)) streams.errors << kProgram << line << "\n";
    if (options.output && summary.done > 0 && summary.notLoaded == summary.done) {
        output.discard();
        keepOutput(options, streams);
        return 1;
    }
    return std::nullopt;
}

// A file named on the command line that is not there stops the run before any lookup, when earlier
// results in an output file are at stake.
bool namedFilesThere(const SplitOptions& options, BatchStreams& streams)
{
    bool there = true;
    for (const std::string& file : options.files) {
        if (file == "-" || fileExists(file)) continue;
        streams.errors << kProgram << file << ": File not found\n";
        there = false;
    }
    return there;
}

// Each batch of words read is looked up before the next is read: the record formats write each word's
// record as it is done, the aligned formats keep the rows' text until the end, so that memory stays the
// same however long the input (and, for the aligned formats, holds no more than their text).
int streamLookups(const SplitOptions& options, BatchServices& services, BatchStreams& streams,
                  BatchOutput& output, RunDictionary& dictionary)
{
    if (options.output && !namedFilesThere(options, streams)) return keepOutput(options, streams);
    RunState state;
    std::optional<RecordWriter> records;
    ResultTexts rows;
    if (writesRecords(options.format)) {
        records.emplace(options.format);
        output.write(records->header());
        state.onOutcome = [&](const WordOutcome& outcome) { output.write(records->record(outcome)); };
    } else {
        addResultsColumns(rows);
        state.onRow = [&](const ResultRow& row) { rows.append(row); };
    }
    StreamReporter reporter(streams.errors, state);
    ErrorTrap trap(reporter, commandLocation("PushButton17_Click"));
    LookupSummary summary;
    InputPlace place{0, options.words.size()};
    SyllableLookup lookup;
    const WordsTo batches{
        [&](std::span<const std::string_view> batch) {
            WordList words;
            words.appendAll(batch);
            ResultList unused; // the rows go to onOutcome or onRow
            BatchTarget target(words, unused, options.showWord, streams,
                               streams.progressOnTerminal && !options.quiet, state, services.termination,
                               &place);
            place.total = std::max(place.total, place.before + batch.size());
            summary.merge(lookup.run(trap, target, dictionary.dictionary(), services.events, options.jobs));
            place.before += batch.size();
        },
        nullptr, [&](std::size_t words, std::size_t) { place.total += words; }};
    const bool inputGood = readWordsUnlessStopped(options, services, batches, streams);
    dictionary.tellCacheTrouble();
    if (const std::optional<int> status = runEnding(options, services, streams, output, summary))
        return *status;
    if (!inputGood && options.output) {
        output.discard();
        return keepOutput(options, streams);
    }
    const TextSink sink = [&](std::string_view text) { output.write(text); };
    if (records) output.write(records->footer());
    if (options.format == OutputFormat::Text) writeResultsTable(rows, sink);
    if (options.format == OutputFormat::Clipboard) writeClipboardText(rows, sink);
    if (!output.commit()) {
        streams.errors << kProgram << output.failure() << "\n";
        return 2;
    }
    if (!inputGood) return 2;
    return summary.notLoaded > 0 ? 1 : 0;
}

} // namespace

namespace {

// The workbook: every row is needed before it is written, and a sheet holds a million rows at most, so the
// words are read first and the rows kept whole.
int lookUpForWorkbook(const SplitOptions& options, BatchServices& services, BatchStreams& streams,
                      BatchOutput& output, RunDictionary& dictionary)
{
    WordList words;
    const bool inputGood = readWordsUnlessStopped(
        options, services,
        {[&](std::span<const std::string_view> batch) { words.appendAll(batch); }, nullptr}, streams);
    if (const std::optional<int> status = stoppedBySignal(services, output)) return *status;
    // Results that are no results never replace earlier ones: bad input, or not one page loaded.
    if (!inputGood) return keepOutput(options, streams);
    if (words.count() > kMostSheetResults) {
        streams.errors << kProgram << kTooManyForASheet << "\n";
        return keepOutput(options, streams);
    }
    ResultList results;
    addResultsColumns(results);
    RunState state;
    StreamReporter reporter(streams.errors, state);
    ErrorTrap trap(reporter, commandLocation("PushButton17_Click"));
    BatchTarget target(words, results, options.showWord, streams,
                       streams.progressOnTerminal && !options.quiet, state, services.termination);
    const LookupSummary summary =
        SyllableLookup().run(trap, target, dictionary.dictionary(), services.events, options.jobs);
    dictionary.tellCacheTrouble();
    if (const std::optional<int> status = runEnding(options, services, streams, output, summary))
        return *status;
    if (!writeWorkbookResults(options, services, results, state, reporter)) return 2;
    return summary.notLoaded > 0 ? 1 : 0;
}

} // namespace

int runBatch(const SplitOptions& options, BatchServices& services, BatchStreams& streams)
{
    // Opening a FIFO to write waits for its reader: say so rather than hang without a word.
    std::error_code ignored;
    if (options.output && streams.progressOnTerminal && std::filesystem::is_fifo(*options.output, ignored))
        streams.errors << kProgram << "waiting for a reader on " << *options.output << "\n";
    BatchOutput output(services.files, options.output, streams.output);
    if (options.listOnly) return listWords(options, services, output, streams);
    std::optional<Corrections> corrections = readCorrections(options, services, streams);
    if (!corrections) return options.output ? keepOutput(options, streams) : 2;
    RunDictionary dictionary(options, services, streams, std::move(*corrections));
    if (options.format == OutputFormat::Xlsx)
        return lookUpForWorkbook(options, services, streams, output, dictionary);
    return streamLookups(options, services, streams, output, dictionary);
}

} // namespace kestrova
