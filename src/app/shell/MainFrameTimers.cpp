// The main frame core's timers: the clock second, the minute with its automatic close of day,
// the chart refresh, the receiving-only list and custom-index ticks and the auto-trade beats.
#include <cstdio>
#include <ctime>
#include <string>

#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "app/ShellMessages.h"
#include "app/shell/CloseOfDayTimes.h"
#include "app/shell/MainFrameCore.h"
#include "app/shell/StatusPanes.h"
#include "history/CloseOfDay.h"
#include "history/HisFileSet.h"
#include "history/QuoteStatistics.h"
#include "platform/sys/MessageApi.h"
#include "quotedriver/STKDRV.h"
#include "quotedriver/StkDrvData.h"
#include "settings/OptionSlots.h"
#include "settings/SystemOptions.h"

namespace {

constexpr int kHistoryFlushTicks = 5;  // seconds between two commits of the history tables
constexpr const char* kStockMarkets[] = {"SZ", "SH", "TW", "TO"};

bool IsStockMarket(const std::string& code)
{
    for (const char* stock : kStockMarkets)
        if (code == stock) return true;
    return false;
}

}  // namespace

void CMainFrameCore::OnTimer(UINT_PTR nIDEvent)
{
    if (OnCloseAndReceiveTimer(nIDEvent)) return;
    // Nothing else runs before start-up made the document, nor while a close waits for the driver.
    if (m_link.m_bExitAfterStop || !m_pDoc) return;
    const time32_t now = Time32Now();
    switch (nIDEvent) {
    case kClockTimer:
        OnClockTick(now);
        break;
    case kListTimer:
        if (!m_link.m_bListUpToDate) OnListTick(0, 0);
        m_link.m_bListUpToDate = 1;
        break;
    case kMinuteTimer:
        OnMinuteTick(now);
        break;
    case kIndexTimer:
        if (m_link.m_bReceiving && !m_link.m_bIndicesUpToDate) {
            m_link.m_bIndicesUpToDate = 1;
            // It pumps messages; a close meanwhile stops it (CanCloseNow).
            m_store.SetAppActive(true);
            m_bIndexUpdateRunning = true;
            m_store.UpdateCustomIndices(true);
            m_bIndexUpdateRunning = false;
        }
        break;
    case kViewTimer:
        OnViewTimer();
        break;
    case kPositionsTimer:
        m_entries.sendStrategyPositions.Each();
        break;
    case kOrderClientTimer:
        m_entries.checkOrderClient.Each();
        break;
    default:
        break;
    }
}

void CMainFrameCore::OnViewTimer()
{
    ::KillTimer(m_hWnd, kViewTimer);
    FlushChartUpdates();
    ::SetTimer(m_hWnd, kViewTimer, static_cast<UINT>(GetOptionInt(EOption::ListRefreshMs)));
}

void CMainFrameCore::OnClockTick(time32_t now)
{
    m_link.CheckBackfillWatch(now);
    m_link.OnMinuteTimer(now);
    if (m_pPanes) {
        std::tm local{};
        LocalTime32(now, &local);
        char clock[16];
        std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
        m_pPanes->ShowClock(clock);
        m_pPanes->ShowReceiveState(m_link.m_bReceiving && m_link.m_bQuoteLogin, m_nReceiveImage);
    }
    if (!m_link.m_bQuoteLogin) m_entries.closeSilentStrategyLinks.Each(now);
    SendContractMonth(now);
    if (++m_nClockTicks % kHistoryFlushTicks == 0) {
        m_nClockTicks = 0;
        for (int i = 0; i < m_store.GetMarketArraySize(); ++i) CommitStorages(m_store.GetMarket(i)->GetStorages());
    }
}

void CMainFrameCore::SendContractMonth(time32_t now)
{
    if (m_entries.getContractMonth.IsEmpty() || m_entries.setContractMonth.IsEmpty()) return;
    std::tm local{};
    if (!LocalTime32(now, &local)) return;
    const int month = local.tm_mon + 1;
    const int announced = m_entries.getContractMonth.FirstAnswer([](int answer) { return answer != 0; });
    // Any other month, so that January follows December.
    if (announced <= 0 || announced == month) return;
    m_entries.setContractMonth.Each(month);
    if (m_entries.sendToOrderClient.IsEmpty()) return;
    char text[96];
    std::snprintf(text, sizeof text, "<WISPTRADER><Order action = \"CurMonth\" value = \"%d\"/></WISPTRADER>", month);
    m_entries.sendToOrderClient.Each(kContractMonthCode, text);
}

void CMainFrameCore::OnMinuteTick(time32_t now)
{
    RefreshQuoteStatistics();
    if (m_link.m_bReceiving) {
        m_nTicksLastMinute = m_link.m_nRecordTotal - m_nPreviousTickTotal;
        m_nPreviousTickTotal = m_link.m_nRecordTotal;
    }
    if (!IsOptionOn(EOption::AutoCloseOfDay) || !IsWeekday(now) || m_bAutoCloseRunning || IsCloseOfDayRunning())
        return;
    m_bAutoCloseRunning = true;
    time32_t referenceDate = now;
    const int stockMarketsClosed = RunAutoClose(now, referenceDate);
    m_bAutoCloseRunning = false;
    if (stockMarketsClosed > 0) RunAfterCloseActions(referenceDate);
}

int CMainFrameCore::RunAutoClose(time32_t now, time32_t& referenceDate)
{
    const tagDATA_ARCHIVE_OPTIONS& archive = g_Options.DataArchive;
    const tagCLOSE_SAVE save{archive.bSaveTickData != 0, archive.bSaveMin1Data != 0, archive.bSaveMin5Data != 0,
                             archive.bSaveDayData != 0};
    const time32_t delay = GetOptionInt(EOption::CloseDelayMinutes) * 60;
    int stockMarketsClosed = 0;
    for (int i = 0; i < m_store.GetMarketArraySize(); ++i) {
        CStkMarket& market = *m_store.GetMarket(i);
        if (!IsListedMarket(archive.strMarkets, market.GetMarketCode())) continue;
        const time32_t lastClose = LastCloseToday(market, now);
        if (lastClose < 0 || market.m_bAutoCloseTried || market.m_bCloseDone) continue;
        const time32_t closeTime = lastClose + delay;
        if (now < closeTime || now >= closeTime + kAutoCloseWindow) continue;
        // A failed close keeps the mark: the market is not tried again today.
        market.m_bAutoCloseTried = true;
        if (!RunCloseOfDay(market, market.GetTradeDate(), save)) continue;
        referenceDate = market.GetTradeDate();
        if (IsStockMarket(market.GetMarketCode())) ++stockMarketsClosed;
    }
    return stockMarketsClosed;
}

void CMainFrameCore::RunAfterCloseActions(time32_t referenceDate)
{
    const bool act = IsOptionOn(EOption::ActAfterClose);
    const int action = GetOptionInt(EOption::AfterCloseAction);
    if (act && action == kStopReceiving && m_link.m_bReceiving)
        ::SendMessage(m_hWnd, WM_COMMAND, CStkDrvData::kDisconnectCommand, 0);
    if (g_Options.DataArchive.bSaveExtData && !m_entries.recalcExtData.IsEmpty()) {
        const time32_t zone = static_cast<time32_t>(GetTimeZoneHours()) * 3600;
        m_entries.recalcExtData.Each((referenceDate + zone) / 86400 * 86400);
    }
    if (!act) return;
    if (action == kPowerOff) {
        // The program closes through its normal close sequence first, so nothing is lost.
        m_bPowerOffWanted = true;
        ::PostMessage(m_hWnd, WM_CLOSE, 0, 0);
    } else if (action == kCloseProgram) {
        ::PostMessage(m_hWnd, WM_CLOSE, 0, 0);
    }
}
