#include "io/results_export.h"
#include "io/results_table.h"
#include "model/row_list.h"
#include "tests/support/scripted.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace kestrova {
namespace {

using namespace kestrova::testing;

RowList results(std::initializer_list<std::tuple<const char*, const char*, bool>> rows)
{
    RowList list;
    list.addColumn("Results");
    list.addColumn("Syllables Count");
    for (const auto& [text, count, checked] : rows) {
        const int row = list.append(text);
        list.setSubItem(row, 1, count);
        list.setChecked(row, checked);
    }
    return list;
}

TEST(ResultsTable, EmptyListGivesTheHeaderLineOnly)
{
    EXPECT_EQ(resultsTableText(results({})), goldenFile("empty_results.txt"));
}

TEST(ResultsTable, UncheckedRowsAreLeftOutButStillWidenTheirColumn)
{
    // "dic·tion·ar·y·xx" is the widest cell, 15 characters, though 19 bytes.
    const RowList list =
        results({{"ba·by", "2", true}, {"dic·tion·ar·yxx", "5", false}, {"syl·la·ble", "3", true}});
    EXPECT_EQ(resultsTableText(list), goldenFile("checked_rows.txt"));
}

TEST(ResultsTable, ACellAsWideAsItsColumnGetsOnlyItsTab)
{
    const RowList list = results({{"Results", "Syllables Count", true}});
    EXPECT_EQ(resultsTableText(list), "Results\tSyllables Count\t\r\nResults\tSyllables Count\t\r\n");
}

TEST(ClipboardText, PadsToTheWidestValueTrimsTrailingSpacesAndHasNoHeader)
{
    EXPECT_EQ(clipboardText(results({{"ab", "1", true}, {"abcd", "10", true}})), "ab  \t1\r\nabcd\t10\r\n");
    EXPECT_EQ(clipboardText(results({{"ab", "1", true}, {"abcdef", "100", false}})), "ab    \t1\r\n");
    // An empty last value: the line ends with the tab after the first column.
    EXPECT_EQ(clipboardText(results({{"a  ", "", true}, {"abc", "", true}})), "a  \t\r\nabc\t\r\n");
    EXPECT_EQ(clipboardText(results({{"ab ", "1 ", true}})), "ab \t1\r\n");
}

TEST(ClipboardCopy, EmptyListLeavesTheClipboardAndNoCheckedRowEmptiesIt)
{
    MemoryClipboard clipboard;
    CountingEventLoop events;
    CopyResultsToClipboard(results({}), clipboard, events);
    EXPECT_EQ(clipboard.text, "previous");
    EXPECT_EQ(clipboard.clears, 0);
    CopyResultsToClipboard(results({{"ab", "1", false}}), clipboard, events);
    EXPECT_EQ(clipboard.clears, 1);
    EXPECT_EQ(clipboard.text, "");
}

TEST(ResultsTable, LongTablesYieldInBatchesNotPerCell)
{
    RowList list = results({});
    for (int i = 0; i < 100000; ++i) {
        list.append("w");
        list.setSubItem(i + 1, 1, "1");
        list.setChecked(i + 1, true);
    }
    CountingEventLoop events;
    (void)resultsTableText(list, &events);
    EXPECT_GT(events.processed, 50);
    EXPECT_LT(events.processed, 200);
}

} // namespace
} // namespace kestrova
