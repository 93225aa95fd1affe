// The formula-and-condition page's model: which choices give a condition and what it holds.
#include "settings/pickers/ConditionChoice.h"

#include <gtest/gtest.h>

#include "formulas/Formula.h"
#include "formulas/FormulaType.h"
#include "screening/CombineCondition.h"

namespace {

std::unique_ptr<CFormula> Make(int kind, int lines)
{
    std::unique_ptr<CFormula> f(CFormulaType::CreateFormula(kind));
    f->m_strName = "F";
    f->m_nParamCount = 2;
    f->m_aParam[0].fDefault = 12;
    f->m_aParam[1].fDefault = 26;
    for (int i = 0; i < lines; ++i) {
        f->m_aResults.push_back(std::make_unique<CFormulaResultItem>());
        f->m_aResults.back()->m_strName = i == 0 ? "DIF" : "";
    }
    return f;
}

}  // namespace

TEST(ConditionChoice, WhichChoicesGiveACondition)
{
    auto macd = Make(FML_INDICATOR, 2);
    auto system = Make(FML_TRADESYSTEM, 0);
    CCombineCondition combined;
    struct {
        const char* name;
        int mode;
        tagCONDITION_CHOICE choice;
        bool built;
        int line;
        int compare;
    } const cases[] = {
        {"nothing chosen", 0, {}, false, 0, 0},
        {"an indicator line", 0, {macd.get(), nullptr, "", 5, 1}, true, 1, -1},
        {"no line chosen", 0, {macd.get(), nullptr, "", 5, -1}, false, 0, 0},
        {"a line beyond the lines", 0, {macd.get(), nullptr, "", 5, 2}, false, 0, 0},
        {"a trading system in the back test: its signals", CConditionChoice::kBackTestMode, {system.get()}, true, 0, -1},
        {"a trading system elsewhere has no line", 0, {system.get()}, false, 0, 0},
        {"a number compared", 0, {macd.get(), nullptr, "", 8, 0, 0, -1, "20"}, true, 0, 0},
        {"a line crossing another", 0, {macd.get(), nullptr, "", 8, 0, 4, 1}, true, 0, 4},
        {"a line crossing itself", 0, {macd.get(), nullptr, "", 8, 0, 4, 0}, false, 0, 0},
        {"a line as the count of periods", 0, {macd.get(), nullptr, "", 8, 0, 6, 1}, false, 0, 0},
        {"between two numbers", 0, {macd.get(), nullptr, "", 8, 0, 3, -1, "1", -1, "2"}, true, 0, 3},
        {"a combined condition", 0, {nullptr, &combined, "甲組合", 8}, true, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CCondition out;
        out.m_strText = "kept";
        EXPECT_EQ(CConditionChoice(c.mode).Build(c.choice, out), c.built);
        if (!c.built) {
            EXPECT_EQ(out.m_strText, "kept");
            continue;
        }
        EXPECT_TRUE(CConditionChoice::IsComplete(out));
        if (c.choice.pCombined != nullptr) {
            EXPECT_EQ(out.m_nKind, COND_COMBINED);
            EXPECT_EQ(out.m_strText, "甲組合");
            continue;
        }
        EXPECT_EQ(out.m_CondParam.m_nLine, c.line);
        EXPECT_EQ(out.m_CondParam.m_nCompare, c.compare);
        EXPECT_EQ(out.m_pFormula, c.choice.pFormula);
    }
}

TEST(ConditionChoice, TheConditionShowsAsTheChoiceItWasBuiltFrom)
{
    auto macd = Make(FML_INDICATOR, 2);
    tagCONDITION_CHOICE choice{macd.get(), nullptr, "", 6, 1, 3, -1, "1.5", 0, ""};
    choice.nParamCount = 2;
    choice.aValues[0] = 5;
    choice.aValues[1] = 9;
    CCondition built;
    ASSERT_TRUE(CConditionChoice().Build(choice, built));
    EXPECT_EQ(built.m_nKind, FML_INDICATOR);
    EXPECT_EQ(built.m_strText, "F");
    EXPECT_EQ(built.m_nPeriod, 6);
    EXPECT_EQ(built.m_nParamCount, 2);
    EXPECT_EQ(built.m_fParams[1], 9);
    EXPECT_EQ(built.m_CondParam.m_bSecondIsLine, 1);
    const tagCONDITION_CHOICE shown = CConditionChoice::FromCondition(built);
    EXPECT_EQ(shown.pFormula, macd.get());
    EXPECT_EQ(shown.nPeriod, 6);
    EXPECT_EQ(shown.nLine, 1);
    EXPECT_EQ(shown.nCompare, 3);
    EXPECT_EQ(shown.strFirst, "1.5");
    EXPECT_EQ(shown.nFirstLine, -1);
    EXPECT_EQ(shown.nSecondLine, 0);
    EXPECT_EQ(shown.aValues[0], 5);
    EXPECT_FALSE(CConditionChoice::IsComplete(CCondition()));
    EXPECT_EQ(CConditionChoice::LineTitles(*macd), (std::vector<std::string>{"DIF", "第2條指標線"}));
}
