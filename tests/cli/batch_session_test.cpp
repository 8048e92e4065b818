// kestrova-split: the batch run against a real server, and the real program's exit status.

#include "backends/posix/posix_file_system.h"
#include "backends/qt_core/qt_background_work.h"
#include "backends/qt_core/qt_event_loop.h"
#include "backends/sqlite/sqlite_lookup_cache.h"
#include "backends/web/gumbo_html_parser.h"
#include "backends/web/web_page_loader.h"
#include "backends/xlsx/xlsx_spreadsheet.h"
#include "cli/batch_session.h"
#include "cli/output_formats.h"
#include "io/spreadsheet_export.h"
#include "io/word_file.h"
#include "tests/support/page_server.h"
#include "tests/support/temp_folder.h"

#include <QProcess>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace kestrova {
namespace {

using namespace kestrova::testing;

// Wires the real backends into one batch run, with standard input, output and errors as string
// streams the test reads afterwards. Members are built in declaration order, so launcher is built
// before the spreadsheet constructed from it; keep that order when adding members.
struct Batch {
    int run(const std::vector<std::string>& arguments, const std::string& stdinText = "")
    {
        // Each call replaces the input text but keeps appending to output and errors, so a Batch
        // reused for several runs accumulates their text.
        input.str(stdinText);
        BatchStreams streams{input, output, errors, false};
        BatchServices services{termination, web, parser, events, files, spreadsheet, KESTROVA_LEXICON_FOLDER,
                               corrections};
        services.reading = &reading;
        // The saved-lookups opener is set only when savedLookups names a file, and each call of it
        // opens that file anew.
        if (!savedLookups.empty())
            services.openSavedLookups = [this] { return std::make_unique<SqliteLookupCache>(savedLookups); };
        return runBatch(parseSplitOptions(arguments), services, streams);
    }
    std::string savedLookups; // none: no saved lookups
    std::string corrections;  // none: no corrections file
    std::istringstream input;
    std::ostringstream output, errors;
    struct NeverAsked final : Termination {
        // Never asks the run to stop, so these runs end only when their words are done.
        std::optional<int> requested() const override { return std::nullopt; }
    } termination;
    QtEventLoop events;
    // 3000 is the per-page time limit in milliseconds, WebOptions' first field.
    WebPageLoader web{WebOptions{3000}};
    GumboHtmlParser parser;
    QtBackgroundWork reading;
    PosixFileSystem files;
    QtProgramLauncher launcher;
    XlsxSpreadsheet spreadsheet{launcher};
};

TEST(BatchSession, TextFormatIsTheExportTableByteForByte)
{
    PageServer server;
    server.page("example", headwordPage("ex·am·ple"));
    server.page("a", headwordPage("a"));
    server.start();
    Batch batch;
    // unknown has no page on the server, yet the exit status is 0: a word missing from the
    // dictionary is reported on errors but does not fail the run.
    EXPECT_EQ(batch.run({"--host", server.host(), "-w", "example", "-w", "a", "-w", "unknown"}), 0);
    EXPECT_EQ(batch.output.str(), goldenFile("example_a_table.txt"));
    EXPECT_EQ(batch.errors.str(), "kestrova-split: 1 word is not in the dictionary: unknown\n");
}

TEST(BatchSession, ClipboardFormatIsTheCopiedRows)
{
    Batch batch;
    // Offline, the lexicon answers. Rows end in CR LF, and splits are padded to the widest one:
    // ba·by is five characters, so "a" gets four spaces.
    EXPECT_EQ(batch.run({"--offline", "--format", "clipboard", "-w", "baby", "-w", "a"}), 0);
    EXPECT_EQ(batch.output.str(), "ba·by\t2\r\na    \t1\r\n");
}

// One record per input word, in input order, whatever became of it.
TEST(BatchSession, RecordFormatsKeepWordsNotFoundAndWordsThatFailed)
{
    PageServer server;
    server.page("baby", goldenFile("pages/baby.html"));
    // The headword holds a comma and double quotes, so each format's quoting of a field is
    // exercised.
    server.page("quoted", headwordPage("quot·ed,\"said\""));
    server.routes().Get("/dictionary/broken",
                        [](const httplib::Request&, httplib::Response& r) { r.status = 500; });
    server.start();
    for (const auto& [format, golden] :
         {std::pair{"tsv", "records.tsv"}, {"csv", "records.csv"}, {"json", "records.json"}}) {
        Batch batch;
        // The same four words run once per format in a fresh Batch. The status is 1 because broken
        // failed. unknown still gets its record, and errors carry the word's own line, then one
        // summary per kind of outcome.
        EXPECT_EQ(batch.run({"--host", server.host(), "--format", format, "--show-word", "-w", "baby", "-w",
                             "unknown", "-w", "broken", "-w", "quoted"}),
                  1);
        EXPECT_EQ(batch.output.str(), goldenFile(golden)) << format;
        EXPECT_EQ(batch.errors.str(), "kestrova-split: 'broken': the server answered HTTP 500\n"
                                      "kestrova-split: 1 word failed with HTTP 500: broken\n"
                                      "kestrova-split: 1 word is not in the dictionary: unknown\n");
    }
}

// 30 lookups of 6 words make 6 requests; the next run makes none, and its records are the same. A throttled
// page is never kept.
TEST(BatchSession, EachWordIsFetchedOnceAndTheSavedLookupsServeTheNextRun)
{
    PageServer server;
    std::atomic<int> requests = 0;
    // Counts every request. busy answers 429 with a zero pause and no body. zzz answers with no
    // body, which the run counts as not in the dictionary. baby gets the golden page, and every
    // other word a page splitting it as word·word.
    server.routes().Get("/dictionary/(.*)", [&](const httplib::Request& request, httplib::Response& r) {
        ++requests;
        // matches[1] is the text captured by the route's group, the word after /dictionary/.
        const std::string word = request.matches[1];
        if (word == "busy") {
            r.status = 429;
            r.set_header("Retry-After", "0");
        }
        if (word == "baby") r.set_content(goldenFile("pages/baby.html"), "text/html");
        if (word != "busy" && word != "baby" && word != "zzz")
            r.set_content(headwordPage(word + "·" + word), "text/html");
    });
    server.start();
    std::vector<std::string> arguments{"--host", server.host(), "--format", "json", "-q"};
    // Five rounds of the six words make 30 lookups, so the first run's 6 requests show each
    // distinct word fetched once within a run.
    for (int round = 0; round < 5; ++round)
        for (const char* word : {"baby", "zzz", "one", "two", "three", "four"})
            arguments.insert(arguments.end(), {"-w", word});
    TempFolder folder;
    // Each run is a fresh Batch on the same lookups file, with the common arguments inserted
    // before the extra flag. --refresh and --no-cache each fetch all six words again and must
    // still give the same records.
    const auto run = [&](std::vector<std::string> extra) {
        Batch batch;
        batch.savedLookups = folder.file("lookups.sqlite");
        extra.insert(extra.begin(), arguments.begin(), arguments.end());
        EXPECT_EQ(batch.run(extra), 0);
        EXPECT_EQ(batch.errors.str(),
                  "kestrova-split: 5 words are not in the dictionary: zzz, zzz, zzz, zzz, zzz\n");
        return batch.output.str();
    };
    const std::string fetched = run({});
    EXPECT_EQ(requests, 6);
    EXPECT_EQ(run({}), fetched);
    EXPECT_EQ(requests, 6);
    EXPECT_EQ(run({"--refresh"}), fetched);
    EXPECT_EQ(requests, 12);
    EXPECT_EQ(run({"--no-cache"}), fetched);
    EXPECT_EQ(requests, 18);

    Batch throttled;
    throttled.savedLookups = folder.file("lookups.sqlite");
    // busy is throttled on every try, so each of the two runs makes three requests. Had the
    // throttled answer been saved, the second run would have made none.
    for (int round = 0; round < 2; ++round) throttled.run({"--host", server.host(), "-w", "busy"});
    EXPECT_EQ(requests, 18 + 2 * 3) << "three tries each run: nothing kept";
}

// The user's corrections come before the dictionary, offline too; a broken line is named and skipped.
TEST(BatchSession, CorrectionsComeBeforeAnyDictionary)
{
    TempFolder folder;
    Batch batch;
    // Three lines: baby with a stress mark and a hyphen, fire with a split, and a line with no
    // tab. The output shows the split takes the case of the word as given (Fire becomes Fi·re) and
    // the stress mark gives baby a stress of 1. The bad third line is reported without changing
    // the exit status.
    batch.corrections = folder.write("corrections.tsv", "baby\t\u02C8ba-by\nfire\tfi\u00B7re\nbroken\n");
    EXPECT_EQ(batch.run({"--offline", "--format", "tsv", "-w", "Fire", "-w", "baby"}), 0);
    EXPECT_EQ(batch.output.str(),
              "word\tsplit\tsyllables\tstatus\treason\tpieces\tstress\tpronunciation\tsource\n"
              "Fire\tFi\u00B7re\t2\tfound\t\t2\t\t\tcorrection\n"
              "baby\tba\u00B7by\t2\tfound\t\t2\t1\t\tcorrection\n");
    EXPECT_EQ(batch.errors.str(),
              "kestrova-split: A line of " + batch.corrections +
                  " was skipped:\nline 3: it has no tab between the word and its split\n");

    Batch none;
    none.corrections = batch.corrections;
    // With --no-corrections the same file is ignored, and Fire comes from the lexicon, as the last
    // column shows. A --corrections file that does not exist is an error with status 2, unlike a
    // bad line within a file.
    EXPECT_EQ(none.run({"--offline", "--no-corrections", "--format", "tsv", "-w", "Fire"}), 0);
    EXPECT_TRUE(none.output.str().ends_with("\tlexicon\n")) << none.output.str();
    Batch missing;
    EXPECT_EQ(missing.run({"--offline", "--corrections", folder.file("typo.tsv"), "-w", "Fire"}), 2);
    EXPECT_EQ(missing.errors.str(),
              "kestrova-split: cannot read '" + folder.file("typo.tsv") + "': No such file or directory\n");
}

// The records of a long input are written a batch of words at a time: one document, one summary.
TEST(BatchSession, RecordsOfALongInputAreOneDocumentWithOneSummary)
{
    TempFolder folder;
    std::string words;
    // Words alternate, 123 at even indices and a at odd ones, so the first record is 123. Each
    // record is one line, plus the opening and closing bracket lines, hence kWordsPerBatch + 12
    // lines for kWordsPerBatch + 10 words. The summary names five 123s and 32768 more, 32773 in
    // all.
    for (std::size_t i = 0; i < kWordsPerBatch + 10; ++i) words += i % 2 ? "a\n" : "123\n";
    Batch batch;
    EXPECT_EQ(batch.run({"--offline", "--format", "json", folder.write("words.txt", words)}), 0);
    const std::string json = batch.output.str();
    EXPECT_TRUE(json.starts_with("[\n  {\"word\": \"123\"")) << json.substr(0, 40);
    EXPECT_TRUE(json.ends_with("\"source\": \"lexicon\"}\n]\n")) << json.substr(json.size() - 40);
    EXPECT_EQ(std::count(json.begin(), json.end(), '\n'), static_cast<long>(kWordsPerBatch + 12));
    EXPECT_EQ(batch.errors.str(),
              "kestrova-split: 32773 words are not in the dictionary: 123, 123, 123, 123, "
              "123 and 32768 more\n");
}

TEST(BatchSession, ListPrintsTheWordsOfTheFilesAndMissingFilesExitWithTwo)
{
    TempFolder folder;
    // Both CR LF and bare CR end lines. The BOM is dropped, and the colon, parentheses and full
    // stop separate words, while the apostrophe and hyphen stay inside them. The last file stops
    // being UTF-8 at its fourth byte, so byte positions in the note count from 1.
    const std::string crlf = folder.write("crlf.txt", "one two\r\nthree\r\n");
    const std::string cr = folder.write("cr.txt", "one two\rthree\r");
    const std::string bom = folder.write("bom.txt", "\xEF\xBB\xBF"
                                                    "Don't stop: well-being (42 cats).");
    const std::string cp1252 = folder.write("cp.txt", "caf\xE9");
    Batch batch;
    // The missing file makes the status 2 but does not stop the files after it from being listed,
    // and the word given with -w keeps its space.
    EXPECT_EQ(batch.run({"--list", "-w", "first word", crlf, cr, folder.file("missing.txt"), bom, cp1252}),
              2);
    EXPECT_EQ(batch.output.str(),
              "first word\none\ntwo\nthree\none\ntwo\nthree\nDon't\nstop\nwell-being\n42\ncats\n"
              "café\n");
    EXPECT_EQ(batch.errors.str(), "kestrova-split: " + folder.file("missing.txt") +
                                      ": File not found\n"
                                      "kestrova-split: " +
                                      cp1252 + " is read as Windows-1252 (byte 4 is not UTF-8)\n");
}

TEST(BatchSession, UnreachableHostExitsWithOneAndSaysWhy)
{
    Batch batch;
    // Each word gets its own line, then one summary. The output holds only the header row, and
    // with no rows each header is its column's widest text, so no spaces are added.
    EXPECT_EQ(batch.run({"--host", "127.0.0.1:" + std::to_string(closedPort()), "-w", "a", "-w", "b"}), 1);
    EXPECT_EQ(batch.errors.str(),
              "kestrova-split: 'a': connection refused\n"
              "kestrova-split: 'b': connection refused\n"
              "kestrova-split: 2 words could not be looked up (connection refused): a, b\n");
    EXPECT_EQ(batch.output.str(), "Results\tSyllables Count\t\r\n");
}

TEST(BatchSession, AFailureNamesTheWordItHappenedAt)
{
    Batch batch;
    // With a single word the summary says "word", not "words".
    EXPECT_EQ(batch.run({"--host", "127.0.0.1:" + std::to_string(closedPort()), "-w", "baby"}), 1);
    EXPECT_EQ(batch.errors.str(),
              "kestrova-split: 'baby': connection refused\n"
              "kestrova-split: 1 word could not be looked up (connection refused): baby\n");
}

TEST(BatchSession, BadUsageIsOneLine)
{
    // Each bad usage must throw invalid_argument: a zero job count, an unknown format, an unknown
    // option, and --host with no value. A malformed host gets its own message.
    EXPECT_THROW(parseSplitOptions({"--jobs", "0"}), std::invalid_argument);
    EXPECT_THROW(parseSplitOptions({"--format", "xml"}), std::invalid_argument);
    EXPECT_THROW(parseSplitOptions({"--frobnicate"}), std::invalid_argument);
    EXPECT_THROW(parseSplitOptions({"--host"}), std::invalid_argument);
    EXPECT_THAT(
        [] {
            parseSplitOptions({"--host", "bad host"});
        },
        ::testing::ThrowsMessage<std::invalid_argument>(
            "the dictionary host 'bad host' is not [scheme://]host[:port]"));
    EXPECT_EQ(parseSplitOptions({"--offline"}).host, "offline");
    // After "--", "-w" is a file name, not an option.
    const SplitOptions options = parseSplitOptions({"--jobs=3", "--", "-w"});
    EXPECT_EQ(options.jobs, 3);
    EXPECT_EQ(options.files, std::vector<std::string>{"-w"});
}

TEST(BatchSession, TheProgramWritesItsOutputFileAndExitStatus)
{
    TempFolder folder;
    QProcess program;
    // "-" as the file name reads words from standard input, so the test writes one word and closes
    // the channel to end the input. In the output, Results gains three spaces to match
    // syl·la·ble's ten characters, and 3 gains fourteen to match the fifteen of Syllables Count.
    program.start(KESTROVA_PROGRAM_KESTROVA_SPLIT,
                  {"--offline", "-q", "-o", QString::fromStdString(folder.file("out.txt")), "-"});
    program.write("syllable\n");
    program.closeWriteChannel();
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(readFile(folder.file("out.txt")),
              "Results   \tSyllables Count\t\r\nsyl·la·ble\t3              \t\r\n");

    // An unknown option is reported in two lines, with exit status 2.
    program.start(KESTROVA_PROGRAM_KESTROVA_SPLIT, {"--bogus"});
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 2);
    EXPECT_EQ(program.readAllStandardError(),
              "kestrova-split: unknown option '--bogus'\nTry 'kestrova-split --help'.\n");
}

// Earlier results survive a typo in an input name, a run whose pages all failed, and a kill mid-run.
TEST(BatchSession, TheOutputFileIsLeftAsItWasWhenThereAreNoResultsToPutInIt)
{
    TempFolder folder;
    const std::string out = folder.write("out.txt", "earlier results");
    Batch typo;
    // A typo in the input name exits with 2, and the unreachable host below exits with 1. Both
    // leave out.txt untouched.
    EXPECT_EQ(typo.run({"--offline", "-o", out, folder.file("typo.txt")}), 2);
    Batch unreachable;
    EXPECT_EQ(unreachable.run({"--host", "127.0.0.1:" + std::to_string(closedPort()), "-o", out, "-w", "a"}),
              1);
    EXPECT_EQ(unreachable.errors.str(),
              "kestrova-split: 'a': connection refused\n"
              "kestrova-split: 1 word could not be looked up (connection refused): a\n"
              "kestrova-split: " +
                  out + " was left as it was\n");
    EXPECT_EQ(readFile(out), "earlier results");

    PageServer server;
    server.routes().Get("/dictionary/slow", [](const httplib::Request&, httplib::Response& r) {
        std::this_thread::sleep_for(std::chrono::seconds(3));
        r.set_content(headwordPage("slow"), "text/html");
    });
    server.start();
    // A web run waiting on a page, and a long offline run streaming its records: each signal stops it,
    // with its own exit status, and leaves no temporary file.
    std::string many;
    // The page takes 3 s, and the offline input has 3,000,000 words, so both runs are still
    // working when the signal comes after 300 ms. The input sits in its own folder so that
    // folder's single entry can only be out.txt.
    for (int i = 0; i < 3'000'000; ++i) many += "syllable\n";
    TempFolder input;
    const std::string words = input.write("many.txt", many);
    const QStringList web{"--host", QString::fromStdString(server.host()), "-w", "slow"};
    const QStringList offline{"--offline", "--format", "tsv", QString::fromStdString(words)};
    for (const QStringList& run : {web, offline}) {
        for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
            QProcess program;
            program.setStandardInputFile(QProcess::nullDevice()); // the words are all on the command line
            program.start(KESTROVA_PROGRAM_KESTROVA_SPLIT,
                          QStringList{"-q", "-o", QString::fromStdString(out)} + run);
            ASSERT_TRUE(program.waitForStarted(10000));
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            ::kill(static_cast<pid_t>(program.processId()), signal);
            ASSERT_TRUE(program.waitForFinished(30000));
            EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << signal;
            // A normal exit with 128 plus the signal number (130 for SIGINT, which is 2) shows the
            // program ends itself on the signal. One entry left in folder means no temporary file
            // remains beside out.
            EXPECT_EQ(program.exitCode(), 128 + signal) << run.join(' ').toStdString();
            EXPECT_EQ(readFile(out), "earlier results");
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
        }
    }
}

// "-o -" and "-o /dev/stdout" are standard output as it is: a file it was sent to is written into, not
// replaced by a new one.
TEST(BatchSession, StandardOutputByNameIsWrittenIntoNotReplaced)
{
    TempFolder folder;
    const std::string log = folder.write("log.txt", "earlier lines\n");
    for (const char* name : {"-", "/dev/stdout"}) {
        QProcess program;
        program.setStandardInputFile(QProcess::nullDevice());
        // Standard output is the log opened for appending, so each of the two runs adds its line
        // after the earlier one instead of the file being recreated.
        program.setStandardOutputFile(QString::fromStdString(log), QIODevice::Append);
        program.start(KESTROVA_PROGRAM_KESTROVA_SPLIT,
                      {"--offline", "-q", "--list", "-w", "baby", "-o", name});
        ASSERT_TRUE(program.waitForFinished(30000));
        EXPECT_EQ(program.exitCode(), 0) << name;
    }
    EXPECT_EQ(readFile(log), "earlier lines\nbaby\nbaby\n");
}

// A full disk, /dev/full or a closed descriptor: the run says so and fails, whatever the format.
TEST(BatchSession, StandardOutputThatTakesNothingIsAFailure)
{
    for (const char* format : {"tsv", "text"}) {
        QProcess program;
        program.setStandardInputFile(QProcess::nullDevice());
        // /dev/full takes the open but fails every write with "No space left on device". Both
        // formats must exit with 2 and say so.
        program.setStandardOutputFile("/dev/full");
        program.start(KESTROVA_PROGRAM_KESTROVA_SPLIT, {"--offline", "-q", "--format", format, "-w", "baby"});
        ASSERT_TRUE(program.waitForFinished(30000));
        EXPECT_EQ(program.exitCode(), 2) << format;
        EXPECT_EQ(program.readAllStandardError(),
                  "kestrova-split: cannot write standard output: No space left on device\n")
            << format;
    }
}

TEST(BatchSession, MoreWordsThanASheetHoldsLeaveTheWorkbookAsItWas)
{
    TempFolder folder;
    const std::string out = folder.write("out.xlsx", "earlier workbook");
    std::string words;
    // i runs from 0 to kMostSheetResults inclusive, one word more than a sheet holds, so the whole
    // export is refused and the earlier workbook stays.
    for (int i = 0; i <= kMostSheetResults; ++i) words += "a\n";
    Batch batch;
    EXPECT_EQ(batch.run({"--offline", "--format", "xlsx", "-o", out, folder.write("words.txt", words)}), 2);
    EXPECT_EQ(batch.errors.str(), "kestrova-split: more than 1,048,575 words do not fit one sheet\n"
                                  "kestrova-split: " +
                                      out + " was left as it was\n");
    EXPECT_EQ(readFile(out), "earlier workbook");
}

TEST(BatchSession, AWordGivenAsItStandsLosesControlCharactersAndFormulaFieldsStayText)
{
    Batch batch;
    // The first word carries an escape character and a direction-override character; both are
    // dropped, so it is found as baby. "=1+1" is not found, and its CSV field gets a leading
    // apostrophe so it stays text.
    EXPECT_EQ(batch.run({"--offline", "--format", "csv", "-w", "ba\x1B\u202Eby", "-w", "=1+1"}), 0);
    EXPECT_EQ(batch.output.str(), "word,split,syllables,status,reason,pieces,stress,pronunciation,source\r\n"
                                  "baby,ba·by,2,found,,2,1,ˈbeɪ.bi,lexicon\r\n"
                                  "'=1+1,,,not-found,,,,,\r\n");
}

// Found by the formats fuzzer: empty leading fields lost their separators.
TEST(OutputFormats, EmptyFieldsKeepTheirPlaces)
{
    // Only the status is set, so the other eight fields are empty. The record is three separators,
    // not-found, then five more separators, each field in its header's place. CSV rows end in CR
    // LF and TSV rows in LF.
    WordOutcome empty;
    empty.status = WordStatus::NotFound;
    const std::vector<WordOutcome> outcomes{empty};
    EXPECT_EQ(
        formatRecords(outcomes, OutputFormat::Csv),
        "word,split,syllables,status,reason,pieces,stress,pronunciation,source\r\n,,,not-found,,,,,\r\n");
    EXPECT_EQ(formatRecords(outcomes, OutputFormat::Tsv),
              "word\tsplit\tsyllables\tstatus\treason\tpieces\tstress\tpronunciation\tsource\n\t\t\tnot-"
              "found\t\t\t\t\t\n");
}

// Root reads every file, so the unreadable file is tried by the real program as nobody.
TEST(BatchSession, AnUnreadableWordFileStopsOnlyItselfWithOneLine)
{
    // Skipped unless the test runs as root with setpriv present.
    if (::geteuid() != 0 || !std::filesystem::exists("/usr/bin/setpriv"))
        GTEST_SKIP() << "needs root to drop to nobody";
    TempFolder folder;
    // The folder is opened to everyone so that nobody can reach the files inside it. locked.txt
    // then gets no permissions, and open.txt is made readable by others.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::all);
    const std::string locked = folder.write("locked.txt", "secret words");
    const std::string open = folder.write("open.txt", "kept");
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    std::filesystem::permissions(open,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::others_read);
    QProcess program;
    // setpriv runs the program as nobody with no extra groups. The first file fails with
    // "Permission denied", the second is still listed, and the status is 2.
    program.start("/usr/bin/setpriv",
                  {"--reuid=nobody", "--regid=nogroup", "--clear-groups", KESTROVA_PROGRAM_KESTROVA_SPLIT,
                   "--list", QString::fromStdString(locked), QString::fromStdString(open)});
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 2);
    EXPECT_EQ(program.readAllStandardOutput(), "kept\n");
    EXPECT_EQ(program.readAllStandardError().toStdString(),
              "kestrova-split: cannot open '" + locked + "': Permission denied\n");
}

} // namespace
} // namespace kestrova
