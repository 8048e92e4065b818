/*
 * Tests the text made from the results list. resultsTableText gives a header line and one line for
 * each checked row, clipboardText gives those rows without a header, and copyResultsToClipboard
 * puts that text on a clipboard. TextTable feeds fixed texts for the two columns through the
 * ListSource interface, so each test can set exactly the cells whose widths matter. Longer cases
 * are compared with golden files.
 */
#include "io/results_export.h"
#include "io/results_table.h"
#include "tests/support/scripted.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace kestrova {
namespace {

using namespace kestrova::testing;

// The results list's two columns as plain texts, so that any cell a table must align can be given.
class TextTable final : public ListSource {
public:
    struct Row {
        std::string text, count;
        bool checked;
    };
    int rowCount() const override { return static_cast<int>(rows.size()); }
    int headerCount() const override { return 2; }
    std::string_view headerText(int column) const override
    {
        return column == 0 ? "Results" : "Syllables Count";
    }
    int headerWidth(int) const override { return 1440; }
    std::string cellText(int row, int column) const override
    {
        const Row& at = rows[static_cast<std::size_t>(row)];
        return column == 0 ? at.text : at.count;
    }
    bool rowChecked(int row) const override { return rows[static_cast<std::size_t>(row)].checked; }
    std::vector<Row> rows;
};

TextTable results(std::initializer_list<TextTable::Row> rows)
{
    TextTable table;
    table.rows = rows;
    return table;
}

TEST(ResultsTable, EmptyListGivesTheHeaderLineOnly)
{
    EXPECT_EQ(resultsTableText(results({})), goldenFile("empty_results.txt"));
}

TEST(ResultsTable, UncheckedRowsAreLeftOutButStillWidenTheirColumn)
{
    // "dic·tion·ar·y·xx" is the widest cell, 15 characters, though 19 bytes.
    const TextTable list =
        results({{"ba·by", "2", true}, {"dic·tion·ar·yxx", "5", false}, {"syl·la·ble", "3", true}});
    // The unchecked middle row is not written, yet its cell still sets how far the first column is
    // padded.
    EXPECT_EQ(resultsTableText(list), goldenFile("checked_rows.txt"));
}

TEST(ResultsTable, ACellAsWideAsItsColumnGetsOnlyItsTab)
{
    const TextTable list = results({{"Results", "Syllables Count", true}});
    // Each cell, the last one included, is followed by a tab, and each line ends in CR LF.
    EXPECT_EQ(resultsTableText(list), "Results\tSyllables Count\t\r\nResults\tSyllables Count\t\r\n");
}

TEST(ClipboardText, PadsToTheWidestValueTrimsTrailingSpacesAndHasNoHeader)
{
    // Worked: the widest first value is "abcd", four characters, so "ab" gets two spaces before
    // its tab.
    EXPECT_EQ(clipboardText(results({{"ab", "1", true}, {"abcd", "10", true}})), "ab  \t1\r\nabcd\t10\r\n");
    // The unchecked "abcdef" still widens the column to six, so "ab" gets four spaces.
    EXPECT_EQ(clipboardText(results({{"ab", "1", true}, {"abcdef", "100", false}})), "ab    \t1\r\n");
    // An empty last value: the line ends with the tab after the first column.
    EXPECT_EQ(clipboardText(results({{"a  ", "", true}, {"abc", "", true}})), "a  \t\r\nabc\t\r\n");
    // Trailing spaces are trimmed only from the last column: "ab " keeps its space, while "1 "
    // loses it.
    EXPECT_EQ(clipboardText(results({{"ab ", "1 ", true}})), "ab \t1\r\n");
}

TEST(ClipboardCopy, EmptyListLeavesTheClipboardAndNoCheckedRowEmptiesIt)
{
    MemoryClipboard clipboard;
    CountingEventLoop events;
    copyResultsToClipboard(results({}), clipboard, events);
    // An empty list leaves the clipboard's earlier text in place and clears nothing.
    EXPECT_EQ(clipboard.text, "previous");
    EXPECT_EQ(clipboard.clears, 0);
    copyResultsToClipboard(results({{"ab", "1", false}}), clipboard, events);
    // A list with no checked row clears the clipboard once and leaves it empty.
    EXPECT_EQ(clipboard.clears, 1);
    EXPECT_EQ(clipboard.text, "");
}

TEST(ResultsTable, LongTablesYieldInBatchesNotPerCell)
{
    TextTable list = results({});
    list.rows.assign(100000, {"w", "1", true});
    CountingEventLoop events;
    (void)resultsTableText(list, &events);
    // Doing 100,000 rows in 50 to 200 event-loop passes means one pass for every 500 to 2,000
    // rows, far fewer than one for each of the 200,000 cells.
    EXPECT_GT(events.processed, 50);
    EXPECT_LT(events.processed, 200);
}

} // namespace
} // namespace kestrova
