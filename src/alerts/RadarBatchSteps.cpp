/*
 * Routes the driver link's three radar entries into two rule sets and a tracker, all held by
 * reference. The batch counters are the state the steps share: OnBatchStart zeroes them, the ticks
 * run in between, and OnBatchEnd reports those above zero. A batch's start must therefore come
 * before its ticks and its end after them.
 */
#include "alerts/RadarBatchSteps.h"

#include "BaseObject/Stk.h"
#include "alerts/RadarArray.h"
#include "alerts/RadarMini.h"
#include "platform/sys/MessageApi.h"
#include "platform/sys/WinMessages.h"

CRadarBatchSteps::CRadarBatchSteps(CRadarArray& marketSet, CRadarArray& watchSet, CRadarMini& tracker)
    : m_market(marketSet), m_watch(watchSet), m_tracker(tracker)
{
}

void CRadarBatchSteps::JoinLink(tagDRV_LINK_ENTRIES& link, const std::string& name, int place)
{
    // The callbacks capture this object, so LeaveLink must run with the same name before it is
    // destroyed.
    link.radarBatchStart.Join(name, place, [this] { OnBatchStart(); });
    link.radarTick.Join(name, place, [this](const tagDRV_RADAR_TICK& tick) { OnTick(tick); });
    link.radarBatchEnd.Join(name, place, [this](HWND mainWnd) { OnBatchEnd(mainWnd); });
}

void CRadarBatchSteps::LeaveLink(tagDRV_LINK_ENTRIES& link, const std::string& name)
{
    link.radarBatchStart.Leave(name);
    link.radarTick.Leave(name);
    link.radarBatchEnd.Leave(name);
}

void CRadarBatchSteps::OnBatchStart()
{
    m_market.m_nBatchNewHits = 0;
    m_watch.m_nBatchNewHits = 0;
    m_tracker.m_nBatchCount = 0;
}

void CRadarBatchSteps::OnTick(const tagDRV_RADAR_TICK& tick)
{
    if (!tick.stk)
        return;
    const CStk& stk = *tick.stk;
    const bool market = m_market.m_bRunning && stk.HasFlag(STK_FLAG_RADAR_BLOCK);
    // Runs before the index and gap tests below, so the tracker also takes ticks that the scans
    // skip.
    if (market && tick.prevVolume != 0)
        m_tracker.OnTick(tick.stk, tick.time, tick.prevHigh, tick.prevLow);
    if (!m_market.m_bRunning && !m_watch.m_bRunning)
        return;
    // Computed in 64 bits, so the subtraction cannot overflow. A gap of 69 seconds is scanned, one
    // of 70 is not.
    if (stk.IsIndex() || static_cast<LONGLONG>(tick.time) - tick.prevTickTime >= kScanGapSeconds)
        return;
    const tagRADAR_TICK scanned{tick.stk,     tick.time,     tick.prevLast, tick.prevBid1,
                                tick.prevAsk1, tick.prevHigh, tick.prevLow,  tick.nDirection};
    if (m_watch.m_bRunning && stk.HasFlag(STK_FLAG_MY_BLOCK))
        m_watch.Scan(scanned);
    if (market)
        m_market.Scan(scanned);
}

void CRadarBatchSteps::OnBatchEnd(HWND mainWnd)
{
    EndSet(m_market, kMarketRadarCommand, mainWnd);
    if (m_tracker.m_nBatchCount > 0)
        m_entries.refreshTracker.Each();
    EndSet(m_watch, kWatchRadarCommand, mainWnd);
}

void CRadarBatchSteps::EndSet(CRadarArray& set, UINT command, HWND mainWnd)
{
    if (set.m_nBatchNewHits <= 0)
        return;
    set.m_bModified = 1;
    // Without a main window the listeners are told that no command follows.
    const bool popsUp = set.GetRules().bPopup && mainWnd;
    m_entries.showNewHits.Each(set.GetListKind(), set.m_nBatchNewHits, popsUp);
    if (popsUp)
        ::PostMessage(mainWnd, WM_COMMAND, command, 0);
}
