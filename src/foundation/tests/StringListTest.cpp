/*
 * Covers a list of lines that is saved to and loaded from a file, and an array that keeps its
 * strings in order as they are inserted. In memory the text is UTF-8, while the file holds code
 * page 950 bytes, and the array orders by those bytes too. Loading replaces the old lines and
 * returns 1, or 0 when the file is missing.
 */
#include "foundation/MyStringList.h"
#include "foundation/SortedStringArray.h"

#include <gtest/gtest.h>

#include "TestFolder.h"

namespace {

TEST(MyStringList, SaveThenLoadGivesTheSameLines)
{
    CTestFolder folder;
    CMyStringList list;
    for (const char* line : {"first", "", "中文 行", "last"})
        list.AddTail(line);
    list.SaveToFile(folder / "lines.txt");
    // Each line ends in CR LF, the last one included, so the empty second line is a bare CR LF.
    // The three Chinese characters take two bytes each.
    EXPECT_EQ(ReadBytes(folder / "lines.txt"), "first\r\n\r\n\xA4\xA4\xA4\xE5 \xA6\xE6\r\nlast\r\n");

    CMyStringList loaded;
    loaded.AddTail("stale");
    ASSERT_EQ(loaded.LoadFromFile(folder / "lines.txt"), 1);
    ASSERT_EQ(loaded.GetCount(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(loaded.GetAt(i), list.GetAt(i));
}

TEST(MyStringList, LoadsLineFeedsAndALastLineWithoutEnd)
{
    CTestFolder folder;
    // Both line ends may be mixed in one file, and the CR must not stay on "b".
    WriteBytes(folder / "unix.txt", "a\nb\r\nc");
    CMyStringList list;
    ASSERT_EQ(list.LoadFromFile(folder / "unix.txt"), 1);
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetAt(2), "c");
}

TEST(MyStringList, MissingFileLeavesTheListEmpty)
{
    CTestFolder folder;
    CMyStringList list;
    list.AddTail("stale");
    // A failed load also empties the list, so the old lines cannot be recovered from it.
    EXPECT_EQ(list.LoadFromFile(folder / "none.txt"), 0);
    EXPECT_EQ(list.GetCount(), 0);
}

TEST(MyStringList, IndexOutsideTheListChangesNothing)
{
    CMyStringList list;
    list.AddTail("a");
    EXPECT_EQ(list.GetAt(1), "");
    EXPECT_EQ(list.GetAt(-1), "");
    EXPECT_FALSE(list.SetAt(1, "b"));
    EXPECT_TRUE(list.SetAt(0, "b"));
    EXPECT_EQ(list.GetAt(0), "b");
}

TEST(MyStringList, GetSqlText)
{
    CMyStringList list;
    // The text holds a backslash with r and one with n, four characters that become a real CR LF.
    // The quote is doubled for SQL and the outer blanks and tab go.
    list.AddTail("  it's a\\r\\nline \t");
    EXPECT_EQ(list.GetSqlText(0), "it''s a\r\nline");
}

TEST(SortedStringArray, InsertSortedFollowsTheOrder)
{
    // lastIndex is where the last insert landed. Of two equal strings the new one goes in front,
    // so the second "b" reports 0.
    struct Case { bool descending; std::vector<std::string> inserts; std::vector<std::string> order; int lastIndex; };
    const Case cases[] = {
        {false, {"b", "c"}, {"b", "c"}, 1},
        {true, {"b", "c"}, {"c", "b"}, 0},
        {false, {"d", "a", "c", "b", "e"}, {"a", "b", "c", "d", "e"}, 4},
        {true, {"d", "a", "c", "b", "e"}, {"e", "d", "c", "b", "a"}, 0},
        {false, {"b", "b"}, {"b", "b"}, 0},
        // 丈 (U+4E08, A456) sorts after 人 (U+4EBA, A448) in the stored code page, before it in UTF-8.
        {false, {"丈", "人", "a"}, {"a", "人", "丈"}, 0},
    };
    for (const auto& c : cases) {
        CSortedStringArray array(c.descending);
        int index = -1;
        for (const auto& text : c.inserts) index = array.InsertSorted(text);
        EXPECT_EQ(index, c.lastIndex);
        ASSERT_EQ(array.GetSize(), static_cast<int>(c.order.size()));
        for (int i = 0; i < array.GetSize(); ++i) EXPECT_EQ(array.GetAt(i), c.order[i]);
        // Compares the text found and not the index, because with duplicates either position is a
        // right answer.
        for (int i = 0; i < array.GetSize(); ++i) EXPECT_EQ(array.GetAt(array.FindSorted(c.order[i])), c.order[i]);
        EXPECT_EQ(array.FindSorted("zz"), -1);
    }
}

}  // namespace
