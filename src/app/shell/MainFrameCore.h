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
#include <map>
#include <set>
#include <string>
#include <utility>

#include "BaseObject/StkArray.h"
#include "BaseObject/dialogs/StkViewBase.h"
#include "app/CloseSteps.h"
#include "app/FrameEntries.h"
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
class CCmdUI;
class CTickWriter;
class CView;
struct tagDRV_PACKET;

class CMainFrameCore : public CCmdTarget {
public:
    // The frame's timers.
    static constexpr UINT_PTR kClockTimer = 1;
    static constexpr UINT_PTR kListTimer = 2;       // while receiving
    static constexpr UINT_PTR kMinuteTimer = 3;
    static constexpr UINT_PTR kIndexTimer = 4;      // while receiving
    static constexpr UINT_PTR kViewTimer = 5;
    static constexpr UINT_PTR kCloseRetryTimer = 6;
    static constexpr UINT_PTR kExitRetryTimer = 7;
    static constexpr UINT_PTR kSwitchSourceTimer = 8;  // the switch of data source goes on
    static constexpr UINT_PTR kStopWatchTimer = 9;     // a stop whose question is not answered
    static constexpr UINT_PTR kPositionsTimer = 202;
    static constexpr UINT_PTR kOrderClientTimer = 204;
    // The order client's message code of the contract-month notice.
    static constexpr int kContractMonthCode = 10001;
    // A market is closed automatically only this long after its close time.
    static constexpr time32_t kAutoCloseWindow = 1200;
    // The after-close actions.
    enum EAfterClose { kStopReceiving = 0, kPowerOff = 1, kCloseProgram = 2 };
    // The receiving commands and the status pane whose double click shows the driver.
    static constexpr UINT kConnectCommand = 32949;
    static constexpr UINT kDisconnectCommand = 33178;
    static constexpr UINT kShowDriverCommand = 33042;
    static constexpr UINT kSwitchSourceCommand = 33048;
    static constexpr UINT kVipDriverCommand = 33439;
    static constexpr UINT kRequestDriverFirst = 179;
    static constexpr UINT kRequestDriverLast = 180;
    static constexpr UINT kDeleteDriverCacheCommand = 192;
    static constexpr UINT kTitlePane = 59151;
    // A quote-server failure is asked about once in this many ms; a stop waits this long for the
    // driver to say whether it still downloads.
    static constexpr DWORD kFailPromptSpacing = 5001;
    static constexpr UINT kSwitchSourceDelay = 500;
    static constexpr UINT kStopAnswerWait = 10000;
    static constexpr UINT kCloseRetry = 50;
    // A market is closed at exit only this long after its last session.
    static constexpr time32_t kExitCloseDelay = 300;

    // While it lives its entries and close steps are the program's (CProgramObject) for the
    // subsystems to join.
    CMainFrameCore(CStkData& store, CTickWriter& writer, CSTKDRV& link, CStkDrvData& packets);
    ~CMainFrameCore() override;
    CMainFrameCore(const CMainFrameCore&) = delete;
    CMainFrameCore& operator=(const CMainFrameCore&) = delete;

    // The window it runs on: its timers, and where it posts to itself.
    void Attach(HWND wnd) { m_hWnd = wnd; }
    HWND GetSafeHwnd() const { return m_hWnd; }
    void SetDocument(CStkDoc* doc) { m_pDoc = doc; }
    CStkDoc* GetDocument() const { return m_pDoc; }
    void SetStatusPanes(CStatusPanes* panes) { m_pPanes = panes; }
    tagFRAME_ENTRIES& Entries() { return m_entries; }
    CStkData& GetStore() const { return m_store; }
    CTickWriter& GetTickWriter() const { return m_writer; }
    CSTKDRV& GetLink() const { return m_link; }
    CStkDrvData& GetPackets() const { return m_packets; }
    tagCLOSE_STEPS& CloseSteps() { return m_closeSteps; }
    // What WM_RESTORE_LAYOUT (posted at the end of the start-up) does: the last exit's layout.
    void SetLayoutRestore(std::function<void()> restore) { m_restoreLayout = std::move(restore); }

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

    // Receiving. The driver's data packets, handed on by the driver host: 1 when handled.
    int OnDriverNotify(const tagDRV_PACKET& packet);
    void StartReceive();
    // The alert engine's indicator: the first blinking image, or the idle one.
    void SetAlertIndicator(bool on);
    // The status texts the board shows: tick back-fill, package install, download.
    const std::string& GetBackfillText() const { return m_strBackfillText; }
    const std::string& GetInstallText() const { return m_strInstallText; }
    const std::string& GetDownloadText() const { return m_strDownloadText; }
    // The quote-server failure question: when it was asked last and the user's last choice
    // (1 retry, 0 stop), which the internet quote client reads.
    DWORD GetFailPromptTick() const { return m_nFailPromptTick; }
    int GetFailPromptChoice() const { return m_nFailPromptChoice; }
    bool IsFailPromptShown() const { return m_bFailPromptShown; }
    // The data-source mode the next connect takes (2: the internet quote client).
    void SetDriverModeSetting(int mode) { m_nDriverModeSetting = mode; }
    int GetDriverModeSetting() const { return m_nDriverModeSetting; }

    // What the driver link asks of the views: the securities they show and use, those the
    // chart views show by label, a redraw of the chart views (of one security, else every one;
    // now: without waiting for the refresh period) and a reload of every options board.
    void CollectViewStks(StkSet& shown, StkSet& used) const;
    void CollectChartStks(std::map<std::string, StkHandle>& charted) const;
    // What the views need asked for again after a market reset, or the history pairs they
    // chart (afterClose), with the time-pipe add-on's securities.
    void CollectViewHistory(bool afterClose, tagSHOWN_HISTORY& needs) const;
    void QueueChartRedraw(const StkHandle& only, bool now);
    // The option market changed (contracts added, a new session): the boards refresh their quotes
    // and rebuild their series.
    void ReloadOptionsBoards() const;
    // Every chart view reloads the security it shows.
    void ReloadChartViews() const;
    // The auto-trade manager shuts down (the quote login ended, or receiving stopped).
    void ShutdownAutoTrade();

    // Closing. False while a view is busy or a custom-index update runs (which is then told
    // to stop); the close is tried again shortly.
    bool CanCloseNow();
    // The exit question ("真的要離開嗎?", answered yes after ten seconds): 1 go on, 0 stay.
    int AskExit();

protected:
    LRESULT OnRestoreLayout(WPARAM, LPARAM);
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
    // The drawing store's lists were replaced: every chart view lets go of the lists it holds.
    LRESULT OnDrawingsChanged(WPARAM, LPARAM);
    LRESULT OnStkShown(WPARAM, LPARAM ticket);
    LRESULT OnListTick(WPARAM, LPARAM);
    void OnTimer(UINT_PTR nIDEvent);

    void OnConnectDriver();
    void OnDisconnectDriver();
    void OnShowDriver();
    void OnSwitchDataSource();
    void OnTitlePaneDoubleClick();
    void OnRequestDriverData(UINT nID);
    void OnDeleteDriverCache();
    void OnUpdateWhileReceiving(CCmdUI* pCmdUI);
    void OnUpdateWhileStopped(CCmdUI* pCmdUI);
    LRESULT OnReceiveRestart(WPARAM, LPARAM);
    LRESULT OnQuoteServerFailed(WPARAM, LPARAM);
    LRESULT OnFrameStatus(WPARAM which, LPARAM);
    LRESULT OnAlertIndicatorToggle(WPARAM, LPARAM);
    LRESULT OnAlertIndicatorReset(WPARAM, LPARAM);
    LRESULT OnAlertIndicatorSet(WPARAM on, LPARAM);
    LRESULT OnAlertListDirty(WPARAM, LPARAM);
    LRESULT OnFrameProgress(WPARAM position, LPARAM total);
    LRESULT OnDriverPulse(WPARAM, LPARAM);
    LRESULT OnDriverInfo(WPARAM, LPARAM record);

    void OnClose();
    LRESULT OnExitRequest(WPARAM, LPARAM);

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
    // The securities the loaded time-pipe add-on shows.
    StkArray AddOnStks() const;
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
    // Timers that run whatever state the frame is in: the close retries and the receiving waits.
    bool OnCloseAndReceiveTimer(UINT_PTR nIDEvent);

    void SetReceiveStopped();
    void StopReceiving();
    void FlipReceiveImage();
    void ShowLastChange();
    void OnLogin(const tagDRV_PACKET& packet);
    void OnImportRequest(const tagDRV_PACKET& packet);
    void ShowInstallProgress();
    // The close after its questions: saves and releases everything and closes the window.
    void FinishClose();
    void SaveModifiedStores();
    void CloseDayAtExit(time32_t now);
    bool HasNewRealtimeData() const;
    bool IsNewDataMarket(CStkMarket* market) const;

    CStkData& m_store;
    CTickWriter& m_writer;
    CSTKDRV& m_link;
    CStkDrvData& m_packets;
    HWND m_hWnd = nullptr;
    CStkDoc* m_pDoc = nullptr;
    CStatusPanes* m_pPanes = nullptr;
    tagFRAME_ENTRIES m_entries;
    tagCLOSE_STEPS m_closeSteps;
    std::function<void()> m_restoreLayout;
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
    bool m_bIndexUpdateRunning = false;

    // Receiving.
    bool m_bDownloadQueryAsked = false;
    bool m_bRequestAfterConnect = false;
    DWORD m_nFailPromptTick = 0;
    bool m_bFailPromptShown = false;
    int m_nFailPromptChoice = 1;
    int m_nAlertImage = 0;
    int m_nDriverModeSetting = 0;
    std::string m_strBackfillText;
    std::string m_strInstallText;
    std::string m_strDownloadText;

    // Closing.
    bool m_bExitConfirmed = false;
    bool m_bExternalClose = false;
    bool m_bInClose = false;  // FinishClose runs
    bool m_bShutdownAutoTrade = true;
};
