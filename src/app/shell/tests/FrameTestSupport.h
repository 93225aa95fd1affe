// What the frame tests share: views of every role on the shared document that record what they
// receive (securities of posted tickets taken, the quote list's list copied), a message-only
// window that runs a frame core and records what the core left to it, and a fixture over a
// real store with the program's settings, tick writer and driver link.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BaseObject/Stk.h"
#include "BaseObject/StkTickets.h"
#include "BaseObject/dialogs/OptionsBoardBase.h"
#include "BaseObject/dialogs/StkChartViewBase.h"
#include "BaseObject/dialogs/tests/ChartViewRoleStub.h"
#include "BaseObject/dialogs/StkDoc.h"
#include "BaseObject/tests/MarketTestSupport.h"
#include "app/GlobalSettings.h"
#include "app/QuoteLogin.h"
#include "app/ShellMessages.h"
#include "app/shell/MainFrameCore.h"
#include "app/shell/StatusPanes.h"
#include "datamanager/InstallProgress.h"
#include "foundation/ProgramObject.h"
#include "history/TickWriter.h"
#include "platform/sys/MessageApi.h"
#include "platform/sys/MsgWnd.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/View.h"
#include "quotedriver/STKDRV.h"
#include "quotedriver/StkDrvComm.h"
#include "quotedriver/StkDrvData.h"

// One message a view or window received.
struct tagRECEIVED {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    StkHandle stk;  // the ticket's security
    StkArray list;  // a quote list's copy of the changed list
};

// The wall clock of a test, in force while the object lives: the time is Now().
class CTestWallClock {
public:
    CTestWallClock() { SetWallClockSource([] { return static_cast<LONGLONG>(Now()) * 1000; }); }
    ~CTestWallClock() { SetWallClockSource(nullptr); }
    CTestWallClock(const CTestWallClock&) = delete;
    CTestWallClock& operator=(const CTestWallClock&) = delete;
    static time32_t& Now()
    {
        static time32_t now = 0;
        return now;
    }
};

// Takes and dispatches every message that waits for this thread's windows.
inline void PumpPosted()
{
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(&msg);
}

// How many messages of that number wait for the window; they are taken off its queue.
inline int TakePosted(HWND wnd, UINT message)
{
    int n = 0;
    MSG msg;
    while (PeekMessage(&msg, wnd, message, message, PM_REMOVE)) ++n;
    return n;
}

// A view of the role's interface that records the application messages it receives.
template <class Role>
class CRecordingView : public CView, public Role {
public:
    void OnDraw(CDC*) override {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message >= WM_USER) received.push_back(Receive(message, wParam, lParam));
        return CView::WindowProc(message, wParam, lParam);
    }
    // The messages of that number received since the last look.
    std::vector<tagRECEIVED> Take(UINT message)
    {
        std::vector<tagRECEIVED> taken, kept;
        for (tagRECEIVED& r : received) (r.message == message ? taken : kept).push_back(std::move(r));
        received = std::move(kept);
        return taken;
    }

    std::vector<tagRECEIVED> received;

protected:
    virtual tagRECEIVED Receive(UINT message, WPARAM wParam, LPARAM lParam)
    {
        return {message, wParam, lParam, CStkTickets::Take(lParam), {}};
    }
};

class CFakeChartView : public CRecordingView<CChartViewRoleStub> {
public:
    StkHandle GetViewStk() const override { return stk; }
    bool IsBrowseMode() const override { return browse; }
    bool IsChangingStk() const override { return changing; }
    bool IsIntradayMode() const override { return intraday; }
    void UpdateBrowseStk(const StkHandle& s, bool deferred) override { (deferred ? queued : updated).push_back(s); }
    void FlushBrowse() override { ++flushes; }
    bool IsInfoPanelOn() const override { return infoPanelOn; }
    int GetInfoPanelPage() const override { return page; }
    StkHandle GetInfoPanelStk() const override { return pageStk; }
    void RefreshRelatedPage() override { ++relatedRefreshes; }

    StkHandle stk, pageStk;
    bool browse = false, changing = false, intraday = false, infoPanelOn = true;
    int page = 0, flushes = 0, relatedRefreshes = 0;
    StkArray queued, updated;
};

class CFakeQuoteList : public CRecordingView<CStkViewBase> {
public:
    EStkViewRole GetStkViewRole() const override { return EStkViewRole::quoteList; }

protected:
    tagRECEIVED Receive(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        tagRECEIVED r{message, wParam, lParam, {}, {}};
        if (message == WM_QUOTE_UPDATE && lParam) r.list = *reinterpret_cast<const StkArray*>(lParam);
        return r;
    }
};

class CFakeOptionsBoard : public CRecordingView<COptionsBoardBase> {
public:
    ULONGLONG GetLastRefreshTick() const override { return lastRefresh; }
    bool IsReferenceStock(const CStk& s) const override { return reference && &s == reference.get(); }
    bool IsSelectedContract(const CStk&) const override { return false; }
    bool IsBoardContract(const CStk&) const override { return false; }

    ULONGLONG lastRefresh = 0;
    StkHandle reference;
};

class CFakeTextView : public CRecordingView<CStkViewBase> {
public:
    EStkViewRole GetStkViewRole() const override { return EStkViewRole::companyText; }

protected:
    tagRECEIVED Receive(UINT message, WPARAM wParam, LPARAM lParam) override { return {message, wParam, lParam, {}, {}}; }
};

// The status bar as the tests see it: what each pane shows last.
class CFakePanes : public CStatusPanes {
public:
    void RepaintBoard() override { ++boardRepaints; }
    void ShowAlertImage(int image) override { alert = image; }
    void ShowReceiveState(bool receiving, int image) override { receive = receiving ? image : -1; }
    void ShowLastChange(const std::string& text, int s) override
    {
        status = text;
        sign = s;
    }
    void ShowProgress(int position, int total) override { progress = {position, total}; }
    void ShowClock(const std::string& text) override { clock = text; }

    int boardRepaints = 0, alert = -2, receive = -2, sign = 0;
    std::string status, clock;
    std::pair<int, int> progress{-1, -1};
};

// A message-only window that runs the core; what the core does not handle it records.
class CCoreWnd : public CMsgWnd {
public:
    explicit CCoreWnd(CMainFrameCore& core) : m_core(core) {}
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (m_core.OnWndMsg(message, wParam, lParam, pResult)) return TRUE;
        if (message >= WM_USER || message == WM_COMMAND || message == WM_CLOSE) {
            received.push_back({message, wParam, lParam, {}, {}});
            *pResult = 0;
            return TRUE;
        }
        return CMsgWnd::OnWndMsg(message, wParam, lParam, pResult);
    }
    int Count(UINT message) const
    {
        int n = 0;
        for (const tagRECEIVED& r : received) n += r.message == message ? 1 : 0;
        return n;
    }

    std::vector<tagRECEIVED> received;

private:
    CMainFrameCore& m_core;
};

// A store of three markets (TW, TF and the custom index market) with the program's settings,
// tick writer, driver link and packet window, the shared document and a frame core on a
// message-only window.
class FrameCoreTest : public ::testing::Test {
protected:
    FrameCoreTest()
    {
        m_wnd.CreateEx(0, "", "frame", 0, 0, 0, 0, 0, nullptr, 0);
        m_core.Attach(m_wnd.GetSafeHwnd());
        m_store->SetNotifyWindow(m_wnd.GetSafeHwnd());
        m_writer->SetNotifyWindow(m_wnd.GetSafeHwnd());
        m_doc = std::make_unique<CStkDoc>();
        m_core.SetDocument(m_doc.get());
        GetRecordingUiSink().Clear();
    }
    ~FrameCoreTest() override
    {
        for (CView* view : m_views) view->DestroyWindow();
        m_wnd.DestroyWindow();
        PumpPosted();
        m_writer->Stop();
    }

    template <class View>
    View& MakeView()
    {
        auto* view = new View;
        CCreateContext context;
        context.m_pCurrentDoc = m_doc.get();
        view->CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 20, 20), nullptr, 0, &context);
        m_views.push_back(view);
        return *view;
    }
    StkHandle AddStk(const std::string& market, const std::string& code)
    {
        return m_store->AddStk(&m_store.Market(market), code, "股" + code, {});
    }
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        return ::SendMessage(m_wnd.GetSafeHwnd(), message, wParam, lParam);
    }
    // A quote batch as the driver link sends it.
    void SendQuotes(StkArray changed)
    {
        Send(WM_STK_DATA_CHANGED, kChangeQuotes, reinterpret_cast<LPARAM>(&changed));
    }
    int TakePosted(UINT message) { return ::TakePosted(m_wnd.GetSafeHwnd(), message); }
    void Flush()
    {
        Send(WM_TIMER, CMainFrameCore::kViewTimer);
        PumpPosted();
    }

    CTempInstall m_install;
    CTestStore m_store{m_install};
    CInstalledObject<CGlobalSettings> m_settings;
    CInstalledObject<CTickWriter> m_writer;
    CInstalledObject<CSTKDRV> m_link;
    CInstalledObject<CStkDrvData> m_packets;
    CInstalledObject<CStkDrvComm> m_comm;
    CInstalledObject<CInstallProgress> m_progress;
    CInstalledObject<CQuoteLogin> m_login;
    CMainFrameCore m_core{*m_store, *m_writer, *m_link, *m_packets};
    CCoreWnd m_wnd{m_core};
    std::unique_ptr<CStkDoc> m_doc;
    std::vector<CView*> m_views;  // they delete themselves
};
