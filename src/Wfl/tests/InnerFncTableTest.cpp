/*
 * Pins the contents of the built-in function table and of the index that finds its rows by id. The
 * first tests walk the table itself, counting rows and categories and checking ids, texts and
 * order. The last two go through g_InnerFncInfo and check that its answers point back into the
 * same table. Adding or moving a row therefore means updating the counts here.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>

#include "Wfl/InnerFncInfo.h"

namespace {

TEST(InnerFncTable, RowCounts)
{
    int callable = 0, named = 0, closing = 0;
    std::set<int> categories;
    for (const tagINNER_FNC& row : g_InnerFncTable) {
        if (!row.pszName) {
            ++closing;
            EXPECT_EQ(row.nId, kFncNotCallable);
            continue;
        }
        categories.insert(row.nCategory);
        (IsCallableFnc(row) ? callable : named)++;
    }
    // The three kinds add up to the whole: 322 + 41 + 1 = 364.
    EXPECT_EQ(kInnerFncRows, 364);
    EXPECT_EQ(callable, 322);
    EXPECT_EQ(named, 41);
    EXPECT_EQ(closing, 1);
    EXPECT_EQ(g_InnerFncTable[kInnerFncRows - 1].pszName, nullptr) << "the closing row ends the table";
    EXPECT_EQ(categories.size(), 23u);
    EXPECT_EQ(*categories.begin(), 1);
    EXPECT_EQ(*categories.rbegin(), 23);
}

TEST(InnerFncTable, CategorySizes)
{
    // The sizes sum to 363, every row but the closing one, so a row moved between categories shows
    // up even when the total stays the same.
    const std::map<int, int> expected = {{1, 36}, {2, 2},  {3, 2},  {4, 27}, {5, 29},  {6, 27},
                                         {7, 15}, {8, 23}, {9, 8},  {10, 10}, {11, 19}, {12, 11},
                                         {13, 27}, {14, 7}, {15, 11}, {16, 18}, {17, 3},  {18, 13},
                                         {19, 1}, {20, 30}, {21, 22}, {22, 4},  {23, 18}};
    std::map<int, int> counted;
    for (const tagINNER_FNC& row : g_InnerFncTable)
        if (row.pszName)
            ++counted[row.nCategory];
    EXPECT_EQ(counted, expected);
    EXPECT_STREQ(g_FncCategoryNames[0], "所有函數");
    EXPECT_STREQ(g_FncCategoryNames[21], "控制語句");
    EXPECT_STREQ(g_FncCategoryNames[24], "專業財務");
}

TEST(InnerFncTable, CallableIdsAreUniqueAndRowsComplete)
{
    std::set<int> ids;
    for (const tagINNER_FNC& row : g_InnerFncTable) {
        if (!row.pszName)
            continue;
        EXPECT_TRUE(row.pszTitle && *row.pszTitle) << row.pszName;
        EXPECT_TRUE(row.pszHelp && *row.pszHelp) << row.pszName;
        EXPECT_GE(row.nArgCount, 0);
        EXPECT_LE(row.nArgCount, 7);
        if (IsCallableFnc(row)) {
            // Only callable rows need an id of their own, as the id is what a lookup starts from.
            EXPECT_TRUE(ids.insert(row.nId).second) << "duplicate id " << row.nId;
        }
    }
}

TEST(InnerFncTable, FunctionIfComesBeforeStatementIf)
{
    int functionIf = -1, statementIf = -1;
    // Two rows share the word IF and are told apart by id: 29 is the function. A search by name
    // from the top meets that one first.
    for (int i = 0; g_InnerFncTable[i].pszName; ++i)
        if (std::strcmp(g_InnerFncTable[i].pszName, "IF") == 0)
            (g_InnerFncTable[i].nId == 29 ? functionIf : statementIf) = i;
    ASSERT_GE(functionIf, 0);
    ASSERT_GE(statementIf, 0);
    EXPECT_LT(functionIf, statementIf);
}

TEST(InnerFncInfo, FindByIdAndAccessors)
{
    const tagINNER_FNC* close = g_InnerFncInfo.FindById(5);
    ASSERT_NE(close, nullptr);
    EXPECT_STREQ(close->pszName, "CLOSE");
    EXPECT_STREQ(close->pszAlias, "C");
    EXPECT_STREQ(close->pszTitle, "收盤價");
    // An id that no row answers to gives null, an empty name and group 0.
    EXPECT_EQ(g_InnerFncInfo.FindById(1), nullptr);
    EXPECT_EQ(g_InnerFncInfo.GetName(1), "");
    EXPECT_EQ(g_InnerFncInfo.GetGroup(1), 0);
    EXPECT_EQ(g_InnerFncInfo.GetName(23), "MA");
    EXPECT_EQ(g_InnerFncInfo.GetGroup(23), 2);
    EXPECT_EQ(g_InnerFncInfo.GetGroup(45106), 7) << "OPTION";
    EXPECT_EQ(g_InnerFncInfo.GetName(57643), "TDVOL") << "the largest id";

    for (const tagINNER_FNC& row : g_InnerFncTable)
        if (row.pszName && IsCallableFnc(row)) {
            // Compares addresses, so the index must return the table's own row and not a copy or
            // another row with the same id.
            EXPECT_EQ(g_InnerFncInfo.FindById(row.nId), &row) << row.pszName;
        }
}

TEST(InnerFncInfo, IndexIsSortedById)
{
    const tagINNER_FNC* const* rows = g_InnerFncInfo.GetSorted();
    // The index also holds the rows that cannot be called, which may share an id, so neighbours
    // may be equal.
    ASSERT_EQ(g_InnerFncInfo.GetCount(), kInnerFncRows);
    for (int i = 1; i < g_InnerFncInfo.GetCount(); ++i)
        EXPECT_LE(rows[i - 1]->nId, rows[i]->nId);
}

} // namespace
