// The main frame's data-change dispatch: a quote batch of 2,000 securities to 64 chart views
// (each showing one of them), a quote list and an options board on the shared document, then
// the refresh timer's flush that tells each chart view once, its messages taken off the queue.
// Beside it, in the same run, the anchor finds the same (view, security) pairs by scanning the
// batch, inserts them into a std::set and walks it. Both copy the batch each round, as a
// producer fills it.
#include <benchmark/benchmark.h>

#include "MedianRatioReporter.h"
#include "PairedRun.h"

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/StkTickets.h"
#include "BaseObject/dialogs/OptionsBoardBase.h"
#include "BaseObject/dialogs/StkChartViewBase.h"
#include "BaseObject/dialogs/tests/ChartViewRoleStub.h"
#include "BaseObject/dialogs/StkDoc.h"
#include "app/GlobalSettings.h"
#include "app/ShellMessages.h"
#include "app/shell/MainFrameCore.h"
#include "foundation/ProgramObject.h"
#include "history/TickWriter.h"
#include "platform/sys/MessageApi.h"
#include "platform/sys/MsgWnd.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/View.h"
#include "quotedriver/STKDRV.h"
#include "quotedriver/StkDrvData.h"

namespace {

constexpr int kStks = 2000;
constexpr int kCharts = 64;

class CBenchChart : public CView, public CChartViewRoleStub {
public:
    void OnDraw(CDC*) override {}
    StkHandle GetViewStk() const override { return stk; }
    bool IsInfoPanelOn() const override { return true; }
    StkHandle stk;
};

class CBenchList : public CView, public CStkViewBase {
public:
    void OnDraw(CDC*) override {}
    EStkViewRole GetStkViewRole() const override { return EStkViewRole::quoteList; }
};

class CBenchBoard : public CView, public COptionsBoardBase {
public:
    void OnDraw(CDC*) override {}
    ULONGLONG GetLastRefreshTick() const override { return 0; }
    bool IsReferenceStock(const CStk&) const override { return false; }
    bool IsSelectedContract(const CStk&) const override { return false; }
    bool IsBoardContract(const CStk&) const override { return false; }
};

class CCoreWnd : public CMsgWnd {
public:
    explicit CCoreWnd(CMainFrameCore& core) : m_core(core) {}
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        return m_core.OnWndMsg(message, wParam, lParam, pResult) || CMsgWnd::OnWndMsg(message, wParam, lParam, pResult);
    }

private:
    CMainFrameCore& m_core;
};

// A market of 2,000 securities, the shared document with its views and a frame core.
struct tagDISPATCH {
    CInstalledObject<CGlobalSettings> settings;
    CStkData store;
    CInstalledObject<CTickWriter> writer;
    CInstalledObject<CSTKDRV> link;
    CInstalledObject<CStkDrvData> packets;
    CMainFrameCore core{store, *writer, *link, *packets};
    CCoreWnd wnd{core};
    std::unique_ptr<CStkDoc> doc;
    std::vector<CView*> views;
    StkArray batch;

    tagDISPATCH()
    {
        auto market = std::make_unique<CStkMarket>(store);
        market->SetCode("TW");
        CStkMarket& tw = *store.AddMarket(std::move(market));
        for (int i = 0; i < kStks; ++i) {
            auto stk = std::make_shared<CStk>();
            stk->SetCode(std::to_string(1000 + i));
            stk->SetMarketIndex(tw.GetMarketIndex());
            store.InsertStk(stk, tw);
            batch.push_back(stk);
        }
        wnd.CreateEx(0, "", "frame", 0, 0, 0, 0, 0, nullptr, 0);
        core.Attach(wnd.GetSafeHwnd());
        doc = std::make_unique<CStkDoc>();
        core.SetDocument(doc.get());
        for (int i = 0; i < kCharts; ++i) Make(new CBenchChart)->stk = batch[static_cast<size_t>(i * kStks / kCharts)];
        Make(new CBenchList);
        Make(new CBenchBoard);
    }
    ~tagDISPATCH()
    {
        for (CView* view : views) view->DestroyWindow();
        wnd.DestroyWindow();
    }
    template <class View>
    View* Make(View* view)
    {
        CCreateContext context;
        context.m_pCurrentDoc = doc.get();
        view->CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 20, 20), nullptr, 0, &context);
        views.push_back(view);
        return view;
    }
};

// Made in main, inside the Qt application's life.
std::unique_ptr<tagDISPATCH> g_dispatch;

tagDISPATCH& Dispatch()
{
    return *g_dispatch;
}

// The frame's dispatch and flush, and the same pairs found by scanning the batch into a set, in
// turn.
void BM_DispatchAndFlush(benchmark::State& state)
{
    tagDISPATCH& d = Dispatch();
    const HWND frame = d.wnd.GetSafeHwnd();
    std::vector<std::pair<CView*, StkHandle>> charts;
    for (CView* view : d.views)
        if (auto* chart = dynamic_cast<CBenchChart*>(view)) charts.emplace_back(view, chart->stk);
    const auto dispatch = [&] {
        StkArray changed = d.batch;
        ::SendMessage(frame, WM_STK_DATA_CHANGED, kChangeQuotes, reinterpret_cast<LPARAM>(&changed));
        ::SendMessage(frame, WM_TIMER, CMainFrameCore::kViewTimer, 0);
        // What the chart views do with their notices.
        MSG msg;
        while (PeekMessage(&msg, nullptr, WM_QUOTE_UPDATE, WM_QUOTE_UPDATE, PM_REMOVE))
            benchmark::DoNotOptimize(CStkTickets::Take(msg.lParam));
    };
    const auto pairSet = [&] {
        StkArray changed = d.batch;
        std::set<std::pair<CView*, StkHandle>> pending;
        for (const auto& [view, own] : charts) {
            for (const StkHandle& stk : changed) {
                if (stk == own) {
                    pending.emplace(view, own);
                    break;
                }
            }
        }
        for (const auto& pair : pending) benchmark::DoNotOptimize(pair.second.get());
    };
    bench::RunPaired(state, dispatch, pairSet);
}

BENCHMARK(BM_DispatchAndFlush)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    CUiApplication app(argc, argv, true);
    g_dispatch = std::make_unique<tagDISPATCH>();
    const int result = bench::RunBenchmarksWithRatios(argc, argv, "(anchor: the (view, security) pairs in a std::set; goal: at most 3)");
    g_dispatch.reset();
    return result;
}
