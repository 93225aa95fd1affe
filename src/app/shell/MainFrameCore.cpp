/*
 * Routes the window's messages to their handlers and does the application's idle work. OnWndMsg is
 * the way in: commands go through OnCmdMsg, other messages through a lookup in the message map,
 * and FALSE leaves a message to the caller. The constructor makes the entries and close steps
 * reachable program-wide, and the destructor withdraws them. The timers run on the attached
 * window, so Attach has to come before StartTimers. OnIdle works in small portions and reports
 * whether it should be called again.
 */
#include "app/shell/MainFrameCore.h"

#include "BaseObject/StkMessages.h"
#include "app/ShellMessages.h"
#include "chartview/ChartViewMessages.h"
#include "foundation/ProgramObject.h"
#include "history/TickWriter.h"
#include "platform/sys/MessageApi.h"
#include "quotedriver/StkDrvData.h"
#include "settings/OptionSlots.h"

BEGIN_MESSAGE_MAP(CMainFrameCore, CCmdTarget)
    ON_MESSAGE(WM_RESTORE_LAYOUT, OnRestoreLayout)
    ON_MESSAGE(WM_STK_DATA_CHANGED, OnStkDataChanged)
    ON_MESSAGE(WM_QUOTE_UPDATE, OnQuoteUpdate)
    ON_MESSAGE(WM_STK_CHANGED, OnStkChanged)
    ON_MESSAGE(WM_TICK_STORE_EVENT, OnTickStoreEvent)
    ON_MESSAGE(WM_STK_EXTRA_READY, OnStkExtraReady)
    ON_MESSAGE(WM_PKG_SPLIT_INSTALLED, OnSplitDataInstalled)
    ON_MESSAGE(WM_PKG_BLOCKS_INSTALLED, OnBlockDataInstalled)
    ON_MESSAGE(WM_PKG_BARS_INSTALLED, OnBarsInstalled)
    ON_MESSAGE(WM_RELOAD_PERIOD_DATA, OnReloadPeriodData)
    ON_MESSAGE(WM_REDRAW_CHARTS, OnRedrawCharts)
    ON_MESSAGE(WM_DRAWINGS_CHANGED, OnDrawingsChanged)
    ON_MESSAGE(WM_STK_SHOWN, OnStkShown)
    ON_MESSAGE(WM_LIST_TICK, OnListTick)
    ON_WM_TIMER()
    ON_WM_CLOSE()
    ON_MESSAGE(WM_EXIT_REQUEST, OnExitRequest)
    ON_MESSAGE(WM_RECEIVE_RESTART, OnReceiveRestart)
    ON_MESSAGE(WM_QUOTE_SERVER_FAILED, OnQuoteServerFailed)
    ON_MESSAGE(WM_FRAME_STATUS, OnFrameStatus)
    ON_MESSAGE(WM_ALERT_INDICATOR_TOGGLE, OnAlertIndicatorToggle)
    ON_MESSAGE(WM_ALERT_INDICATOR_RESET, OnAlertIndicatorReset)
    ON_MESSAGE(WM_ALERT_INDICATOR_SET, OnAlertIndicatorSet)
    ON_MESSAGE(WM_ALERT_LIST_DIRTY, OnAlertListDirty)
    ON_MESSAGE(WM_FRAME_PROGRESS, OnFrameProgress)
    ON_MESSAGE(WM_DRIVER_PULSE, OnDriverPulse)
    ON_MESSAGE(WM_DRIVER_INFO, OnDriverInfo)
    ON_COMMAND(kConnectCommand, OnConnectDriver)
    ON_COMMAND(kDisconnectCommand, OnDisconnectDriver)
    ON_UPDATE_COMMAND_UI(kDisconnectCommand, OnUpdateWhileReceiving)
    ON_COMMAND(kShowDriverCommand, OnShowDriver)
    ON_UPDATE_COMMAND_UI(kShowDriverCommand, OnUpdateWhileReceiving)
    ON_COMMAND(kSwitchSourceCommand, OnSwitchDataSource)
    ON_COMMAND(kTitlePane, OnTitlePaneDoubleClick)
    ON_UPDATE_COMMAND_UI(kVipDriverCommand, OnUpdateWhileReceiving)
    ON_COMMAND_RANGE(kRequestDriverFirst, kRequestDriverLast, OnRequestDriverData)
    ON_COMMAND(kDeleteDriverCacheCommand, OnDeleteDriverCache)
    ON_UPDATE_COMMAND_UI(kDeleteDriverCacheCommand, OnUpdateWhileStopped)
END_MESSAGE_MAP()

CMainFrameCore::CMainFrameCore(CStkData& store, CTickWriter& writer, CSTKDRV& link, CStkDrvData& packets)
    : m_store(store), m_writer(writer), m_link(link), m_packets(packets)
{
    CProgramObject<tagFRAME_ENTRIES>::Install(&m_entries);
    CProgramObject<tagCLOSE_STEPS>::Install(&m_closeSteps);
}

CMainFrameCore::~CMainFrameCore()
{
    // Withdrawn in the reverse order of the constructor, and before the two members themselves are
    // destroyed, so a lookup through CProgramObject cannot reach a dead object.
    CProgramObject<tagCLOSE_STEPS>::Remove(&m_closeSteps);
    CProgramObject<tagFRAME_ENTRIES>::Remove(&m_entries);
}

LRESULT CMainFrameCore::OnRestoreLayout(WPARAM, LPARAM)
{
    // Calling an empty std::function throws, so the message does nothing until SetLayoutRestore
    // has supplied one.
    if (m_restoreLayout) m_restoreLayout();
    return 0;
}

BOOL CMainFrameCore::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The low word of wParam is the command id and the high word the notification code, which is 0
    // for a menu choice.
    if (message == WM_COMMAND) {
        if (!OnCmdMsg(LOWORD(wParam), HIWORD(wParam), nullptr, nullptr)) return FALSE;
        *pResult = 1;
        return TRUE;
    }
    // When no entry matches, *pResult stays untouched and the caller goes on with its own
    // handling.
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(GetMessageMap(), message, 0, 0);
    if (!entry) return FALSE;
    *pResult = entry->pfn(this, wParam, lParam, 0, nullptr);
    return TRUE;
}

// With a null window SetTimer ignores the given id and makes up its own, so the ids tested in
// OnTimer would not arrive.
void CMainFrameCore::StartTimers()
{
    ::SetTimer(m_hWnd, kClockTimer, 1000);
    ::SetTimer(m_hWnd, kMinuteTimer, 60000);
    ::SetTimer(m_hWnd, kPositionsTimer, 10000);
    ::SetTimer(m_hWnd, kOrderClientTimer, 3000);
    ::SetTimer(m_hWnd, kViewTimer, static_cast<UINT>(GetOptionInt(EOption::IndicatorInterval)));
}

void CMainFrameCore::RestartViewTimer()
{
    ::KillTimer(m_hWnd, kViewTimer);
    ::SetTimer(m_hWnd, kViewTimer, static_cast<UINT>(GetOptionInt(EOption::ListRefreshMs)));
}

bool CMainFrameCore::IsBoardStk(const StkHandle& stk) const
{
    // The first test keeps an empty handle from matching a board slot that is empty too.
    return stk && (stk == m_boardStks[0] || stk == m_boardStks[1]);
}

BOOL CMainFrameCore::OnIdle()
{
    // Totals go before back-fill: while there are some, the packet window is not touched in this
    // call, and TRUE asks for another idle call that may reach it.
    if (m_writer.HasTotals()) {
        bool boardChanged = false;
        for (const tagTICK_TOTAL& total : m_writer.TakeTotals()) {
            CTickWriter::ApplyTotal(total);
            boardChanged = boardChanged || IsBoardStk(total.stk);
        }
        // One status message serves the whole batch, however many of its totals belong to board
        // securities.
        if (boardChanged) ::PostMessage(m_hWnd, WM_FRAME_STATUS, 0, 0);
        return TRUE;
    }
    return m_packets.DrainBackfill() != 0 ? TRUE : FALSE;
}
