// The signal-price window offscreen: what the chart's command opens it on, the values it shows,
// and a press of "計算" through its message giving the prices found.
#include "screening/tradesys/dialogs/TradeSignalPriceDlg.h"

#include <gtest/gtest.h>

#include "formulas/FormulaCompile.h"
#include "formulas/TradeSystem.h"
#include "platform/ui/ButtonDefs.h"
#include "res/TradeSysDialogRes.h"
#include "screening/tradesys/tests/TradeSysFixtures.h"

namespace {

class TradeSignalPriceDlgTest : public ::testing::Test {
protected:
    TradeSignalPriceDlgTest()
    {
        m_system.m_strName = "LEVELS";
        m_system.m_strSource = "ENTERLONG:C<=99;\nEXITLONG:C>=103;";
        EXPECT_EQ(CompileFormula(m_system, nullptr), 0);
        m_stk = m_market.Add("2330", "台積電", {});
        m_stk->SetOwnDecimals(2);
    }
    ~TradeSignalPriceDlgTest() override { CTradeSignalPriceDlg::ReleaseInstance(); }

    std::string ItemText(CTradeSignalPriceDlg& dlg, int id)
    {
        char text[256] = {};
        dlg.GetDlgItemText(id, text, sizeof text);
        return text;
    }

    CDayMarket m_market;
    CTradeSystem m_system;
    std::shared_ptr<CStk> m_stk;
};

}  // namespace

TEST_F(TradeSignalPriceDlgTest, OpensOnlyOnATradingSystemWithTwoBars)
{
    CFormula indicator;
    EXPECT_EQ(CTradeSignalPriceDlg::Open(m_stk, *HisDataOf({90, 100}), indicator, nullptr), nullptr);
    EXPECT_EQ(CTradeSignalPriceDlg::Open(m_stk, *HisDataOf({100}), m_system, nullptr), nullptr);
    EXPECT_EQ(CTradeSignalPriceDlg::Get(), nullptr);
}

TEST_F(TradeSignalPriceDlgTest, ComputeShowsThePricesFound)
{
    CTradeSignalPriceDlg* dlg = CTradeSignalPriceDlg::Open(m_stk, *HisDataOf({90, 95, 100}), m_system, nullptr);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(CTradeSignalPriceDlg::Get(), dlg);
    EXPECT_EQ(ItemText(*dlg, IDC_SIGPRICE_STOCK), "台積電");
    EXPECT_EQ(ItemText(*dlg, IDC_SIGPRICE_PERIOD), "日線");
    EXPECT_EQ(ItemText(*dlg, IDC_SIGPRICE_SYSTEM), "LEVELS");
    EXPECT_EQ(ItemText(*dlg, IDC_SIGPRICE_RANGE), "5");
    dlg->SetDlgItemText(IDC_SIGPRICE_STEP, "1");
    dlg->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SIGPRICE_COMPUTE, BN_CLICKED), 0);
    EXPECT_FALSE(dlg->IsRunning());
    EXPECT_EQ(dlg->GetResultText(), " 99.00 買開\r\n 103.00 賣平\r\n");
    EXPECT_EQ(ItemText(*dlg, IDC_SIGPRICE_RESULT), dlg->GetResultText());
    EXPECT_EQ(ItemText(*dlg, IDC_SIGPRICE_COMPUTE), "計算");

    // The chart's command again refills the kept window and clears its result.
    EXPECT_EQ(CTradeSignalPriceDlg::Open(m_stk, *HisDataOf({90, 95, 100}), m_system, nullptr), dlg);
    EXPECT_EQ(dlg->GetResultText(), "");
}
