// What the replay tests share: a store with two markets' securities and their day bars, the
// shared document with two chart views that record what reaches them, a scripted training
// account, and the replay window on them (not yet made).
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "BaseObject/SessionTime.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMessages.h"
#include "BaseObject/dialogs/tests/ChartViewRoleStub.h"
#include "BaseObject/dialogs/StkDoc.h"
#include "BaseObject/tests/MarketTestSupport.h"
#include "app/tests/FakeWindowOpeners.h"
#include "chartview/replay/TimeTunnelDlg.h"
#include "platform/sys/MessageApi.h"
#include "platform/sys/MsgWnd.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/View.h"
#include "settings/SystemOptions.h"

namespace replaytest {

// The day m_clock stands on. It lies after the default bars, which start on 2024-01-01 and with 30
// bars end on 2024-01-30.
constexpr int kToday = 20240320;

using Message = std::pair<WPARAM, LPARAM>;
using Messages = std::vector<Message>;

// Removes the window's waiting messages of this one kind and returns them in the order taken;
// other kinds stay queued. A second call therefore shows just what was posted since the first.
inline Messages TakePosted(HWND wnd, UINT message)
{
    Messages taken;
    MSG msg;
    while (PeekMessage(&msg, wnd, message, message, PM_REMOVE)) taken.push_back({msg.wParam, msg.lParam});
    return taken;
}

// Day bars at local midnight of consecutive calendar days from the first, closes 10, 11, ...
inline std::vector<tagHISDATA> DayBars(int firstDay, int count)
{
    std::vector<tagHISDATA> bars;
    for (int i = 0; i < count; ++i) {
        tagHISDATA bar{};
        bar.time = MakeTime(firstDay, 0) + i * 86400;
        // All four prices are equal, so an expected price does not depend on which field is read.
        // Thirty bars close at 10 up to 39.
        bar.fOpen = bar.fHigh = bar.fLow = bar.fClose = 10.0f + static_cast<float>(i);
        bar.fVolume = 1000;
        bars.push_back(bar);
    }
    return bars;
}

// A chart view on the document: the security, period and bars the test gives it.
class CFakeChartView : public CView, public CChartViewRoleStub {
public:
    void OnDraw(CDC*) override {}
    StkHandle GetViewStk() const override { return stk; }
    bool IsBrowseMode() const override { return browse; }
    StkHandle GetInfoPanelStk() const override { return stk; }
    int GetPeriod() const override { return period; }
    // Null until the test fills bars, which the view owns.
    const CStkHisData* GetViewBars() const override { return bars.get(); }

    StkHandle stk;
    bool browse = false;
    // The same period number under which AddStk stores its day bars.
    int period = 8;
    std::unique_ptr<CStkHisData> bars;
};


// The account book's training account as a script: cash, holdings by label, what was done.
struct tagSCRIPTED_BOOK {
    // Set to false, it takes OnTrading down the path where the account cannot be had and the box
    // is unticked again.
    bool canOpen = true;
    double cash = 1000000;
    float unit = 1;
    int mode = 0;
    std::map<std::string, tagTRAINING_HOLDING> holdings;
    std::vector<tagTRAINING_TRADE> trades;
    bool changed = false;
    int saves = 0;
    int removes = 0;
    int shows = 0;
    int refreshes = 0;

    // The lambdas hold this object's address, so it must stay in place and alive for as long as
    // the entries may be called. Every entry is given, which IsFilled demands.
    tagTRAINING_BOOK_ENTRIES Entries()
    {
        tagTRAINING_BOOK_ENTRIES e;
        e.open = [this] { return canOpen; };
        e.cash = [this] { return cash; };
        e.unitFactor = [this] { return unit; };
        e.tradingMode = [this] { return mode; };
        e.setTradingMode = [this](int m) { mode = m; };
        // A thousandth of the amount: 1000 at price 10 costs about 10.
        e.fee = [](const StkHandle&, UINT volume, float price, int) { return volume * price * 0.001; };
        // Records the trade but leaves cash and holdings untouched; a test that wants them to
        // follow a trade sets them itself.
        e.addTrade = [this](const tagTRAINING_TRADE& t) {
            trades.push_back(t);
            changed = true;
        };
        e.holding = [this](const StkHandle& stk) -> std::optional<tagTRAINING_HOLDING> {
            const auto found = holdings.find(stk->GetStkLabel());
            if (found == holdings.end()) return std::nullopt;
            return found->second;
        };
        // Counts the call and keeps the recorded trades.
        e.removeTrades = [this] { ++removes; };
        e.changed = [this] { return changed; };
        e.save = [this] { ++saves; };
        e.show = [this] { ++shows; };
        e.refreshView = [this] { ++refreshes; };
        return e;
    }
};

class TimeTunnelTest : public ::testing::Test {
protected:
    TimeTunnelTest()
    {
        // The options are global and outlast a test, so each fixture sets them afresh before it
        // makes the dialog.
        g_Options.Other.bReplayByBar = 0;
        g_Options.Other.bReplayRecall = 1;
        m_main.CreateEx(0, "", "main", 0, 0, 0, 0, 0, nullptr, 0);
        m_store->SetNotifyWindow(m_main.GetSafeHwnd());
        // Thirty bars are more than kPickMinBars, so RandomPick accepts this security.
        m_stk = AddStk("TW", "2330", 30);
        m_doc = std::make_unique<CStkDoc>();
        // The views come after the document because MakeView hands it to them.
        m_chart = MakeView();
        m_other = MakeView();
        m_dlg = std::make_unique<CTimeTunnelDlg>(nullptr, *m_doc, *m_store);
        // m_active is read at each call, so a test can switch the active chart later; null stands
        // for no chart.
        m_dlg->SetActiveView([this]() -> CStkChartViewBase* { return m_active; });
        GetRecordingUiSink().Clear();
    }
    ~TimeTunnelTest() override
    {
        // The dialog goes first because it holds references to the document and the store. The
        // static entries are emptied as well, since they may point into a scripted book of the
        // finished test.
        m_dlg.reset();
        CTimeTunnelDlg::ReleaseInstance();
        CTimeTunnelDlg::SetTrainingBook({});
        for (CFakeChartView* view : {m_chart, m_other}) view->DestroyWindow();
        m_main.DestroyWindow();
        ::DispatchWaitingMessages();
    }

    // With bars at 0 nothing is stored for the security. A count of 20 or less gives one whose
    // history RandomPick turns down.
    StkHandle AddStk(const char* market, const char* code, int bars, int firstDay = 20240101)
    {
        StkHandle stk = m_store->AddStk(&m_store.Market(market), code, code, {});
        if (bars > 0) m_link.storedBars[{stk->GetStkLabel(), 8}] = DayBars(firstDay, bars);
        return stk;
    }
    CFakeChartView* MakeView()
    {
        auto* view = new CFakeChartView;
        CCreateContext context;
        context.m_pCurrentDoc = m_doc.get();
        view->CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 20, 20), nullptr, 0, &context);
        return view;
    }
    // The window made as the main frame's command makes it, replaying.
    void Open()
    {
        m_store->GetRecallState().SetReplay(true, false, 1.0f);
        // A failed assertion leaves Open but not the test that called it.
        ASSERT_TRUE(m_dlg->CreateModeless(TRUE));
        m_dlg->ShowWindow(SW_SHOW);
        // Drops the recall times posted while the window opened, so a test sees those of its own
        // steps.
        TakePosted(m_chart->GetSafeHwnd(), WM_RECALL_TIME);
        TakePosted(m_other->GetSafeHwnd(), WM_RECALL_TIME);
    }
    void Click(int id) { m_dlg->GetDlgItem(id)->SendMessage(BM_CLICK); }
    void SetCheck(int id, bool on)
    {
        // Clicks just when the state differs, and clicks instead of setting the mark so that the
        // dialog's handler runs as it does for a user.
        if ((m_dlg->IsDlgButtonChecked(id) == BST_CHECKED) != on) Click(id);
    }
    void Type(int id, const char* text) { m_dlg->GetDlgItem(id)->SetWindowText(text); }
    std::string Text(int id)
    {
        std::string text;
        m_dlg->GetDlgItemText(id, text);
        return text;
    }
    // Delivers the timer message directly, so a test advances the replay without waiting.
    void Timer() { m_dlg->SendMessage(WM_TIMER, CTimeTunnelDlg::kAdvanceTimer, 0); }
    tagRECALL_STATE Recall() { return m_store->GetRecallState().Get(); }
    // Puts a one-byte file such as 20240115.qrt among the TW market's files, making that day count
    // as recorded.
    void Record(int day) { WriteBytes(m_install.MarketFile("TW", std::to_string(day) + ".qrt"), "q"); }
    int WindowHeight()
    {
        CRect rc;
        // The client area, to compare with the dialog's full, short and middle rectangles.
        m_dlg->GetClientRect(&rc);
        return rc.Height();
    }

    CFixedClock m_clock{MakeTime(kToday, 100000)};
    CTempInstall m_install;
    CTestHisLink m_link;
    // Declared after m_install, which it is built on, and before the document and the dialog, so
    // it is destroyed after both.
    CTestStore m_store{m_install};
    CMsgWnd m_main;
    StkHandle m_stk;
    std::unique_ptr<CStkDoc> m_doc;
    CFakeChartView* m_chart = nullptr;  // they delete themselves
    CFakeChartView* m_other = nullptr;
    CStkChartViewBase* m_active = nullptr;
    std::unique_ptr<CTimeTunnelDlg> m_dlg;
};

}  // namespace replaytest
