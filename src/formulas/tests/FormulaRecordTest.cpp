#include "formulas/Formula.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "FormulaTestSupport.h"
#include "formulas/EncryptXOR.h"
#include "formulas/Indicator.h"
#include "formulas/TradeSystem.h"

using namespace fmltest;

namespace {

template <class T>
std::unique_ptr<T> ReadBack(const std::vector<BYTE>& bytes)
{
    auto f = std::make_unique<T>();
    Load(bytes, [&](CArchive& ar) { f->Serialize(ar); });
    return f;
}

}  // namespace

TEST(FormulaRecord, IndicatorWithPasswordRoundTripsByteForByte)
{
    CIndicator f;
    FillFormula(f, "MYMA");
    f.m_nPasswordHash = CEncryptXOR::HashString("secret");
    f.m_bOverlay = 1;
    f.m_bMainChart = 1;
    f.m_aAxisLines = {20.0f, 80.0f};
    f.m_bHasCondParam = 1;
    f.m_pCondParam = std::make_unique<CConditionParam>();
    f.m_pCondParam->m_nCompare = 4;
    f.m_pCondParam->m_fFirst = 50.0f;

    const std::vector<BYTE> first = StoreFormula(f);
    auto back = ReadBack<CIndicator>(first);
    EXPECT_EQ(StoreFormula(*back), first);

    EXPECT_EQ(back->m_strName, "MYMA");
    EXPECT_EQ(back->m_strSource, f.m_strSource);
    EXPECT_EQ(back->m_strDescription, "說明文字");
    EXPECT_EQ(back->m_nPasswordHash, f.m_nPasswordHash);
    EXPECT_EQ(back->m_pCode, f.m_pCode);
    EXPECT_EQ(back->GetLiteral(0), "字串");
    EXPECT_EQ(back->GetLiteral(1), "two");
    EXPECT_EQ(back->GetLiteral(2), "");
    EXPECT_EQ(back->GetVarName(0), "A");
    EXPECT_EQ(back->GetScriptText(0), "x=1");
    ASSERT_EQ(back->m_aResults.size(), 1u);
    EXPECT_EQ(back->m_aResults[0]->m_nLineAttr, -3);
    EXPECT_EQ(back->m_aResults[0]->m_nDrawFlag, 1);
    EXPECT_EQ(back->m_aAxisLines, f.m_aAxisLines);
    ASSERT_NE(back->m_pCondParam, nullptr);
    EXPECT_EQ(back->m_pCondParam->m_nCompare, 4);

    // The source is stored scrambled: its plain bytes do not occur in the record.
    const std::string plain = "OUT:A*2";
    EXPECT_EQ(std::search(first.begin(), first.end(), plain.begin(), plain.end()), first.end());
}

TEST(FormulaRecord, TradeSystemRoundTripsByteForByte)
{
    CTradeSystem f;
    FillFormula(f, "TS1");
    f.m_nPriceRule[2] = 3;
    f.m_crSignal[1] = 0x123456;
    f.m_StopSet.m_bStopLoss = 1;
    f.m_StopSet.m_fStopLoss = 0.05f;
    f.m_StopSet.m_nSidewaysBars = 33;

    const std::vector<BYTE> first = StoreFormula(f);
    auto back = ReadBack<CTradeSystem>(first);
    EXPECT_EQ(StoreFormula(*back), first);
    EXPECT_EQ(back->m_nPriceRule[2], 3);
    EXPECT_EQ(back->m_crSignal[1], 0x123456u);
    EXPECT_EQ(back->m_StopSet.m_fStopLoss, 0.05f);
    EXPECT_EQ(back->m_StopSet.m_nSidewaysBars, 33);
    // The kind record follows the base record: version, four rule/colour pairs, the stop set.
    CFormula base;
    FillFormula(base, "TS1");
    const std::vector<BYTE> baseBytes = StoreFormula(base);
    ASSERT_EQ(first.size(), baseBytes.size() + 4 + 32 + 52);
    EXPECT_TRUE(std::equal(baseBytes.begin(), baseBytes.end(), first.begin()));
}
