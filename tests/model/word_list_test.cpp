/*
 * Tests the ListSource views of WordList, numbered from 0, and of ResultList, whose rows carry a
 * result value and a check mark; texts reads column 0 of each row. Bad row numbers throw Failure
 * and leave the list unchanged. Removing a result row moves the later rows up with their marks. A
 * result row shows its word only when it was added with the option ticked.
 */
#include "common/failure.h"
#include "model/result_list.h"
#include "model/word_list.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

namespace kestrova {
namespace {

std::vector<std::string> texts(const ListSource& list)
{
    std::vector<std::string> out;
    for (int row = 0; row < list.rowCount(); ++row) out.push_back(list.cellText(row, 0));
    return out;
}

TEST(WordList, OutOfRangeRowsFailAndChangeNothing)
{
    WordList list;
    list.append("only");
    EXPECT_THROW(list.remove(-1), Failure);
    EXPECT_THROW(list.remove(1), Failure);
    EXPECT_THROW((void)list.text(1), Failure);
    EXPECT_EQ(texts(list), std::vector<std::string>{"only"});
}

TEST(ResultList, RemovingAMiddleRowMovesTheLaterRowsUpWithTheirValuesAndMarks)
{
    ResultList list;
    for (int i = 0; i < 5; ++i)
        list.append(testing::foundRow("w" + std::to_string(i), "s" + std::to_string(i), i));
    // Rows start checked, since the old row 4 is never set and reads checked afterwards. Old row 3
    // is the only one unchecked.
    list.setChecked(3, false);
    list.remove(2);
    EXPECT_EQ(texts(list), (std::vector<std::string>{"s0", "s1", "s3", "s4"}));
    EXPECT_EQ(list.cellText(2, 1), "3");
    EXPECT_FALSE(list.checked(2));
    EXPECT_TRUE(list.checked(3));
    // After the removal only rows 0 to 3 exist.
    EXPECT_THROW(list.setChecked(4, true), Failure);
}

TEST(ResultList, ARowShowsItsTrimmedWordOnlyWhenTheOptionWasTickedAsItWasAdded)
{
    ResultList list;
    list.append(testing::foundRow("  baby ", "ba·by", 2, true));
    list.append(testing::foundRow("baby", "ba·by", 2, false));
    // The shown word is trimmed and joined to the split with " - ".
    EXPECT_EQ(texts(list), (std::vector<std::string>{"baby - ba·by", "ba·by"}));
    EXPECT_EQ(list.row(0).word, "  baby "); // the value keeps the word as it stood
}

} // namespace
} // namespace kestrova
