// The signal-price window offscreen: what the chart's command opens it on, the values it shows,
// a press of "計算" through its message giving the prices found, and its hidden "取當前畫面"
// asking the active chart window to refill it.
#include "screening/tradesys/dialogs/TradeSignalPriceDlg.h"

#include <gtest/gtest.h>

#include "chartview/tests/ChartViewTestSupport.h"
#include "formulas/FormulaCompile.h"
#include "foundation/StartupSteps.h"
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

// Only a chart window active in the main frame is asked, through its own "預測信號價位": it
// refills the window with its security, bars and trading system; another window asks nothing.
TEST_F(TradeSignalPriceDlgTest, TakeViewAsksTheActiveChartWindowToRefillIt)
{
    CStartupSteps steps;  // the program's wiring of the chart's command to this window
    steps.AddAll(CStartupSteps::Program());
    for (const std::string& name : steps.Names())
        if (name != "trading systems: the signal-price window") steps.Remove(name);
    ASSERT_TRUE(steps.Start());
    CViewTestWorld world;
    CChartWindow window;
    CStkChartView& view = window.View();
    view.SetViewStock(m_market.Add("2317", "鴻海", {}));
    view.m_bStockSet = TRUE;
    view.LoadHistory(HisDataOf({40, 41, 42}), FALSE, TRUE, FALSE);
    view.ApplyFormula(&m_system, nullptr, FALSE, FALSE, nullptr, TRUE);
    view.m_nSelKind = CStkChartView::LAYER_TRADE + 1;
    CWnd* main = view.GetTopLevelParent();
    auto* other = new CMDIChildWnd;  // a window without a chart view
    ASSERT_TRUE(other->Create(nullptr, "其它", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100),
                              dynamic_cast<CMDIFrameWnd*>(main)));

    CTradeSignalPriceDlg* dlg = CTradeSignalPriceDlg::Open(m_stk, *HisDataOf({90, 95, 100}), m_system, nullptr);
    ASSERT_NE(dlg, nullptr);
    EXPECT_FALSE(dlg->GetDlgItem(IDC_SIGPRICE_TAKE_VIEW)->GetStyle() & WS_VISIBLE);
    dlg->SetDlgItemText(IDC_SIGPRICE_STEP, "1");
    struct tagCASE {
        const char* active;
        CFrameWnd* child;
        const char* stock;
        const char* result;  // after the click
    };
    const tagCASE cases[] = {
        {"another window", other, "台積電", " 99.00 買開\r\n 103.00 賣平\r\n"},
        {"the chart", view.GetParentFrame(), "鴻海", ""},
    };
    for (const tagCASE& c : cases) {
        dlg->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SIGPRICE_COMPUTE, BN_CLICKED), 0);
        ASSERT_EQ(dlg->GetResultText(), " 99.00 買開\r\n 103.00 賣平\r\n") << c.active;
        static_cast<CMDIChildWnd*>(c.child)->MDIActivate();
        PumpUiEvents();
        ASSERT_EQ(static_cast<CMDIFrameWnd*>(main)->MDIGetActive(), c.child) << c.active;
        dlg->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SIGPRICE_TAKE_VIEW, BN_CLICKED), 0);
        PumpUiEvents();
        EXPECT_EQ(ItemText(*dlg, IDC_SIGPRICE_STOCK), c.stock) << c.active;
        EXPECT_EQ(dlg->GetResultText(), c.result) << c.active;
        EXPECT_EQ(ItemText(*dlg, IDC_SIGPRICE_SYSTEM), "LEVELS") << c.active;
    }
    steps.Exit();
}
