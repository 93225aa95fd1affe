// The condition record by kind: what each writes, what reads back, the older version without
// counts, stored counts above 16, its texts (descriptions with the comparison's words, short
// names) and how a loaded condition finds its object again.
#include "screening/Condition.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ConditionFixtures.h"
#include "analysis/stats/Pattern.h"
#include "formulas/CandlesForm.h"
#include "formulas/Exploration.h"
#include "formulas/Indicator.h"
#include "formulas/TradeSystem.h"
#include "screening/CombineCondition.h"
#include "screening/ConditionLookups.h"

namespace {

// An expectation, not an assertion, since gtest's fatal ASSERT macros work only in functions
// returning void. The condition comes back with its name and values, but its object pointers are
// not bound yet.
CCondition Load(std::vector<BYTE> bytes)
{
    CCondition c;
    EXPECT_TRUE(LoadBytes(std::move(bytes), c));
    return c;
}

// One formula of each kind, and a pattern.
struct CFormulaSet {
    // The empty third name makes the description fall back to the line's number.
    std::unique_ptr<CIndicator> macd = MakeFormula<CIndicator>("MACD", {"DIF", "DEA", ""}, {12, 26, 9});
    std::unique_ptr<CExploration> breakout = MakeFormula<CExploration>("突破", {""}, {20});
    // The first two lines bear signal names and MA does not; the description has words for signals
    // and none for MA.
    std::unique_ptr<CTradeSystem> trading = MakeFormula<CTradeSystem>("均線", {"ENTERLONG", "EXITLONG", "MA"}, {});
    std::unique_ptr<CCandlesForm> candles = MakeFormula<CCandlesForm>("紅K", {""}, {});
    CPattern pattern;

    CFormulaSet()
    {
        breakout->m_strDescription = "創新高";
        pattern.m_strName = "頭肩底";
        // The first value is the match degree, shown as 匹配度:80% in the description.
        pattern.m_fValues[0] = 80;
    }
};

}  // namespace

// Each case builds a condition, compares its bytes, reads them back and stores again. An empty
// condition ends after its kind, with no comparison. A formula kind without its formula writes an
// empty name and neither count nor values, whatever m_strText and m_nParamCount say. A combined
// one writes its count of 3 but no values after it.
TEST(Condition, EachKindStoresItsFieldsAndReadsThemBack)
{
    CIndicator macd;
    macd.m_strName = "MACD";
    macd.m_nParamCount = 2;
    macd.m_aParam[0].fDefault = 12;
    macd.m_aParam[1].fDefault = 26;

    struct {
        const char* name;
        // Plain function pointers, so the lambdas may not capture; the formula comes in as an
        // argument.
        void (*set)(CCondition&, CFormula*);
        std::vector<BYTE> bytes;
    } const cases[] = {
        {"empty", [](CCondition&, CFormula*) {}, Bytes().I32(0x101).I32(8).I32(-1).m_b},
        {"formula", [](CCondition& c, CFormula* f) { c.SetFormula(f, 9); },
         Bytes().I32(0x101).I32(9).I32(0).Str("MACD").I32(2).F32(12).F32(26).Comparison().m_b},
        {"formula gone", [](CCondition& c, CFormula*) { c.m_nKind = 0; c.m_strText = "MACD"; c.m_nParamCount = 2; },
         Bytes().I32(0x101).I32(8).I32(0).Str("").Comparison().m_b},
        {"combined", [](CCondition& c, CFormula*) { c.m_nKind = COND_COMBINED; c.m_strText = "C1"; c.m_nParamCount = 3; },
         Bytes().I32(0x101).I32(8).I32(4).Str("C1").I32(3).Comparison().m_b},
        {"finance", [](CCondition& c, CFormula*) { c.m_nKind = COND_FINANCE; },
         Bytes().I32(0x101).I32(8).I32(5).Str("").I32(0).Comparison().m_b},
        {"pattern", [](CCondition& c, CFormula*) {
             c.m_nKind = COND_PATTERN;
             c.m_strText = "P";
             const float v[] = {80, 1, 2};
             c.SetParams(3, v);
         },
         Bytes().I32(0x101).I32(8).I32(6).Str("P").I32(3).F32(80).F32(1).F32(2).Comparison().m_b},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CCondition condition;
        c.set(condition, &macd);
        condition.m_CondParam.m_nLine = condition.m_nKind < 0 ? 0 : 1;
        EXPECT_EQ(StoreBytes(condition), c.bytes);
        CCondition back = Load(c.bytes);
        EXPECT_EQ(back.m_nKind, condition.m_nKind);
        EXPECT_EQ(back.m_nPeriod, condition.m_nPeriod);
        EXPECT_EQ(back.m_pFormula, nullptr);  // the record's owner binds it
        // Without the pointer a formula condition would store an empty name, as in the "formula
        // gone" case.
        back.m_pFormula = condition.m_pFormula;
        EXPECT_EQ(StoreBytes(back), c.bytes);
    }
}

TEST(Condition, OlderRecordsAndLongValueLists)
{
    // Version 0x100 keeps no count for the kinds after the formulas.
    const CCondition older = Load(Bytes().I32(0x100).I32(8).I32(4).Str("C1").Comparison().m_b);
    // Here the comparison follows the name at once. A reader expecting a count would take the
    // comparison's version 0x100 for it, and m_nLine would not come out as 1.
    EXPECT_EQ(older.m_strText, "C1");
    EXPECT_EQ(older.m_CondParam.m_nLine, 1);

    Bytes twenty;
    twenty.I32(0x101).I32(8).I32(0).Str("MA").I32(20);
    for (int i = 0; i < 20; ++i)
        twenty.F32(static_cast<float>(i));
    twenty.Comparison();
    const CCondition read = Load(twenty.m_b);
    // Of 20 stored values the condition keeps 16, at indexes 0 to 15. The other four still have to
    // be read and thrown away, or the comparison would start in the middle of them and m_nLine
    // would be wrong.
    EXPECT_EQ(read.m_nParamCount, 16);
    EXPECT_EQ(read.m_fParams[15], 15.0f);
    EXPECT_EQ(read.m_CondParam.m_nLine, 1);  // the stream stayed aligned
}

TEST(Condition, TheLineNameFallsBackToTheFormulaName)
{
    CIndicator kd;
    kd.m_strName = "KD";
    for (const char* name : {"K", ""}) {
        kd.m_aResults.push_back(std::make_unique<CFormulaResultItem>());
        kd.m_aResults.back()->m_strName = name;
    }
    CCondition c;
    EXPECT_EQ(c.GetLineName(true), "");
    c.SetFormula(&kd, 8);
    for (const auto& [line, named, orFormula] :
         {std::tuple{0, "K", "K"}, std::tuple{1, "", "KD"}, std::tuple{2, "", "KD"}, std::tuple{-1, "", "KD"}}) {
        c.m_CondParam.m_nLine = line;
        EXPECT_EQ(c.GetLineName(false), named);
        EXPECT_EQ(c.GetLineName(true), orFormula);
    }
}

TEST(Condition, DescriptionsNameWhatIsTestedAndHowItIsCompared)
{
    CFormulaSet set;
    // On MACD (lines DIF, DEA and one without a name): line, code, operands.
    const struct {
        int line, compare, firstIsLine;
        float first;
        int secondIsLine;
        float second;
        const char* tail;
    } comparisons[] = {
        {1, 0, 0, 0.5f, 0, 0, "指標線DEA大於0.5"},
        {2, 1, 0, 0, 0, 0, "第3條指標線小於0"},
        {5, 2, 0, 1.25f, 0, 0, "第6條指標線等於1.25"},  // a line beyond the formula's
        {0, 3, 0, 1, 0, 2, "指標線DIF介於1與2之間"},
        {0, 3, 1, 1, 0, 3, "指標線DIF介於指標線DEA與3之間"},
        {1, 4, 1, 0, 0, 0, "指標線DEA上穿指標線DIF"},
        {0, 5, 1, 7, 0, 0, "指標線DIF下破第8條指標線"},  // an operand line outside the list
        {0, 6, 0, 3, 1, 1, "指標線DIF維持3週期後上穿指標線DEA"},
        {1, 7, 0, 2, 0, 0.5f, "指標線DEA保持2週期後下破0.5"},
        {1, -1, 0, 2, 0, 0, "指標線DEA"},
        {1, 8, 0, 2, 0, 0, "指標線DEA"},
    };
    for (const auto& c : comparisons) {
        CCondition condition;
        condition.SetFormula(set.macd.get(), 8);
        // Clears whatever comparison the condition has by now, so that the text depends on the row
        // alone.
        condition.m_CondParam = {};
        condition.m_CondParam.m_nLine = c.line;
        condition.m_CondParam.m_nCompare = c.compare;
        condition.m_CondParam.m_bFirstIsLine = c.firstIsLine;
        condition.m_CondParam.m_fFirst = c.first;
        condition.m_CondParam.m_bSecondIsLine = c.secondIsLine;
        condition.m_CondParam.m_fSecond = c.second;
        EXPECT_EQ(condition.GetDescription(1, 1), std::string("(日線)技術指標:MACD(12,26,9)") + c.tail)
            << "code " << c.compare;
    }

    // Every kind, and the two flags.
    const struct {
        const char* name;
        // std::function, since most of these setters capture the local set by reference; it has to
        // outlive the conditions, which keep plain pointers to its formulas.
        std::function<void(CCondition&)> set;
        // withCompare 0 drops the operator and operand but keeps the line's name. withTitle adds
        // the formula's description in brackets, 創新高 for 突破. A trade system with code -1 names a
        // signal by m_nLine counted from 1: 0 reads as any signal, 2 as the words for EXITLONG,
        // and 3 and 9 add nothing.
        int withCompare, withTitle;
        const char* text;
    } kinds[] = {
        {"indicator without its comparison", [&](CCondition& c) { c.SetFormula(set.macd.get(), 8); c.m_CondParam.m_nLine = 1; },
         0, 1, "(日線)技術指標:MACD(12,26,9)指標線DEA"},
        {"another period", [&](CCondition& c) { c.SetFormula(set.macd.get(), 5); }, 1, 1,
         "(15分鐘)技術指標:MACD(12,26,9)指標線DIF大於0"},
        {"screening with its title", [&](CCondition& c) { c.SetFormula(set.breakout.get(), 8); c.m_CondParam.m_nCompare = -1; }, 1, 1,
         "(日線)條件選股:突破(20)(創新高)"},
        {"screening without", [&](CCondition& c) { c.SetFormula(set.breakout.get(), 8); c.m_CondParam.m_nCompare = -1; }, 1, 0,
         "(日線)條件選股:突破(20)"},
        {"any signal", [&](CCondition& c) { c.SetFormula(set.trading.get(), 8); c.m_CondParam.m_nCompare = -1; }, 1, 1,
         "(日線)交易系統:均線任意交易信號"},
        {"one signal", [&](CCondition& c) { c.SetFormula(set.trading.get(), 8); c.m_CondParam.m_nLine = 2; c.m_CondParam.m_nCompare = -1; },
         1, 1, "(日線)交易系統:均線多頭賣出"},
        {"a line without a signal's name", [&](CCondition& c) { c.SetFormula(set.trading.get(), 8); c.m_CondParam.m_nLine = 3; c.m_CondParam.m_nCompare = -1; },
         1, 1, "(日線)交易系統:均線"},
        {"a line beyond the signals", [&](CCondition& c) { c.SetFormula(set.trading.get(), 8); c.m_CondParam.m_nLine = 9; c.m_CondParam.m_nCompare = -1; },
         1, 1, "(日線)交易系統:均線"},
        {"candle pattern", [&](CCondition& c) { c.SetFormula(set.candles.get(), 8); c.m_CondParam.m_nCompare = -1; }, 1, 1,
         "(日線)五彩K線:紅K"},
        {"formula gone", [&](CCondition& c) { c.m_nKind = COND_INDICATOR; c.m_strText = "MACD"; }, 1, 1, ""},
        {"combined", [&](CCondition& c) { c.m_nKind = COND_COMBINED; c.m_strText = "強勢"; }, 1, 1, "強勢"},
        {"finance", [&](CCondition& c) { c.m_nKind = COND_FINANCE; c.m_CondParam.m_fFirst = 1000; }, 1, 1,
         "財務數據:流通股數(張)大於1000"},
        {"finance between", [&](CCondition& c) {
             c.m_nKind = COND_FINANCE;
             // 55 still has an item name, while 56 in a later row leaves the text after the colon
             // empty.
             c.m_CondParam.m_nLine = 55;
             c.m_CondParam.m_nCompare = 3;
             c.m_CondParam.m_fFirst = 1;
             c.m_CondParam.m_fSecond = 2;
         },
         1, 1, "財務數據:總資產增長率介於1與2之間"},
        {"finance item beyond the record", [&](CCondition& c) { c.m_nKind = COND_FINANCE; c.m_CondParam.m_nLine = 56; }, 0, 1,
         "財務數據:"},
        {"pattern", [&](CCondition& c) { c.SetPattern(&set.pattern); }, 1, 1, "模式匹配:頭肩底, 匹配度:80%"},
        {"empty", [](CCondition&) {}, 1, 1, ""},
    };
    for (const auto& k : kinds) {
        CCondition condition;
        k.set(condition);
        EXPECT_EQ(condition.GetDescription(k.withCompare, k.withTitle), k.text) << k.name;
    }
}

// A formula kind takes its name from the formula object, so MACD in m_strText alone gives nothing.
// Combined and pattern conditions take theirs from m_strText and need no bound object. Finance and
// empty ones have no short name.
TEST(Condition, ShortNamesByKind)
{
    CFormulaSet set;
    const struct {
        int kind;
        CFormula* formula;
        const char* text;
        const char* shortName;
    } cases[] = {
        {COND_INDICATOR, set.macd.get(), "", "技術指標_MACD(12,26,9)"},
        {COND_EXPLORATION, set.breakout.get(), "", "條件選股_突破(20)"},
        {COND_TRADESYSTEM, set.trading.get(), "", "交易系統_均線"},
        {COND_CANDLESFORM, set.candles.get(), "", "五彩K線_紅K"},
        {COND_INDICATOR, nullptr, "MACD", ""},
        {COND_COMBINED, nullptr, "強勢", "組合條件_強勢"},
        {COND_FINANCE, nullptr, "", ""},
        {COND_PATTERN, nullptr, "頭肩底", "模式匹配_頭肩底"},
        {COND_NONE, nullptr, "", ""},
    };
    for (const auto& c : cases) {
        CCondition condition;
        if (c.formula)
            condition.SetFormula(c.formula, 8);
        condition.m_nKind = c.kind;
        if (*c.text)
            condition.m_strText = c.text;
        EXPECT_EQ(condition.GetShortName(), c.shortName) << "kind " << c.kind;
    }
}

TEST(Condition, APatternConditionTakesThePatternsNameAndValues)
{
    CPattern pattern;
    pattern.m_strName = "P";
    pattern.m_fValues[0] = 75;
    pattern.m_fValues[1] = 1;
    pattern.m_fValues[2] = 2;
    CCondition condition;
    // Takes over the pattern's name and three values along with the pointer; the bytes below show
    // 3 as the stored count.
    condition.SetPattern(&pattern);
    EXPECT_EQ(condition.m_nKind, COND_PATTERN);
    EXPECT_EQ(condition.m_pPattern, &pattern);
    condition.m_CondParam.m_nLine = 1;
    EXPECT_EQ(StoreBytes(condition), Bytes().I32(0x101).I32(8).I32(6).Str("P").I32(3).F32(75).F32(1).F32(2).Comparison().m_b);
}

TEST(Condition, ALoadedConditionFindsItsObjectByKind)
{
    CFormulaSet set;
    CCombineCondition strong;
    tagCONDITION_LOOKUPS lookups;
    // The casts to CFormula* give the list one element type. Name and type must both match, which
    // is why COND_EXPLORATION with MACD finds nothing.
    lookups.findFormula = [&](const std::string& name, int type) -> CFormula* {
        for (CFormula* f : {static_cast<CFormula*>(set.macd.get()), static_cast<CFormula*>(set.breakout.get()),
                            static_cast<CFormula*>(set.trading.get()), static_cast<CFormula*>(set.candles.get())})
            if (f->m_strName == name && f->m_nType == type)
                return f;
        return nullptr;
    };
    lookups.findPattern = [&](const std::string& name) { return name == "頭肩底" ? &set.pattern : nullptr; };
    lookups.findCombined = [&](const std::string& name) { return name == "強勢" ? &strong : nullptr; };

    const struct {
        int kind;
        const char* text;
        // Finance and empty conditions have no object to look for, so Bind succeeds with the
        // pointer left null. An object that is looked for and missing gives false.
        bool found;
        const void* object;
    } cases[] = {
        {COND_INDICATOR, "MACD", true, set.macd.get()},
        {COND_EXPLORATION, "突破", true, set.breakout.get()},
        {COND_TRADESYSTEM, "均線", true, set.trading.get()},
        {COND_CANDLESFORM, "紅K", true, set.candles.get()},
        {COND_EXPLORATION, "MACD", false, nullptr},  // the name is another kind's
        {COND_INDICATOR, "", false, nullptr},        // stored after its formula was gone
        {COND_COMBINED, "強勢", true, &strong},
        {COND_COMBINED, "弱勢", false, nullptr},
        {COND_FINANCE, "", true, nullptr},
        {COND_PATTERN, "頭肩底", true, &set.pattern},
        {COND_PATTERN, "W底", false, nullptr},
        {COND_NONE, "", true, nullptr},
    };
    for (const auto& c : cases) {
        CCondition condition;
        condition.m_nKind = c.kind;
        condition.m_strText = c.text;
        EXPECT_EQ(condition.Bind(lookups), c.found) << c.kind << " " << c.text;
        // Picks the pointer that belongs to the kind; finance and empty conditions fall through to
        // m_pCombined, which must still be null.
        const void* bound = IsFormulaCondition(c.kind) ? static_cast<const void*>(condition.m_pFormula)
                            : c.kind == COND_PATTERN   ? static_cast<const void*>(condition.m_pPattern)
                                                       : static_cast<const void*>(condition.m_pCombined);
        EXPECT_EQ(bound, c.object) << c.kind << " " << c.text;
    }
    // Without look-ups nothing is found.
    CCondition formula;
    formula.m_nKind = COND_INDICATOR;
    formula.m_strText = "MACD";
    EXPECT_FALSE(formula.Bind(tagCONDITION_LOOKUPS{}));
}
