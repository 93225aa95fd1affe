// Combined conditions: adding and deleting conditions by group, the texts of groups and sets,
// deep copies, a set made from a pattern, and the record's kind by version.
#include "screening/CombineCondition.h"

#include <gtest/gtest.h>

#include "BaseObject/StkBlock.h"
#include "ConditionFixtures.h"
#include "analysis/stats/Pattern.h"
#include "formulas/Indicator.h"

namespace {

// Returns a raw pointer from new. The tests pass it straight to AddCondition and do not delete it,
// which leaves the set as its owner.
CCondition* FinanceCondition(float above)
{
    auto* condition = new CCondition;
    condition->m_nKind = COND_FINANCE;
    condition->m_CondParam.m_fFirst = above;
    return condition;
}

}  // namespace

// AddCondition returns the new condition's position inside its group, or -1 for a null pointer. On
// the empty set index 0 opens the first group; with one group there, index 5 opens a second and
// index -1 a third, each returning 0. The condition added to group 0 in between lands at position
// 1.
TEST(CombineCondition, AnIndexPastTheGroupsAppendsOneGroup)
{
    CCombineCondition set;
    EXPECT_EQ(set.AddCondition(FinanceCondition(1), 0), 0);
    ASSERT_EQ(set.GetSize(), 1);
    EXPECT_EQ(set.AddCondition(FinanceCondition(2), 5), 0);
    EXPECT_EQ(set.GetSize(), 2) << "a second group, not a sixth";
    EXPECT_EQ(set.AddCondition(FinanceCondition(3), 0), 1);
    EXPECT_EQ(set.AddCondition(FinanceCondition(4), -1), 0);
    EXPECT_EQ(set.GetSize(), 3);
    EXPECT_EQ(set.AddCondition(nullptr, 0), -1);
    EXPECT_EQ(set.GetFirstGroupSize(), 2);

    // The condition's position comes first and its group second. (0, 9) fails because there is no
    // group 9, and (2, 0) because group 0 holds positions 0 and 1. Read the other way round, (2,
    // 0) would name the condition in the third group and succeed.
    EXPECT_EQ(set.DeleteCondition(0, 9), 0);
    EXPECT_EQ(set.DeleteCondition(2, 0), 0);
    EXPECT_EQ(set.DeleteCondition(0, 0), 1);
    ASSERT_EQ(set.GetFirstGroupSize(), 1);
    EXPECT_EQ(set.GetFirstCondition()->m_CondParam.m_fFirst, 3.0f);
}

// The title is the condition's own text while the set holds one group of one condition; the empty
// set, a group of two and a set of two groups give the set's name.
TEST(CombineCondition, DescriptionsNumberGroupsAndConditions)
{
    const auto macd = MakeFormula<CIndicator>("MACD", {"DIF", "DEA"}, {12, 26, 9});
    CPattern pattern;
    pattern.m_strName = "頭肩底";

    CCombineCondition set;
    set.m_strName = "強勢";
    EXPECT_EQ(set.GetTitle(), "強勢");
    auto* indicator = new CCondition;
    indicator->SetFormula(macd.get(), 8);
    indicator->m_CondParam.m_nLine = 1;
    indicator->m_CondParam.m_fFirst = 0.5f;
    set.AddCondition(indicator, 0);
    EXPECT_EQ(set.GetTitle(), "(日線)技術指標:MACD(12,26,9)指標線DEA大於0.5");
    set.AddCondition(FinanceCondition(1000), 0);
    EXPECT_EQ(set.GetTitle(), "強勢") << "one group of two";
    auto* match = new CCondition;
    match->SetPattern(&pattern);
    set.AddCondition(match, 1);
    EXPECT_EQ(set.GetTitle(), "強勢") << "two groups";
    // An end of 3 brings the window phrase 0-3 into the first heading; the second group has both
    // ends at 0 and shows none. A zero m_bMatchAll switches the heading from all conditions to one
    // of them.
    set.GetGroup(0)->m_nWindowTo = 3;
    set.GetGroup(1)->m_bMatchAll = 0;
    EXPECT_EQ(set.GetDescription(), "1.向前0-3週期之間 下列條件同時成立\r\n"
                                    "  1.1 (日線)技術指標:MACD(12,26,9)指標線DEA大於0.5\r\n"
                                    "  1.2 財務數據:流通股數(張)大於1000\r\n"
                                    "\r\n"
                                    "2.下列條件之一成立\r\n"
                                    "  2.1 模式匹配:頭肩底, 匹配度:80%\r\n"
                                    "\r\n");
    CConditionGroup group;
    group.m_nWindowFrom = 2;
    EXPECT_EQ(group.GetDescription(), "向前2-0週期之間 下列條件同時成立");
}

TEST(CombineCondition, CopiesAreDeep)
{
    CCombineCondition set;
    set.m_strName = "強勢";
    set.m_bMatchAll = 0;
    set.m_nKind = COND_EXPLORATION;
    set.m_nScope = 3;
    set.m_nReserved = 7;
    set.m_tCreated = 1234;
    CStkBlock block("自選股", 0);
    set.m_blocks.push_back(&block);
    set.AddCondition(FinanceCondition(1), 0);
    set.GetFirstGroup()->m_nWindowFrom = 1;
    set.GetFirstGroup()->m_nWindowTo = 4;
    set.GetFirstGroup()->m_strName = "g";

    CCombineCondition copy(set);
    copy.GetFirstCondition()->m_CondParam.m_fFirst = 9;
    copy.AddCondition(FinanceCondition(2), 1);
    EXPECT_EQ(set.GetFirstCondition()->m_CondParam.m_fFirst, 1.0f);
    EXPECT_EQ(set.GetSize(), 1);
    EXPECT_EQ(copy.m_strName, "強勢");
    EXPECT_EQ(copy.m_bMatchAll, 0);
    EXPECT_EQ(copy.m_nKind, COND_EXPLORATION);
    EXPECT_EQ(copy.m_nScope, 3);
    EXPECT_EQ(copy.m_nReserved, 7);
    EXPECT_EQ(copy.m_tCreated, 1234);
    // The list of blocks is copied by pointer: both sets refer to the same block objects, while
    // groups and conditions are duplicated.
    EXPECT_EQ(copy.m_blocks, set.m_blocks);
    EXPECT_EQ(copy.GetFirstGroup()->m_nWindowTo, 4);
    EXPECT_EQ(copy.GetFirstGroup()->m_strName, "g");

    copy = set;
    EXPECT_EQ(copy.GetSize(), 1);
    EXPECT_EQ(copy.GetFirstCondition()->m_CondParam.m_fFirst, 1.0f);
    // Assigning a set to itself must not empty it, as clearing the target before reading the
    // source would.
    copy = copy;
    EXPECT_EQ(copy.GetFirstGroupSize(), 1);
}

TEST(CombineCondition, APatternBecomesItsOneCondition)
{
    CPattern pattern;
    pattern.m_strName = "W底";
    CCombineCondition set;
    // Index 3 on an empty set opens the first group; SetPattern then drops this finance condition
    // and leaves the pattern's alone.
    set.AddCondition(FinanceCondition(1), 3);
    set.SetPattern(&pattern);
    ASSERT_EQ(set.GetSize(), 1);
    ASSERT_EQ(set.GetFirstGroupSize(), 1);
    EXPECT_EQ(set.m_nKind, COND_PATTERN);
    EXPECT_EQ(set.GetFirstCondition()->m_pPattern, &pattern);
    EXPECT_EQ(set.GetFirstCondition()->m_nParamCount, CPattern::kValueCount);
    EXPECT_EQ(set.GetFirstCondition()->m_fParams[0], CPattern::kDefaultMatchDegree);
}

TEST(CombineCondition, OnlyRecordsAfterTheFirstVersionKeepTheirKind)
{
    const auto record = [](int version) {
        Bytes bytes;
        bytes.I32(0x100).I32(1).I32(0).I32(version).Str("S");
        if (version > 0x100)
            bytes.I32(COND_TRADESYSTEM);
        return bytes.I32(1).I32(0).m_b;
    };
    CCombineCondition older;
    // Starts from another kind, so that COND_COMBINED afterwards is the load's doing and not a
    // value left from construction.
    older.m_nKind = COND_FINANCE;
    ASSERT_TRUE(LoadBytes(record(0x100), older));
    EXPECT_EQ(older.m_nKind, COND_COMBINED);
    CCombineCondition newer;
    ASSERT_TRUE(LoadBytes(record(0x101), newer));
    EXPECT_EQ(newer.m_nKind, COND_TRADESYSTEM);
    EXPECT_EQ(newer.m_strName, "S");
}
