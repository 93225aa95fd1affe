// CMainFrameCore: the main frame's switchboard of market-data notices and its periodic work,
// apart from the frame's window. It tells the plug-ins and the shared document's views which
// securities changed (chart views once per refresh period, not once per quote), hands due
// pending ticks to the tick writer, applies finance records and installed data packages, runs
// the frame's timers and the application's idle step. It works on any window of the layer:
// that window passes its messages to OnWndMsg first. The store, the tick writer, the driver
// link and its packet window must outlive it, the document while it is set. User-interface
// thread only.
#pragma once

#include <array>
#include <functional>
#include <set>
#include <string>
#include <utility>

#include "BaseObject/StkArray.h"
#include "platform/base/Clock.h"
#include "platform/sys/CmdTarget.h"
#include "platform/sys/WndHandle.h"

class COptionsBoardBase;
class CStatusPanes;
class CStkChartViewBase;
class CStkData;
class CStkDoc;
class CStkDrvData;
class CSTKDRV;
class CStkMarket;
class CStkViewBase;
class CTickWriter;
class CView;

// What the frame tells or asks of the parts whose owners fill these entries when they land; an
// empty entry does nothing.
struct tagFRAME_ENTRIES {
    // Every loaded plug-in hears that data of the kind changed.
    std::function<void(WPARAM kind)> notifyPlugins;
    // The windows that follow one security through each quote batch (the tick list, the two
    // market-profile charts) refresh when theirs is in it.
    std::function<void(const StkArray& changed)> refreshQuoteWindows;
    // The alert window repaints its list; false while it is busy (the next flush asks again).
    std::function<bool()> repaintAlertList;
    // The auto-trade plug-in manager: positions of its strategy links (every 10 s), a check that
    // the order client still runs (every 3 s), links closed that were silent too long while no
    // quote login holds, the contract month it last announced (0 none) and what it sends to the
    // order client.
    std::function<void()> sendStrategyPositions;
    std::function<void()> checkOrderClient;
    std::function<void(time32_t now)> closeSilentStrategyLinks;
    std::function<int()> getContractMonth;
    std::function<void(int month)> setContractMonth;
    std::function<void(int code, const std::string& text)> sendToOrderClient;
    // The extended and cross-section data of a day (local midnight) recomputed.
    std::function<void(time32_t day)> recalcExtData;
};

class CMainFrameCore : public CCmdTarget {
public:
    // The frame's timers.
    static constexpr UINT_PTR kClockTimer = 1;
    static constexpr UINT_PTR kListTimer = 2;       // while receiving
    static constexpr UINT_PTR kMinuteTimer = 3;
    static constexpr UINT_PTR kIndexTimer = 4;      // while receiving
    static constexpr UINT_PTR kViewTimer = 5;
    static constexpr UINT_PTR kPositionsTimer = 202;
    static constexpr UINT_PTR kOrderClientTimer = 204;
    // The order client's message code of the contract-month notice.
    static constexpr int kContractMonthCode = 10001;
    // A market is closed automatically only this long after its close time.
    static constexpr time32_t kAutoCloseWindow = 1200;
    // The after-close actions.
    enum EAfterClose { kStopReceiving = 0, kPowerOff = 1, kCloseProgram = 2 };

    CMainFrameCore(CStkData& store, CTickWriter& writer, CSTKDRV& link, CStkDrvData& packets);
    CMainFrameCore(const CMainFrameCore&) = delete;
    CMainFrameCore& operator=(const CMainFrameCore&) = delete;

    // The window it runs on: its timers, and where it posts to itself.
    void Attach(HWND wnd) { m_hWnd = wnd; }
    HWND GetSafeHwnd() const { return m_hWnd; }
    void SetDocument(CStkDoc* doc) { m_pDoc = doc; }
    CStkDoc* GetDocument() const { return m_pDoc; }
    void SetStatusPanes(CStatusPanes* panes) { m_pPanes = panes; }
    tagFRAME_ENTRIES& Entries() { return m_entries; }

    // The window's messages: TRUE with *pResult set when one was handled here.
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

    // Timers 1, 3, 5, 202 and 204; timer 5 first waits "指標運算間隔" ms.
    void StartTimers();
    // Timer 5 again with "報表刷新速度" ms (the options page calls it when that changes).
    void RestartViewTimer();

    // The two securities of the status bar's board.
    void SetBoardStk(int slot, StkHandle stk) { m_boardStks[slot] = std::move(stk); }
    const StkHandle& GetBoardStk(int slot) const { return m_boardStks[slot]; }
    bool IsBoardStk(const StkHandle& stk) const;
    // Set while the application opens or switches a chart window: chart views hear nothing.
    void SetChartOpening(bool opening) { m_bChartOpening = opening; }
    // The next flush redraws the browse grids / repaints the alert window's list.
    void RequestBrowseFlush() { m_bBrowseFlushWanted = true; }
    void SetAlertListDirty() { m_bAlertListDirty = true; }
    // The chart views waiting for the next flush, each with its changed security.
    std::size_t GetPendingUpdateCount() const { return m_pendingViewUpdates.size(); }
    void AddPendingUpdate(HWND view, StkHandle stk);
    // Timer 5's work: the chart updates that wait, the alert list when it changed.
    void FlushChartUpdates();
    // After-close action 1 closed the program: the computer is to be powered off after the exit.
    bool IsPowerOffWanted() const { return m_bPowerOffWanted; }
    // The quote ticks of the last whole minute.
    int GetTicksLastMinute() const { return m_nTicksLastMinute; }

    // The application's idle step after the framework's: the tick writer's totals applied, else
    // one deferred back-fill packet handed to the link. TRUE while there is more to do.
    BOOL OnIdle();

protected:
    LRESULT OnStkDataChanged(WPARAM kind, LPARAM payload);
    LRESULT OnQuoteUpdate(WPARAM, LPARAM);
    LRESULT OnStkChanged(WPARAM, LPARAM ticket);
    LRESULT OnTickStoreEvent(WPARAM index, LPARAM);
    LRESULT OnStkExtraReady(WPARAM market, LPARAM);
    LRESULT OnSplitDataInstalled(WPARAM market, LPARAM);
    LRESULT OnBlockDataInstalled(WPARAM, LPARAM);
    LRESULT OnBarsInstalled(WPARAM market, LPARAM periodKind);
    LRESULT OnReloadPeriodData(WPARAM kind, LPARAM label);
    LRESULT OnRedrawCharts(WPARAM, LPARAM);
    LRESULT OnListTick(WPARAM, LPARAM);
    void OnTimer(UINT_PTR nIDEvent);

    DECLARE_MESSAGE_MAP()

private:
    void OnQuotesChanged(StkArray& changed);
    void OnQuoteBatch(const StkArray& changed);
    void OnStkPeriodChanged(WPARAM kind, const StkHandle& stk);
    void OnSeriesChanged(const StkHandle& stk);
    void QueueChartView(CView& view, CStkChartViewBase& chart, const StkArray& changed);
    void ServeOptionsBoard(CView& view, COptionsBoardBase& board, const StkArray& changed) const;
    void ForEachChartView(const std::function<void(CView&, CStkChartViewBase&)>& visit) const;
    void ForEachView(const std::function<void(CView&, CStkViewBase&)>& visit) const;
    // The store's market of a message's wParam; null when it is none of them.
    CStkMarket* FindMarket(WPARAM market) const;

    void OnClockTick(time32_t now);
    void OnMinuteTick(time32_t now);
    void SendContractMonth(time32_t now);
    // Automatic close of day: the number of stock markets closed, the reference date moved to
    // the trading date of the last market closed.
    int RunAutoClose(time32_t now, time32_t& referenceDate);
    void RunAfterCloseActions(time32_t referenceDate);
    void OnViewTimer();

    CStkData& m_store;
    CTickWriter& m_writer;
    CSTKDRV& m_link;
    CStkDrvData& m_packets;
    HWND m_hWnd = nullptr;
    CStkDoc* m_pDoc = nullptr;
    CStatusPanes* m_pPanes = nullptr;
    tagFRAME_ENTRIES m_entries;
    std::set<std::pair<HWND, StkHandle>> m_pendingViewUpdates;
    std::array<StkHandle, 2> m_boardStks;
    bool m_bChartOpening = false;
    bool m_bBrowseFlushWanted = false;
    bool m_bAlertListDirty = false;
    bool m_bAutoCloseRunning = false;
    bool m_bPowerOffWanted = false;
    int m_nClockTicks = 0;
    int m_nReceiveImage = 0;  // which of the two receive images the pane shows
    int m_nTicksLastMinute = 0;
    int m_nPreviousTickTotal = 0;
};
