// The main frame core's close: waits while a view or a custom-index update is busy, the exit
// question, the stop of receiving first, then the close of day offered at exit and the saving
// and release of everything in a fixed order.
#include <string>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/dialogs/StkViewBase.h"
#include "app/QuoteLogin.h"
#include "app/ShellMessages.h"
#include "app/shell/CloseOfDayTimes.h"
#include "app/shell/MainFrameCore.h"
#include "drawing/StkDrawObjects.h"
#include "formulas/FormulaTree.h"
#include "foundation/ProgramObject.h"
#include "history/CloseOfDay.h"
#include "platform/sys/MessageApi.h"
#include "platform/sys/MsgWnd.h"
#include "platform/sys/UiService.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Wnd.h"
#include "quotedriver/DriverMarket.h"
#include "quotedriver/DriverStore.h"
#include "quotedriver/STKDRV.h"
#include "settings/OptionSlots.h"
#include "settings/StkDataStartup.h"
#include "settings/SystemOptions.h"
#include "widgets/TimeOutDlg.h"

namespace {

constexpr const char* kExitQuestion = "真的要離開嗎?";
constexpr const char* kCloseDayQuestion = "接收過新的即時數據，是否做收盤處理?";
// The futures market whose data also counts as new real-time data.
constexpr const char* kFuturesIndexLabel = "TFFITX";

// The close under way, however it ends.
class CCloseRun {
public:
    explicit CCloseRun(bool& flag) : m_flag(flag) { m_flag = true; }
    ~CCloseRun() { m_flag = false; }
    CCloseRun(const CCloseRun&) = delete;
    CCloseRun& operator=(const CCloseRun&) = delete;

private:
    bool& m_flag;
};

}  // namespace

bool CMainFrameCore::CanCloseNow()
{
    bool viewsReady = true;
    ForEachView([&](CView&, CStkViewBase& role) { viewsReady = role.CanCloseNow() && viewsReady; });
    if (!viewsReady) return false;
    if (m_bIndexUpdateRunning) {
        m_link.m_bIndicesUpToDate = 0;
        m_store.SetAppActive(false);
        ::KillTimer(m_hWnd, kIndexTimer);
        return false;
    }
    return true;
}

int CMainFrameCore::AskExit()
{
    if (GetOptionInt(EOption::AskBeforeExit) == 0 || m_bExternalClose) return 1;
    CTimeOutDlg question(dynamic_cast<CWnd*>(CMsgWnd::FromHandlePermanent(m_hWnd)));
    question.m_strQuestion = kExitQuestion;
    return question.DoModal() == IDOK ? 1 : 0;
}

void CMainFrameCore::OnClose()
{
    // A close runs from the program's own loop, never inside a dialog's or inside itself.
    if (m_bInClose) return;
    if (CDialog::IsInModalLoop() || !CanCloseNow()) {
        ::SetTimer(m_hWnd, kCloseRetryTimer, kCloseRetry);
        return;
    }
    if (!m_bExitConfirmed && !AskExit()) return;
    m_bExitConfirmed = true;
    // Receiving stops first; the driver's answer to the stop brings the close back here.
    if (!m_link.m_bExitAfterStop && m_link.m_bReceiving) {
        m_link.m_bExitAfterStop = 1;
        OnDisconnectDriver();
        return;
    }
    m_link.m_bExitAfterStop = 0;
    FinishClose();
}

LRESULT CMainFrameCore::OnExitRequest(WPARAM, LPARAM)
{
    if (m_bInClose) return 1;
    // The dialogs that run end first (each with the answer that does the least); the close
    // follows from the loop outside them.
    if (CDialog::IsInModalLoop()) {
        CDialog::EndModalLoops();
        ::SetTimer(m_hWnd, kExitRetryTimer, kCloseRetry);
        return 1;
    }
    if (!CanCloseNow()) {
        ::SetTimer(m_hWnd, kExitRetryTimer, kCloseRetry);
        return 1;
    }
    m_bExternalClose = true;
    OnClose();
    return 1;
}

void CMainFrameCore::FinishClose()
{
    // A request that arrives while the close pumps messages changes nothing: the layout is
    // written once, from the whole frame.
    const CCloseRun closing(m_bInClose);
    m_store.SaveTickLabels();
    if (m_bShutdownAutoTrade) {
        ShutdownAutoTrade();
        m_bShutdownAutoTrade = false;
    }
    m_entries.unloadPlugins.Each();
    for (UINT_PTR timer : {kClockTimer, kMinuteTimer, kPositionsTimer, kOrderClientTimer, kIndexTimer})
        ::KillTimer(m_hWnd, timer);
    if (m_link.m_bReceiving) m_link.Stop();
    CloseDayAtExit(Time32Now());
    m_closeSteps.saves.EachReversed();
    ReleaseStkData(m_store);
    SaveModifiedStores();
    if (CQuoteLogin* login = CProgramObject<CQuoteLogin>::Get()) login->ClearPassword();
    if (m_closeSteps.closeWindow) m_closeSteps.closeWindow();
    else if (CMsgWnd* wnd = CMsgWnd::FromHandlePermanent(m_hWnd)) wnd->DestroyWindow();
}

void CMainFrameCore::SaveModifiedStores()
{
    if (CFormulaTree* formulas = CProgramObject<CFormulaTree>::Get()) formulas->SaveFormulaFiles();
    if (CStkDrawObjects* drawings = CProgramObject<CStkDrawObjects>::Get()) drawings->SaveModified();
    m_entries.saveModifiedStores.Each();
}

void CMainFrameCore::CloseDayAtExit(time32_t now)
{
    if (GetOptionInt(EOption::OfferCloseOnExit) == 0 || !IsWeekday(now) || !HasNewRealtimeData()) return;
    if (AfxMessageBox(kCloseDayQuestion, MB_YESNO) != IDYES) return;
    const tagDATA_ARCHIVE_OPTIONS& archive = g_Options.DataArchive;
    const tagCLOSE_SAVE save{archive.bSaveTickData != 0, archive.bSaveMin1Data != 0, archive.bSaveMin5Data != 0,
                             archive.bSaveDayData != 0};
    time32_t reference = now;
    int processed = 0;
    for (int i = 0; i < m_store.GetMarketArraySize(); ++i) {
        CStkMarket& market = *m_store.GetMarket(i);
        if (!IsListedMarket(archive.strMarkets, market.GetMarketCode())) continue;
        const time32_t lastClose = LastCloseToday(market, now);
        if (lastClose < 0 || market.m_bAutoCloseTried || market.m_bCloseDone || now < lastClose + kExitCloseDelay)
            continue;
        market.m_bAutoCloseTried = true;
        if (!RunCloseOfDay(market, market.GetTradeDate(), save)) continue;
        reference = market.GetTradeDate();
        ++processed;
    }
    if (processed > 0 && archive.bSaveExtData && !m_entries.recalcExtData.IsEmpty()) {
        const time32_t zone = static_cast<time32_t>(GetTimeZoneHours()) * 3600;
        m_entries.recalcExtData.Each((zone + reference) / 86400 * 86400);
    }
}

bool CMainFrameCore::HasNewRealtimeData() const
{
    if (IsNewDataMarket(m_store.GetMarket(0))) return true;
    const StkHandle futures = m_store.FindStkById(kFuturesIndexLabel);
    return futures && IsNewDataMarket(m_store.GetMarket(futures->GetMarketIndex()));
}

// The market took quotes since its last close of day, and its index traded to the day's last minute.
bool CMainFrameCore::IsNewDataMarket(CStkMarket* market) const
{
    CDriverStore* driverStore = m_link.GetStore();
    CDriverMarket* fed = market && driverStore ? driverStore->FindDriverMarket(market->GetMarketCode()) : nullptr;
    if (!fed || fed->FeedState().bChangeFlag1 || !fed->FeedState().bChangeFlag2) return false;
    const StkHandle index = market->GetIndexStk();
    return market->GetTradeDate() != market->m_tLastCloseDate && index &&
           static_cast<int>(index->GetReport().fMinutes) == market->GetTradeTime()->nTotalMinutes;
}
