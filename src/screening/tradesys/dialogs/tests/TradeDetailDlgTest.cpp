// The trade-detail window offscreen in trade mode: its rows and summary, the copy text, and a
// double-click asking the window openers for the row's day chart at its entry.
#include "screening/tradesys/dialogs/TradeDetailDlg.h"

#include <gtest/gtest.h>

#include "app/tests/FakeWindowOpeners.h"
#include "platform/ui/ListCtrlDefs.h"
#include "res/TradeSysDialogRes.h"
#include "screening/tradesys/tests/TradeSysFixtures.h"

TEST(TradeDetailDlg, RowsSummaryCopyAndChart)
{
    CDayMarket market;
    CTradeSystem formula;
    formula.m_strName = "MACROSS";
    CSeriesOnBars first({10, 11, 12, 13});
    CSeriesOnBars second({20, 21, 22, 23});
    first.m_series.m_pFormula = second.m_series.m_pFormula = &formula;
    first.m_series.SetStock(market.Add("2330", "台積電", {}));
    second.m_series.SetStock(market.Add("2317", "鴻海", {}));
    first.Measure({Trade(TRADE_LONG, 0, 10, 1, 11, SIGNAL_EXIT_LONG), Trade(TRADE_LONG, 1, 11, 2, 12, SIGNAL_EXIT_LONG),
                   Trade(TRADE_SHORT, 2, 12, 3, 13, 0x800)});
    second.Measure({Trade(TRADE_LONG, 0, 20, 1, 21, 0x40), OpenTrade(TRADE_SHORT, 2, 22)});

    CFakeWindowOpeners openers;
    CTradeDetailDlg dlg;
    dlg.SetSeries({&first.m_series, &second.m_series}, 0);
    ASSERT_TRUE(dlg.CreateModeless(FALSE));
    EXPECT_EQ(dlg.GetList().GetItemCount(), 5);
    EXPECT_EQ(dlg.GetList().GetHeaderCtrl()->GetItemCount(), CTradeDetailList::kColumns);
    std::string summary;
    dlg.GetDlgItemText(IDC_TRADE_DETAIL_SUMMARY, summary);
    EXPECT_EQ(summary, dlg.GetRows().GetSummary());
    EXPECT_EQ(summary.rfind("交易系統:MACROSS, 股票:2只", 0), 0u) << summary;
    const std::string copy = dlg.GetCopyText();
    EXPECT_EQ(copy.rfind(summary + "\r\n", 0), 0u);
    EXPECT_NE(copy.find("鴻海"), std::string::npos) << copy;

    NMITEMACTIVATE notice{};
    notice.hdr = {dlg.GetList().GetSafeHwnd(), static_cast<UINT_PTR>(IDC_TRADE_DETAIL_LIST), NM_DBLCLK};
    notice.iItem = 4;
    dlg.SendMessage(WM_NOTIFY, IDC_TRADE_DETAIL_LIST, reinterpret_cast<LPARAM>(&notice));
    ASSERT_EQ(openers.requests.size(), 1u);
    EXPECT_EQ(openers.requests[0].pStk->GetName(), "鴻海");
    EXPECT_EQ(openers.requests[0].nPeriod, 8);
    EXPECT_EQ(openers.requests[0].nMarkDate, 20231117);

    notice.iItem = 7;  // no such row
    dlg.SendMessage(WM_NOTIFY, IDC_TRADE_DETAIL_LIST, reinterpret_cast<LPARAM>(&notice));
    EXPECT_EQ(openers.requests.size(), 1u);
    dlg.DestroyModeless();
}
