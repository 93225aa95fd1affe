// A chart window under the history replay: the replay time reloads it cut there, it reports
// its last close to the replay window, and the replay steps by the active chart's bars.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BaseObject/SessionTime.h"
#include "BaseObject/StkMessages.h"
#include "BaseObject/dialogs/StkDoc.h"
#include "BaseObject/tests/MarketTestSupport.h"
#include "chart/StkMainChart.h"
#include "chart/StkDynaChart.h"
#include "chartview/infopanel/StkInfoPanel.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/FrameWnd.h"
#include "chartview/replay/TimeTunnelDlg.h"
#include "chartview/tests/ChartViewTestSupport.h"
#include "platform/ui/UiPump.h"
#include "platform/ui/WinApp.h"
#include "res/ReplayDialogRes.h"
#include "settings/SystemOptions.h"

namespace {

constexpr int kFirstDay = 20240101;

// 30 stored day bars from the first day on, closing at 10, 11, 12 ...
void StoreDayBars(CTestHisLink& link, const StkHandle& stk)
{
    std::vector<tagHISDATA>& bars = link.storedBars[{stk->GetStkLabel(), 8}];
    for (int i = 0; i < 30; ++i) {
        tagHISDATA bar{};
        bar.time = MakeTime(kFirstDay, 0) + i * 86400;
        bar.fOpen = bar.fHigh = bar.fLow = bar.fClose = 10.0f + static_cast<float>(i);
        bar.fVolume = 1000;
        bars.push_back(bar);
    }
}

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
    StoreDayBars(link, stk);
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

// The training form of the replay names no security: not in the window's caption, the chart's
// title nor the panel; leaving it brings the names back.
TEST(StkChartViewReplay, TrainingHidesTheSecurityInTheCaptionTheTitleAndThePanel)
{
    CTempInstall install;
    CTestHisLink link;
    CTestStore store{install};
    const StkHandle stk = store->AddStk(&store.Market("TW"), "2330", "台積電", {});
    StoreDayBars(link, stk);
    CViewTestWorld world;
    CStkDoc doc;
    CChartWindow window{800, 500, &doc};
    CStkChartView& view = window.View();
    view.ChangeStock(stk, FALSE, TRUE);
    // The texts the caption, the main chart's title and the panel show after a repaint.
    const auto shown = [&] {
        CClientDC dc(&view);
        view.OnDraw(&dc);
        std::string all = view.GetParentFrame()->GetWindowText() + "|";
        for (const tagCHART_TEXT& text : view.m_pMainChart->m_arrTitleTexts)
            all += text.text + "|";
        for (const tagCHART_TEXT& text : view.GetInfoPanel()->m_arrTexts)
            all += text.text + "|";
        return all;
    };
    const struct { bool replay, training; bool hidden; } cases[] = {
        {false, false, false}, {true, false, false}, {true, true, true}, {false, false, false}};
    for (const auto& c : cases) {
        store->GetRecallState().SetReplay(c.replay, c.training, 1.0f);
        view.SendMessage(WM_RECALL_TIME, 0, 0);
        const std::string texts = shown();
        EXPECT_EQ(texts.find("台積電") == std::string::npos, c.hidden) << texts;
        EXPECT_EQ(texts.find("2330") == std::string::npos, c.hidden) << texts;
        EXPECT_EQ(texts.find("品種名稱") != std::string::npos, c.hidden) << texts;
        EXPECT_EQ(view.GetParentFrame()->GetWindowText() == "品種名稱 品種代碼", c.hidden) << texts;
    }

    // The intraday chart says it replays, and in training whose it is not.
    view.SetPeriod(1, TRUE);
    for (const auto& c : cases) {
        store->GetRecallState().SetReplay(c.replay, c.training, 1.0f);
        view.SendMessage(WM_RECALL_TIME, 0, 0);
        shown();
        ASSERT_FALSE(view.m_pDynaChart->GetTitleParts().empty());
        const std::string first = view.m_pDynaChart->GetTitleParts().front().text;
        EXPECT_EQ(first, std::string(c.replay ? "即時走勢 " : "") + (c.hidden ? "品種名稱" : "台積電")) << c.replay << c.training;
    }
    store->GetRecallState().SetReplay(false, false, 1.0f);
}

}  // namespace
