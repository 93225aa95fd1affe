#include "history/TickWriter.h"

#include <algorithm>

#include "BaseObject/Stk.h"
#include "BaseObject/StkMarket.h"
#include "foundation/MyCriticalSection.h"
#include "history/TickStore.h"
#include "platform/sys/MessageApi.h"
#include "platform/sys/WinThread.h"

namespace {

constexpr DWORD kWaitMs = 1000;
constexpr DWORD kDisabledSleepMs = 1000;
constexpr UINT kMaskBits = 8;

}  // namespace

CTickWriter::CTickWriter() = default;

CTickWriter::~CTickWriter()
{
    Stop();
}

void CTickWriter::Start()
{
    if (!m_bEnabled.load() || !m_bStopped.load()) return;
    m_bStopRequested.store(false);
    m_bStopped.store(false);
    m_evData.SetEvent();
    m_evRequest.SetEvent();
    if (!AfxBeginThread(ThreadMain, this)) m_bStopped.store(true);
}

void CTickWriter::Stop()
{
    if (m_bStopped.load()) return;
    m_bStopRequested.store(true);
    m_evStop.SetEvent();
    m_bStopped.store(true);
    m_evEnded.Lock(INFINITE);
}

void CTickWriter::Shutdown()
{
    Stop();
    for (CStkMarket* market : GetMarkets()) {
        if (market->HasUnsavedChanges()) market->SaveStkFiles();
        if (const std::shared_ptr<CTickStore> store = market->GetTickStore()) {
            store->SaveCache();
            store->SaveResend();
        }
    }
}

void CTickWriter::RegisterMarket(CStkMarket& market)
{
    CMyCriticalSection guard(m_lock);
    if (std::find(m_markets.begin(), m_markets.end(), &market) == m_markets.end()) m_markets.push_back(&market);
}

std::vector<CStkMarket*> CTickWriter::GetMarkets() const
{
    CMyCriticalSection guard(m_lock);
    return m_markets;
}

void CTickWriter::AddRequest(CStkMarket& market, StkArray stks)
{
    {
        CMyCriticalSection guard(m_lock);
        m_requests.push_back({&market, std::move(stks)});
    }
    m_evRequest.SetEvent();
}

void CTickWriter::AddTotal(tagTICK_TOTAL total)
{
    {
        std::lock_guard guard(m_totalsLock);
        m_totals.push_back(std::move(total));
    }
    m_evTotals.SetEvent();
}

bool CTickWriter::HasTotals()
{
    return m_evTotals.Lock(0) != FALSE;
}

std::vector<tagTICK_TOTAL> CTickWriter::TakeTotals()
{
    std::lock_guard guard(m_totalsLock);
    std::vector<tagTICK_TOTAL> taken;
    taken.swap(m_totals);
    return taken;
}

void CTickWriter::ApplyTotal(const tagTICK_TOTAL& total)
{
    if (!total.stk) return;
    CStk& stk = *total.stk;
    CMyCriticalSection guard(stk.GetTickLock());
    tagSTK_REPORT& report = stk.GetReport();
    const size_t pending = stk.GetTickSummary().size();
    if (pending == 0) {
        report.fCurVolume = static_cast<float>(total.lastVolume);
        report.fTickCount = static_cast<float>(total.count);
        report.fVolumePerTick = total.count > 0 ? static_cast<float>(total.volume) / static_cast<float>(total.count) : 0;
        report.fDirection = static_cast<float>(total.mask);
        return;
    }
    // Ticks arrived after the write: their count and direction bits stay.
    report.fTickCount = static_cast<float>(total.count + static_cast<int>(pending));
    report.fVolumePerTick = report.fVolume / report.fTickCount;
    if (pending < kMaskBits) {
        const auto k = static_cast<UINT>(pending);
        const auto current = static_cast<UINT>(report.fDirection);
        report.fDirection = static_cast<float>((total.mask >> k) + (current & ~(255u >> k) & 255u));
    }
}

LRESULT CTickWriter::OnTickStoreEvent(WPARAM w)
{
    CStkMarket* market = nullptr;
    {
        CMyCriticalSection guard(m_lock);
        if (w >= m_markets.size()) return 0;
        market = m_markets[w];
    }
    StkArray due = SelectDueStks(*market, Time32Now());
    if (!due.empty()) AddRequest(*market, std::move(due));
    PostNotice(WM_TICK_STORE_EVENT, w + 1, 0);
    return 1;
}

StkArray CTickWriter::SelectDueStks(CStkMarket& market, time32_t now)
{
    const int zone = GetTimeZoneHours();
    StkArray due;
    for (const StkHandle& stk : market.GetStks()) {
        CMyCriticalSection guard(stk->GetTickLock());
        const std::vector<stg::struTICK>& pending = stk->GetTickSummary();
        if (!pending.empty()) {
            const time32_t first = CTickStore::KeyToTime(static_cast<ULONGLONG>(pending.front().key), zone);
            const time32_t last = CTickStore::KeyToTime(static_cast<ULONGLONG>(pending.back().key), zone);
            if (pending.size() >= kCacheWriteCount || now - last > kCacheWriteAge || last - first > kCacheWriteAge)
                due.push_back(stk);
        }
        if (!stk->GetTickLoaded().empty() && now - stk->LastTickLoadTime() > kLoadedCacheLife)
            stk->GetTickLoaded().clear();
    }
    return due;
}

void CTickWriter::PostNotice(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_post) m_post(message, wParam, lParam);
    else if (m_hNotifyWnd) PostMessage(m_hNotifyWnd, message, wParam, lParam);
}

UINT CTickWriter::ThreadMain(LPVOID param)
{
    static_cast<CTickWriter*>(param)->ThreadProc();
    return 0;
}

void CTickWriter::FlushMarkets()
{
    for (CStkMarket* market : GetMarkets()) {
        if (m_bStopRequested.load()) return;
        if (const std::shared_ptr<CTickStore> store = market->GetTickStore()) store->Flush();
    }
}

void CTickWriter::WriteRequests()
{
    while (!m_bStopRequested.load()) {
        tagREQUEST request;
        {
            CMyCriticalSection guard(m_lock);
            if (m_requests.empty()) return;
            request = std::move(m_requests.front());
            m_requests.erase(m_requests.begin());
        }
        if (const std::shared_ptr<CTickStore> store = request.market->GetTickStore()) store->WriteStkCaches(request.stks);
    }
}

void CTickWriter::ThreadProc()
{
    m_nThreadId.store(GetCurrentThreadId());
    int timeouts = 0;
    bool stopEvent = false;
    for (;;) {
        if (!m_bEnabled.load()) {
            Sleep(kDisabledSleepMs);
            continue;
        }
        const HANDLE events[3] = {m_evStop, m_evData, m_evRequest};
        const DWORD result = m_wait ? m_wait(3, events, kWaitMs) : WaitForMultipleObjects(3, events, FALSE, kWaitMs);
        if (result == WAIT_OBJECT_0 + 1) {
            m_evData.ResetEvent();
            FlushMarkets();
        } else if (result == WAIT_OBJECT_0 + 2) {
            m_evRequest.ResetEvent();
            WriteRequests();
        } else if (result == WAIT_TIMEOUT) {
            if (++timeouts == kIdleTimeoutCycle) timeouts = 0;
            if (timeouts % kIdleTimeoutsPerNotice == 0) PostNotice(WM_TICK_STORE_EVENT, 0, 0);
        } else {
            stopEvent = result == WAIT_OBJECT_0;
            break;
        }
    }
    if (stopEvent) m_evStop.ResetEvent();
    m_evEnded.SetEvent();
}
