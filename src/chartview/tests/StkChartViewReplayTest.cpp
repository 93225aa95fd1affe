// A chart window under the history replay: the replay time reloads it cut there, it reports
// its last close to the replay window, and the replay steps by the active chart's bars.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BaseObject/SessionTime.h"
#include "BaseObject/dialogs/StkDoc.h"
#include "BaseObject/tests/MarketTestSupport.h"
#include "chartview/replay/TimeTunnelDlg.h"
#include "chartview/tests/ChartViewTestSupport.h"
#include "platform/ui/UiPump.h"
#include "platform/ui/WinApp.h"
#include "res/ReplayDialogRes.h"
#include "settings/SystemOptions.h"

namespace {

constexpr int kFirstDay = 20240101;

std::string PriceText(CTimeTunnelDlg& dlg)
{
    std::string text;
    dlg.GetDlgItemText(IDC_TT_PRICE, text);
    return text;
}

TEST(StkChartViewReplay, TheChartFollowsTheReplayAndLendsItsBars)
{
    CFixedClock clock{MakeTime(20240320, 100000)};
    CTempInstall install;
    CTestHisLink link;
    CTestStore store{install};
    const StkHandle stk = store->AddStk(&store.Market("TW"), "2330", "台積電", {});
    std::vector<tagHISDATA>& bars = link.storedBars[{stk->GetStkLabel(), 8}];
    for (int i = 0; i < 30; ++i) {
        tagHISDATA bar{};
        bar.time = MakeTime(kFirstDay, 0) + i * 86400;
        bar.fOpen = bar.fHigh = bar.fLow = bar.fClose = 10.0f + static_cast<float>(i);
        bar.fVolume = 1000;
        bars.push_back(bar);
    }
    g_Options.Other.bReplayByBar = 1;
    CViewTestWorld world;
    CStkDoc doc;
    {
        CChartWindow window{800, 500, &doc};
        window.View().ChangeStock(stk, FALSE, TRUE);
        CTimeTunnelDlg::Toggle(*AfxGetMainWnd(), doc, *store);
        CTimeTunnelDlg* dlg = CTimeTunnelDlg::GetInstance();
        ASSERT_NE(dlg, nullptr);
        PumpUiEvents();
        EXPECT_EQ(PriceText(*dlg), "39.00");  // every bar lies before now
        EXPECT_EQ(dlg->GetStock(), stk);

        dlg->SetReplayTime(MakeTime(20240110, 120000));
        PumpUiEvents();
        EXPECT_EQ(window.View().m_pHisData->GetCount(), 10);
        EXPECT_EQ(PriceText(*dlg), "19.00");

        // A bar forward: the day after, at its end.
        dlg->GetDlgItem(IDC_TT_FORWARD)->SendMessage(BM_CLICK);
        EXPECT_EQ(dlg->GetReplayTime(), MakeTime(20240111, 235959));
        PumpUiEvents();
        EXPECT_EQ(PriceText(*dlg), "20.00");
        CTimeTunnelDlg::ReleaseInstance();
    }
    EXPECT_FALSE(store->GetRecallState().Get().bReplay);
}

}  // namespace
