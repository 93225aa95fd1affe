// A formula line's value for one security, as the quote lists compute it, over the engine's fake
// data provider; and an indicator-report column computed with it.
#include "quotelist/EvalFormulaForStock.h"

#include <gtest/gtest.h>

#include <cfloat>

#include "Wfl/tests/RunnerFixture.h"
#include "app/GlobalSettings.h"
#include "formulas/FormulaCompile.h"
#include "formulas/FormulaTree.h"
#include "formulas/FormulaTreeLookup.h"
#include "formulas/StkIndiReport.h"
#include "foundation/ProgramObject.h"
#include "settings/OptionSlots.h"

namespace {

constexpr int kDayBars = 60;

class EvalFormulaForStockTest : public ::testing::Test {
protected:
    EvalFormulaForStockTest()
    {
        for (const char* code : {"2330", "2317"}) {
            auto stk = std::make_shared<CStk>();
            stk->SetMarketIndex(m_markets.IndexOf("TW"));
            stk->SetCode(code);
            m_data.AddStock(stk);
            m_data.histories[{stk->GetStkLabel(), 8}] = m_dayBars;
            m_data.histories[{stk->GetStkLabel(), 4}] = wfltest::MakeDayBars(40);
            m_stocks.push_back(stk);
        }
        SetOptionValue(EOption::SkipSuspended, 0);
        SetOptionValue(EOption::BatchMinuteBars, 10);
        CFncRunner::SetDefaultServices(&m_data, &m_lookup);
    }
    ~EvalFormulaForStockTest() override { CFncRunner::SetDefaultServices(nullptr, nullptr); }

    CFormula* Compile(const std::string& name, const std::string& source)
    {
        CFormula* f = CFormulaType::CreateFormula(FML_INDICATOR);
        f->m_strName = name;
        f->m_strSource = source;
        EXPECT_EQ(CompileFormula(*f, &m_tree), 0) << source;
        return m_tree.AddFormula(f, FML_INDICATOR, FALSE);
    }

    CInstalledObject<CGlobalSettings> m_settings;
    wfltest::CFakeMarkets m_markets;
    wfltest::CFakeDataProvider m_data;
    std::vector<tagHISDATA> m_dayBars = wfltest::MakeDayBars(kDayBars);  // bar i closes at 100 + i / 2
    std::vector<std::shared_ptr<CStk>> m_stocks;
    CFormulaTree m_tree;
    CFormulaTreeLookup m_lookup{&m_tree};
};

}  // namespace

TEST_F(EvalFormulaForStockTest, TheLineAtTheLastBarOrTheAsOfBar)
{
    struct {
        const char* name;
        const char* source;
        bool history;
        int period;
        int line;
        int asOfBar;        // -1: the last bar; -2: before the first bar
        bool skipWithoutPrice;
        float lastPrice;
        int result;
        float value;
    } const cases[] = {
        {"close at the last bar", "X:C;", true, 8, 0, -1, false, 0, 1, 129.5f},
        {"close at the as-of day", "X:C;", true, 8, 0, 10, false, 0, 1, 105.0f},
        {"before the first bar", "X:C;", true, 8, 0, -2, false, 0, 0, 0},
        {"minute bars by the option", "N:DATACOUNT;", true, 4, 0, -1, false, 0, 1, 10.0f},
        {"day bars all", "N:DATACOUNT;", true, 8, 0, -1, false, 0, 1, static_cast<float>(kDayBars)},
        {"no valid value", "X:REF(C,100);", true, 8, 0, -1, false, 0, 0, 0},
        {"no such line", "X:C;", true, 8, 1, -1, false, 0, 0, 0},
        {"without bars", "X:5;", false, 8, 0, -1, false, 0, 1, 5.0f},
        {"no price, left out", "X:C;", true, 8, 0, -1, true, 0, 0, 0},
        {"a price, computed", "X:C;", true, 8, 0, -1, true, 131.0f, 1, 129.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetOptionValue(EOption::SkipSuspended, c.skipWithoutPrice ? 1.0f : 0.0f);
        m_stocks[0]->GetReport().fLast = c.lastPrice;
        CFormula* f = Compile(c.name, c.source);
        CFncRunner runner;
        runner.SetFormula(MakeRunUnit(*f));
        const time32_t asOf = c.asOfBar == -1 ? 0
            : c.asOfBar == -2           ? m_dayBars.front().time - 86400
                                        : m_dayBars[static_cast<size_t>(c.asOfBar)].time + 3600;
        m_data.periodsAsked.clear();
        float target = -1.0f;
        EXPECT_EQ(EvalFormulaForStock(runner, m_stocks[0], target, c.history, c.period, c.line, asOf), c.result);
        EXPECT_EQ(target, c.result ? c.value : -1.0f);
        EXPECT_EQ(m_data.periodsAsked.empty(), !c.history || (c.skipWithoutPrice && c.lastPrice == 0));
    }
}

TEST_F(EvalFormulaForStockTest, AReportColumnTakesEachSecuritysValue)
{
    CFormula* ma = Compile("MA5", "INPUT: N(3,1,100,1); M:MA(C,N);");
    CStkIndiReport report;
    ASSERT_EQ(report.LoadFile(&m_tree), 1);  // no file: fresh columns
    CCondition& c = report.GetColumn(2)->m_Condition;
    c.SetFormula(ma, 8);
    c.m_fParams[0] = 5;
    c.m_CondParam.m_nLine = 0;
    ASSERT_EQ(CalcReportColumn(report, 2, &m_stocks, 0), 1);
    for (const auto& stk : m_stocks) {
        ASSERT_NE(stk->GetCustomValues(), nullptr);
        EXPECT_EQ((*stk->GetCustomValues())[2], 128.5f);  // the closes of bars 55 to 59
        EXPECT_EQ((*stk->GetCustomValues())[1], FLT_MIN);
    }
    report.ClearRows();
}
