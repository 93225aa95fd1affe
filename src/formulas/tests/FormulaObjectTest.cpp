/*
 * Checks the formula object in memory: the names derived from it, the number of parameter
 * combinations, the separated text lists with the instruction code, and copying. Each test builds
 * its own objects on the stack and shares no state with the others. SampleCode supplies the
 * instructions and FillFormula a fully populated source, so the copy tests depend on the values
 * that helper sets.
 */
#include "formulas/Formula.h"

#include <gtest/gtest.h>

#include "FormulaTestSupport.h"
#include "formulas/FormulaLibrary.h"
#include "formulas/Indicator.h"
#include "formulas/TradeSystem.h"

using namespace fmltest;

TEST(FormulaObject, NamesAndKeys)
{
    CTradeSystem t;
    t.m_strName = "ABC";
    // The key is a prefix for the kind plus the name in its own case; only the shortcut is turned
    // to upper case. The display name falls back to the name while the description is empty.
    EXPECT_EQ(t.GetKey(), "TRAD_ABC");
    EXPECT_EQ(t.GetDisplayName(), "ABC");
    t.m_strDescription = "交易";
    EXPECT_EQ(t.GetDisplayName(), "交易");
    CIndicator i;
    i.m_strName = "ma2x";
    EXPECT_EQ(i.GetKey(), "INDI_ma2x");
    i.MakeShortcut();
    EXPECT_EQ(i.m_strShortcut, "MA2X");
}

TEST(FormulaObject, ParamComboCount)
{
    CFormula f;
    // Without parameters the product is empty, so the count is 1 and not 0.
    EXPECT_EQ(f.GetParamComboCount(), 1);
    f.m_nParamCount = 2;
    f.m_aParam[0] = {5, 1, 10, 1};     // 10 values
    f.m_aParam[1] = {5, 0, 1, 0.3f};   // 3.33 + 1 -> 5
    // The values are default, minimum, maximum and step: (10 - 1) / 1 + 1 = 10, times 5 for the
    // second parameter. A partial step counts as a whole one.
    EXPECT_EQ(f.GetParamComboCount(), 50);
    // 100000 / 0.001 + 1 is about 100 million and exceeds the cap even before the factor of 10.
    // Counts that make no sense get the same cap.
    f.m_aParam[1] = {5, 0, 100000, 0.001f};
    EXPECT_EQ(f.GetParamComboCount(), 99999999);
    f.m_aParam[1] = {5, 10, 0, 1};     // a negative count
    EXPECT_EQ(f.GetParamComboCount(), 99999999);
    f.m_aParam[1] = {5, 0, 1, 0};      // no step
    EXPECT_EQ(f.GetParamComboCount(), 99999999);
}

TEST(FormulaObject, TextListsAndCode)
{
    CFormula f;
    // The literals are split because a hex escape takes every hex digit after it, and A and B are
    // hex digits. The leading separator does not produce an empty first entry.
    f.m_strVarNames = "\xFF" "A\xFF" "B\xFF";
    EXPECT_EQ(f.GetVarName(0), "A");
    EXPECT_EQ(f.GetVarName(1), "B");
    EXPECT_EQ(f.GetVarName(2), "");
    EXPECT_EQ(f.GetLiteral(0), "");
    f.m_strLiterals = "x\xFF\xFFz";  // an empty entry, and a last one without separator
    // The list was already read once while empty. After a direct assignment to the string, the
    // cached split has to be dropped.
    f.ClearListCaches();
    EXPECT_EQ(f.GetLiteralCount(), 3);
    EXPECT_EQ(f.GetLiteral(1), "");
    EXPECT_EQ(f.GetLiteral(2), "z");

    const std::vector<tagFNC_INSTR> code = SampleCode();
    EXPECT_GT(f.SetCode(code.data(), static_cast<int>(code.size())), 0);
    std::vector<tagFNC_INSTR> back(code.size());
    ASSERT_EQ(f.GetCode(back.data(), static_cast<int>(back.size())), static_cast<int>(code.size()));
    EXPECT_EQ(std::memcmp(back.data(), code.data(), code.size() * sizeof(tagFNC_INSTR)), 0);
    EXPECT_EQ(f.GetCode(back.data(), 3), 0);  // does not fit
    // A count of zero returns 0 like a refusal, but it also removes the code held so far.
    EXPECT_EQ(f.SetCode(code.data(), 0), 0);
    EXPECT_FALSE(f.HasCode());
    // The refusal must rest on the count alone, since the buffer holds far fewer instructions and
    // copying would run past its end.
    EXPECT_EQ(f.SetCode(code.data(), 85001), 0);  // more than a record restores
}

TEST(FormulaObject, CopyAndClone)
{
    CIndicator src;
    FillFormula(src, "SRC");
    src.m_bOverlay = 1;
    src.m_aAxisLines = {1, 2};
    src.m_pCondParam = std::make_unique<CConditionParam>();
    src.m_pCondParam->m_nLine = 3;
    src.m_bHot = 1;
    src.m_bModified = 1;
    src.m_nMenuId = 7;
    src.m_bPersistent = 0;

    // The clone is a new object that the caller must delete. Its result items and condition record
    // are copies of their own, so changing one formula leaves the other alone.
    std::unique_ptr<CFormula> clone(CloneFormula(&src));
    auto* copy = dynamic_cast<CIndicator*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->m_strSource, src.m_strSource);
    EXPECT_EQ(copy->m_pCode, src.m_pCode);
    EXPECT_EQ(copy->m_aResults.size(), 1u);
    EXPECT_NE(copy->m_aResults[0].get(), src.m_aResults[0].get());
    EXPECT_EQ(copy->m_aRefs[0]->strSecond, "DIF");
    EXPECT_EQ(copy->m_aAxisLines, src.m_aAxisLines);
    ASSERT_NE(copy->m_pCondParam, nullptr);
    EXPECT_NE(copy->m_pCondParam.get(), src.m_pCondParam.get());
    EXPECT_EQ(copy->m_pCondParam->m_nLine, 3);
    EXPECT_EQ(copy->m_bHot, 1);          // the clone takes the hot flag ...
    EXPECT_EQ(copy->m_bModified, 0);     // ... but not these
    EXPECT_EQ(copy->m_nMenuId, -1);
    EXPECT_EQ(copy->m_bPersistent, 0);
    EXPECT_EQ(copy->m_abReserved[0], 0);
    EXPECT_EQ(copy->GetLiteral(1), "two");

    // Another kind takes only the base part.
    CTradeSystem t;
    // The kind stays that of the target, and the price rule keeps the value it had before the
    // copy.
    t.CopyFrom(src);
    EXPECT_EQ(t.m_strName, "SRC");
    EXPECT_EQ(t.m_nType, FML_TRADESYSTEM);
    EXPECT_EQ(t.m_nPriceRule[0], 5);

    CFormula none;
    // A type with no class behind it yields null, so callers have to check the result.
    none.m_nType = 9;
    EXPECT_EQ(CloneFormula(&none), nullptr);
}
