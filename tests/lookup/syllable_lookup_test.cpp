/*
 * Drives SyllableLookup::run against scripted web pages and checks everything the run reports.
 * ListTarget records rows, progress, busy states and done messages. Harness wires events, pages,
 * parser, error reporting and target together and starts a WebDictionary run. Hooks on the target
 * and on the event loop let a test change the word list, start a nested run or cancel while pages
 * are still loading.
 */
#include "lookup/syllable_lookup.h"

#include "lookup/list_lookup_target.h"

#include "backends/web/gumbo_html_parser.h"
#include "lookup/web_dictionary.h"
#include "tests/support/scripted.h"
#include "tests/support/scripted_pages.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace kestrova {
namespace {

using namespace kestrova::testing;

// One result row as the tests compare it: the shown text, the count as a string, and checked,
// which addResult always sets.
struct Row {
    std::string text;
    std::string count;
    bool checked = false;
    bool operator==(const Row&) const = default;
};

// A LookupTarget that keeps every callback so tests can compare them afterwards. The words and
// stop fields are read live, so a hook may change them during a run.
class ListTarget final : public LookupTarget {
public:
    int wordCount() const override { return static_cast<int>(words.size()); }
    std::string word(int index) const override { return words.at(static_cast<std::size_t>(index)); }
    void clearResults() override { rows.clear(); }
    void addResult(ResultRow row) override
    {
        rows.push_back({row.text(), std::to_string(row.syllables.count), true});
        // Runs after the row is stored, letting a test react to the first result.
        if (onRow) onRow();
    }
    bool displayOptionTicked() const override { return ticked; }
    void setProgress(int value) override { progress.push_back(value); }
    void setBusy(bool busy) override { busyStates.push_back(busy); }
    void showDone(const std::string& text) override { done.push_back(text); }
    bool cancelled() const override { return stop; }

    std::vector<std::string> words;
    std::vector<Row> rows;
    std::vector<int> progress;
    std::vector<bool> busyStates;
    std::vector<std::string> done;
    bool ticked = false;
    bool stop = false;
    std::function<void()> onRow;
};

// Members are initialised in declaration order, and documents needs events, reporter needs box and
// trap needs reporter, so this order must stay.
struct Harness {
    CountingEventLoop events;
    ScriptedPages documents{events};
    GumboHtmlParser parser;
    ScriptedMessageBox box;
    MessageBoxErrorReporter reporter{box};
    ErrorTrap trap{reporter, commandLocation("PushButton17_Click")};
    ListTarget target;

    // A nullopt third field means the page loads without error. Tests use a nonzero polls to keep
    // a page loading across event-loop turns.
    void page(const std::string& word, const std::string& html, int polls = 0)
    {
        documents.pages["http://dict/dictionary/" + word] = {html, polls, std::nullopt};
    }
    LookupSummary run(int ahead = 6)
    {
        WebDictionary dictionary(documents, parser, {"http", "dict", 80});
        return SyllableLookup().run(trap, target, dictionary, events, ahead);
    }
};

// Wraps a headword split in the classic layout's markup.
std::string classic(const std::string& h2)
{
    return "<div class=\"headword\"><h2>" + h2 + "</h2></div>";
}

TEST(SyllableLookup, FirstMatchingHeadwordDecidesAndOthersAreSkipped)
{
    Harness h;
    h.target.words = {"two", "noh2", "case", "classes", "missing", "homograph", "nested", "empty"};
    for (const std::string& word : h.target.words) h.page(word, goldenFile("pages/" + word + ".html"));
    h.run();
    // Eight pages give five rows. The three words found in no headword are named in the done
    // message, and no error box is shown.
    EXPECT_EQ(h.target.rows, (std::vector<Row>{{"first·one", "2", true},
                                               {"lat·er", "2", true},
                                               {"ex·am·ple", "3", true},
                                               {"ba·by", "2", true},
                                               {"", "0", true}}));
    EXPECT_EQ(h.target.done,
              std::vector<std::string>{"Done.\n3 words are not in the dictionary: case, classes, missing"});
    EXPECT_TRUE(h.box.shown.empty());
}

TEST(SyllableLookup, PresentDayLayoutIsTriedOnlyWhenTheClassicFindsNothing)
{
    Harness h;
    h.target.words = {"today", "earlier", "both"};
    for (const std::string& word : h.target.words) h.page(word, goldenFile("pages/" + word + ".html"));
    h.run();
    // "both" has a page in both layouts, and its row comes from the classic one.
    EXPECT_EQ(h.target.rows,
              (std::vector<Row>{{"to·day", "2", true}, {"ear·li·er", "3", true}, {"clas·sic", "2", true}}));
}

TEST(SyllableLookup, ProgressBusyPointerAndTheDisplayOptionPerRow)
{
    Harness h;
    h.target.words = {" baby ", "diamond", "x", "New Hampshire"};
    // The spaces of " baby " are sent as %20 in the address.
    h.page("%20baby%20", classic("ba·by"), 3);
    h.page("diamond", classic("di·a·mond"));
    h.page("New%20Hampshire", classic("New Hamp·shire"));
    h.target.ticked = true;
    h.target.onRow = [&] { h.target.ticked = false; }; // cleared during the run: later rows follow
    h.run();
    // The display option was ticked only for the first row, which therefore shows the word before
    // its split. The space of "New Hampshire" becomes a dot, so it counts 3, and "x", having no
    // page, gives no row.
    EXPECT_EQ(h.target.rows,
              (std::vector<Row>{
                  {"baby - ba·by", "2", true}, {"di·a·mond", "3", true}, {"New·Hamp·shire", "3", true}}));
    EXPECT_EQ(h.target.progress,
              (std::vector<int>{25, 100, 0})); // on the wait for the first page, and at the end
    EXPECT_EQ(h.target.busyStates, (std::vector<bool>{true, false}));
    EXPECT_GE(h.events.waits, 3);
}

// Answers that come at once reach the window a batch at a time: a long offline run pays per screenful,
// not per word.
TEST(SyllableLookup, AnswersThatComeAtOnceAreShownInBatches)
{
    // Answers inside lookUp itself and returns no pending answer, so every word is ready at once.
    struct AtOnce final : Dictionary {
        std::unique_ptr<PendingAnswer> lookUp(const std::string& word, Answered answered) override
        {
            Syllables syllables;
            syllables.split = word;
            syllables.count = 1;
            answered({syllables, std::nullopt});
            return nullptr;
        }
    } dictionary;
    struct Counting final : ListObserver {
        void rowsAboutToBeInserted(int, int) override { ++insertions; }
        void rowsInserted() override {}
        void rowsAboutToBeRemoved(int, int) override {}
        void rowsRemoved() override {}
        void aboutToReset() override {}
        void reset() override {}
        void rowChanged(int) override {}
        void columnsChanged() override {}
        int insertions = 0;
    } observer;
    struct Target final : ListLookupTarget {
        using ListLookupTarget::ListLookupTarget;
        bool displayOptionTicked() const override { return false; }
        void setProgress(int value) override { progress.push_back(value); }
        void setBusy(bool) override {}
        void showDone(const std::string&) override {}
        std::vector<int> progress;
    };
    WordList words;
    for (int i = 0; i < 1000; ++i) words.append("w" + std::to_string(i));
    ResultList results;
    results.setObserver(&observer);
    Target target(words, results);
    Harness h;
    SyllableLookup().run(h.trap, target, dictionary, h.events);
    EXPECT_EQ(results.count(), 1000);
    EXPECT_EQ(observer.insertions, 4); // 256 words a batch, the rest at the end
    // The value is rounded to the nearest percent: 256 of 1000 gives 26, 512 gives 51, 768 gives
    // 77, then 100 at the end and 0 to reset.
    EXPECT_EQ(target.progress, (std::vector<int>{26, 51, 77, 100, 0}));
    // Events are processed three times, one for each full batch of 256.
    EXPECT_EQ(h.events.processed, 3);
}

TEST(SyllableLookup, EmptyWordListClearsResultsAndSaysDone)
{
    Harness h;
    h.target.rows = {{"old", "1", true}};
    h.run();
    EXPECT_TRUE(h.target.rows.empty());
    // Even with no words, progress is reset to 0 and the old rows are cleared.
    EXPECT_EQ(h.target.progress, std::vector<int>{0});
    EXPECT_EQ(h.target.done, std::vector<std::string>{"Done."});
}

TEST(SyllableLookup, ResultsAreTheSameForEveryWindowAndRequestsStayInOrder)
{
    std::vector<std::vector<Row>> outcomes;
    for (int ahead : {1, 2, 6, 50}) {
        Harness h;
        for (int i = 0; i < 20; ++i) {
            const std::string word = "w" + std::to_string(i);
            h.target.words.push_back(word);
            // Pages exist only where i is not a multiple of 3, which is 13 words, and most of them
            // stay loading for up to three polls.
            if (i % 3) h.page(word, classic(word + "·x"), i % 4);
        }
        h.target.words.push_back("w1"); // the same word twice gives two rows, from one page
        h.run(ahead);
        outcomes.push_back(h.target.rows);
        // All 20 distinct words are requested, those without a page included. The repeated w1 is
        // not fetched again, and w0 goes out first at every window size.
        EXPECT_EQ(h.documents.requested.size(), 20u);
        EXPECT_EQ(h.documents.requested.front(), "http://dict/dictionary/w0");
    }
    for (const auto& rows : outcomes) EXPECT_EQ(rows, outcomes.front());
    // Thirteen rows from pages plus the repeat of w1 make 14.
    EXPECT_EQ(outcomes.front().size(), 14u);
}

// A word that comes again, while its page loads or after, is not fetched again; a failure is.
TEST(SyllableLookup, EachWordIsFetchedOncePerRunAndEveryOccurrenceGetsItsRow)
{
    Harness h;
    const std::vector<std::string> distinct{"a", "b", "c", "d", "e", "f"};
    for (int round = 0; round < 5; ++round)
        for (const std::string& word : distinct) h.target.words.push_back(word);
    // Only "b" stays loading, so its later occurrences arrive while its page is still pending.
    for (const std::string& word : distinct) h.page(word, classic(word), word == "b" ? 3 : 0);
    h.documents.pages["http://dict/dictionary/f"] = {"", 0, "connection refused"};
    h.run();
    // Thirty occurrences less the five of the failing "f" leave 25 rows, and "f" is requested once
    // per occurrence.
    EXPECT_EQ(h.target.rows.size(), 25u);
    EXPECT_EQ(
        std::count(h.documents.requested.begin(), h.documents.requested.end(), "http://dict/dictionary/a"),
        1);
    EXPECT_EQ(
        std::count(h.documents.requested.begin(), h.documents.requested.end(), "http://dict/dictionary/b"),
        1);
    EXPECT_EQ(
        std::count(h.documents.requested.begin(), h.documents.requested.end(), "http://dict/dictionary/f"),
        5);
}

TEST(SyllableLookup, TheDoneMessageNamesEachReasonItsWordsAndTheWordsTheDictionaryLacks)
{
    Harness h;
    for (int i = 1; i <= 7; ++i) h.target.words.push_back("gone" + std::to_string(i));
    for (auto w : {"zebra", "baby", "bee", "x", "y"}) h.target.words.push_back(w);
    for (int i = 1; i <= 7; ++i)
        h.documents.pages["http://dict/dictionary/gone" + std::to_string(i)] = {"", 0, "connection refused"};
    h.documents.pages["http://dict/dictionary/zebra"] = {"", 0, "time limit reached"};
    h.documents.pages["http://dict/dictionary/baby"] = {"", 0, "the server answered HTTP 500"};
    h.page("bee", classic("bee"));
    h.page("x", "<p>nothing here</p>");
    h.page("y", "<p>nor here</p>");
    const LookupSummary summary = h.run();
    // Nine were not loaded, the seven refused, zebra and baby, while x and y loaded but had no
    // headword.
    EXPECT_EQ(summary.notLoaded, 9);
    EXPECT_EQ(h.target.rows.size(), 1u);
    // Each reason gets its own line, naming at most five words and then "and N more".
    EXPECT_EQ(h.target.done,
              std::vector<std::string>{
                  "Done.\n"
                  "7 words could not be looked up (connection refused): gone1, gone2, gone3, gone4, "
                  "gone5 and 2 more\n"
                  "1 word timed out: zebra\n"
                  "1 word failed with HTTP 500: baby\n"
                  "2 words are not in the dictionary: x, y"});
}

TEST(SyllableLookup, DotsAloneAreNoWordsAndReachNoServer)
{
    Harness h;
    h.target.words = {".", "..", "a.b"};
    h.page("a.b", classic("a.b"));
    h.run();
    // Only "a.b" reaches the server; "." and ".." are listed with their own reason.
    EXPECT_EQ(h.documents.requested, std::vector<std::string>{"http://dict/dictionary/a.b"});
    EXPECT_EQ(h.target.done,
              std::vector<std::string>{"Done.\n2 words could not be looked up ('.' and '..' are no "
                                       "words): ., .."});
}

TEST(SyllableLookup, APageThatCannotBeCreatedIsReportedOnceAndTheRunGoesOn)
{
    Harness h;
    h.target.words = {"a", "b"};
    h.documents.loadFails = true;
    h.run();
    // Each word's failure is reported once, from step 110, and the run carries on to the next
    // word.
    ASSERT_EQ(h.box.shown.size(), 2u); // one report per word, at step 110
    EXPECT_EQ(h.box.shown[0].text, errorReport("Permission denied", "PushButton17_Click", 110));
    EXPECT_EQ(h.target.done,
              std::vector<std::string>{
                  "Done.\n2 words could not be looked up (its page could not be created): a, b"});
}

TEST(SyllableLookup, WordsRemovedDuringTheRunEndItCleanlyAndASecondRunIsIgnored)
{
    Harness h;
    h.target.words = {"a", "b", "c", "d"};
    for (auto w : {"a", "b", "c", "d"}) h.page(w, classic(std::string(w) + "·1"), 2);
    WebDictionary dictionary(h.documents, h.parser, {"http", "dict", 80});
    SyllableLookup lookup;
    bool nestedRan = false;
    // Fires while pages load: once the first row exists, the list shrinks to one word and a second
    // run is started on another target.
    h.events.onEvents = [&] {
        if (h.target.rows.size() == 1 && h.target.words.size() == 4) {
            h.target.words.resize(1); // the user clears most of the list meanwhile
            ListTarget other;
            // The nested run counts as having run if it reported any words or showed a done
            // message.
            nestedRan = lookup.run(h.trap, other, dictionary, h.events).words > 0 || !other.done.empty();
        }
    };
    lookup.run(h.trap, h.target, dictionary, h.events);
    EXPECT_FALSE(nestedRan);
    // After the shrink the first run keeps only the row for "a" and ends with one done message and
    // no error box.
    EXPECT_EQ(h.target.rows, (std::vector<Row>{{"a·1", "2", true}}));
    EXPECT_TRUE(h.box.shown.empty());
    EXPECT_EQ(h.target.done.size(), 1u);
}

TEST(SyllableLookup, AnEndingProgramStopsTheRunWhereItIsWithoutDone)
{
    Harness h;
    h.target.words = {"a", "b", "c"};
    h.page("a", classic("a"), 1);
    h.page("b", classic("b"), 3);
    h.page("c", classic("c"), 6);
    // Cancels as soon as the first row arrives.
    h.events.onEvents = [&] { h.target.stop = h.target.rows.size() == 1; };
    h.run();
    EXPECT_EQ(h.target.rows.size(), 1u);
    EXPECT_TRUE(h.target.done.empty());
    // The run stops without a done message, and the two pages still loading are aborted.
    EXPECT_EQ(h.documents.aborted, 2); // the pages still loading stopped at once
}

TEST(SyllableLookup, APrefetchedPageOfAWordThatMovedIsLoadedAgain)
{
    Harness h;
    h.target.words = {"a", "b", "c"};
    for (auto w : {"a", "b", "c"}) h.page(w, classic(w), 1);
    h.events.onEvents = [&] {
        // Erases "b" while the first page is still loading, which moves "c" to index 1.
        if (h.target.words.size() == 3 && h.target.rows.empty())
            h.target.words.erase(h.target.words.begin() + 1);
    };
    h.run();
    // The rows match the changed list, "a" then "c", even though pages were requested for the old
    // positions.
    EXPECT_EQ(h.target.rows, (std::vector<Row>{{"a", "1", true}, {"c", "1", true}}));
}

} // namespace
} // namespace kestrova
