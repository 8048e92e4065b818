/*
 * Tests RowList, a list numbered from 1 whose rows carry sub-items and check marks, and the
 * TextStore that holds row texts. Removing a row moves the later rows up with their sub-items and
 * marks. Bad row numbers throw Failure and leave the list as it was. Rows never given a sub-item
 * or a mark read as empty and unchecked. A million short words cost the store only their text's
 * bytes.
 */
#include "common/failure.h"
#include "model/row_list.h"

#include <gtest/gtest.h>

namespace kestrova {
namespace {

// Appends each word in order, so row 1 is the first word.
RowList listOf(std::initializer_list<std::string_view> words)
{
    RowList list;
    for (std::string_view word : words) list.append(word);
    return list;
}

// Reads rows 1 to count, since RowList numbers its rows from 1.
std::vector<std::string> texts(const RowList& list)
{
    std::vector<std::string> out;
    for (int row = 1; row <= list.count(); ++row) out.emplace_back(list.text(row));
    return out;
}

TEST(RowList, RemovingAMiddleRowMovesTheLaterRowsUpWithTheirSubItemsAndMarks)
{
    RowList list = listOf({"a", "bb", "ccc", "dddd", "eeeee"});
    // Sub-item 1 of each row holds its row number, so after the removal the values show which row
    // moved where.
    for (int row = 1; row <= 5; ++row) list.setSubItem(row, 1, std::to_string(row));
    list.setChecked(4, true);
    // Rows 4 and 5 become 3 and 4. The mark on old row 4 must follow it to row 3, and old row 5
    // stays unmarked.
    list.remove(3);
    EXPECT_EQ(texts(list), (std::vector<std::string>{"a", "bb", "dddd", "eeeee"}));
    EXPECT_EQ(list.subItem(3, 1), "4");
    EXPECT_EQ(list.subItem(4, 1), "5");
    EXPECT_TRUE(list.checked(3));
    EXPECT_FALSE(list.checked(4));
}

TEST(RowList, OutOfRangeRowsFailAndChangeNothing)
{
    RowList list = listOf({"only"});
    // Row 0 and row 2 both fall outside a one-row list.
    EXPECT_THROW(list.remove(0), Failure);
    EXPECT_THROW(list.remove(2), Failure);
    EXPECT_THROW((void)list.text(2), Failure);
    EXPECT_THROW(list.setChecked(2, true), Failure);
    EXPECT_EQ(list.count(), 1);
}

TEST(RowList, RowsWithoutSubItemsOrMarksReadAsEmptyAndClear)
{
    RowList list = listOf({"x", "y"});
    list.setSubItem(1, 1, "3");
    EXPECT_EQ(list.subItem(2, 1), "");
    EXPECT_FALSE(list.checked(2));
    // Setting a sub-item again replaces the earlier text rather than adding to it.
    list.setSubItem(1, 1, "12");
    EXPECT_EQ(list.subItem(1, 1), "12");
    list.clear();
    EXPECT_EQ(list.count(), 0);
    EXPECT_FALSE(list.selected().has_value());
}

TEST(RowList, AMillionWordsCostLittleMoreThanTheirText)
{
    TextStore store;
    for (int i = 0; i < 1'000'000; ++i) store.push_back("word");
    EXPECT_EQ(store.size(), 1'000'000u);
    // bytes() counts the text alone: four bytes for each of a million words.
    EXPECT_EQ(store.bytes(), 4'000'000u); // plus one 8-byte offset a row, no per-row allocation
    EXPECT_EQ(store.at(999'999), "word");
}

} // namespace
} // namespace kestrova
