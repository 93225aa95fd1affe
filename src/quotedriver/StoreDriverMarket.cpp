/*
 * Answers the V6 decoders by forwarding to the wrapped CStkMarket, to the security passed in, or
 * to shared objects such as the history link and the tick writer. It holds nothing but two
 * references, so feed state, prices and ticks change in the market itself. The tick store can be
 * absent: the methods that use it then give zero, give the direction already in the report, or do
 * nothing. Most session lookups go by the date of the security's own report, shifted to the local
 * zone; GetSessionCloseTime goes by the time it is given.
 */
#include "quotedriver/StoreDriverMarket.h"

#include <chrono>
#include <cstring>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkHisLink.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/TradeSession.h"
#include "foundation/MyCriticalSection.h"
#include "foundation/ProgramObject.h"
#include "foundation/TimeHelpers.h"
#include "history/QuoteStatistics.h"
#include "history/StkTickData.h"
#include "history/TickWriter.h"
#include "quotedriver/BackfillCutoff.h"
#include "history/TickStore.h"
#include "storage/ChangeStamp.h"

namespace {

// The order-statistics record's traded volume (value 3, after the time and values 1 and 2).
constexpr std::size_t kEntrustTradedOffset = 12;
// TakePreOpenEntrust zeroes this many bytes, so the buffer behind GetEntrustSnapshot must be at
// least this long.
constexpr std::size_t kEntrustSnapshotBytes = 40;

// The program's time stamp of a session's wall-clock date-time.
LONGLONG StampOf(TradeDateTime t)
{
    // The count is scaled as whole seconds: two seconds after 1970 began gives kEpochStamp +
    // 2000000. A TradeDateTime with a finer tick would need a cast to seconds first.
    return static_cast<LONGLONG>(stg::kEpochStamp) +
           t.time_since_epoch().count() * static_cast<LONGLONG>(stg::kMicrosecondsPerSecond);
}

// yyyymmdd of a time read at the machine's whole-hour offset east of UTC.
int DateShiftedByZone(time32_t t)
{
    using namespace std::chrono;
    // The sum is made in 64 bits so that the offset cannot overflow a 32-bit time, and floor puts
    // times before 1970 in the earlier day. With an offset of 8, t = 57600 becomes 86400, which is
    // 19700102.
    const sys_days day = floor<days>(sys_seconds(seconds(static_cast<LONGLONG>(t) + GetTimeZoneHours() * 3600LL)));
    return YmdFromDate(year_month_day(day));
}

}  // namespace

std::string CStoreDriverMarket::GetCode() const
{
    return m_market.GetMarketCode();
}

bool CStoreDriverMarket::HasV6Config() const
{
    return m_market.GetConfig() != nullptr;
}

bool CStoreDriverMarket::IsTaviFormat() const
{
    return m_market.IsTaviFormat();
}

// The state lives with the market, where the tick store saves the back-fill position.
tagDRV_FEED_STATE& CStoreDriverMarket::FeedState()
{
    return m_market.m_feedState;
}

void CStoreDriverMarket::SetDataChanged()
{
    m_market.SetFilesChanged();
}

void CStoreDriverMarket::SetFinanceChanged()
{
    m_market.GetFinanceLoader().SetFinanceChanged(true);
}

StkHandle CStoreDriverMarket::FindStk(const std::string& code)
{
    return m_store.FindStkInMarket(code, &m_market);
}

StkHandle CStoreDriverMarket::GetIndexStk()
{
    return m_market.GetIndexStk();
}

int CStoreDriverMarket::GetStkKind(const CStk& stk)
{
    return stk.GetKind();
}

int CStoreDriverMarket::GetPriceDecimals(const CStk& stk)
{
    return stk.GetPriceDecimals();
}

int CStoreDriverMarket::GetEntrustDepth()
{
    return m_market.GetEntrustDepth();
}

std::string CStoreDriverMarket::GetCfgString(int index)
{
    return m_market.GetCfgString(index);
}

int CStoreDriverMarket::GetMaxCodeLength()
{
    return m_market.m_nMaxCodeLength;
}

time32_t CStoreDriverMarket::GetLatestQuoteTime()
{
    return m_market.GetLatestQuoteTime();
}

void CStoreDriverMarket::RaiseLatestQuoteTime(time32_t t)
{
    m_market.RaiseLatestQuoteTime(t);
    // The arrival is stamped with the machine's clock, not with t, and on every call, even when t
    // is older than the time already held.
    m_market.NoteQuoteArrival(Time32Now());
}

void CStoreDriverMarket::RaiseSessionQuoteTime(CStk& stk, time32_t t)
{
    // Without a session for the report's date the time is dropped. The maximum keeps m_tickTime
    // from running backwards when an older quote comes in late.
    if (const std::shared_ptr<CTradeSession> session = stk.GetTradeSession(DateShiftedByZone(stk.CopyReport().time)))
        session->m_tickTime = std::max(session->m_tickTime, static_cast<int>(t));
}

float CStoreDriverMarket::GetTradeMinuteIndex(CStk& stk, time32_t t)
{
    std::tm tm {};
    if (!LocalTime32(t, &tm))
        return 0;
    // The time goes in as hhmmss, so 09:05:30 is passed as 90530. A time that LocalTime32 cannot
    // convert has already returned 0.
    return static_cast<float>(stk.GetElapsedMinutes(tm.tm_hour * 10000 + tm.tm_min * 100 + tm.tm_sec));
}

void CStoreDriverMarket::CalcMarketStats(tagSTK_REPORT& report)
{
    m_market.CalcMarketStats(&report);
}

int CStoreDriverMarket::CountDayTicks(const StkHandle& stk)
{
    const std::shared_ptr<CTickStore>& ticks = m_market.GetTickStore();
    return ticks ? ticks->CountDayTicks(stk) : 0;
}

time32_t CStoreDriverMarket::GetLastTickTime(const StkHandle& stk)
{
    const std::shared_ptr<CTickStore>& ticks = m_market.GetTickStore();
    return ticks ? ticks->GetLastTickTime(stk) : 0;
}

bool CStoreDriverMarket::ApplyTickQuote(const StkHandle& stk, const stg::struTICK& tick)
{
    return stk->ApplyTickQuote(tick);
}

void CStoreDriverMarket::QueueTicks(const StkHandle& stk, std::shared_ptr<std::vector<stg::struTICK>> ticks)
{
    // Without a tick store the batch is simply discarded.
    if (const std::shared_ptr<CTickStore>& store = m_market.GetTickStore())
        store->QueueTicks(stk, std::move(ticks));
}

int CStoreDriverMarket::TradeDirectionBits(const StkHandle& stk, const std::vector<stg::struTICK>& ticks)
{
    const std::shared_ptr<CTickStore>& store = m_market.GetTickStore();
    // Falling back to the report's own direction means that a caller which writes the result back,
    // as the V6 tick decoder does, keeps the old value.
    return store ? static_cast<int>(store->TradeDirectionBits(stk, ticks)) : static_cast<int>(stk->CopyReport().fDirection);
}

float CStoreDriverMarket::GetSpeedOfChange(const StkHandle& stk, time32_t at)
{
    return CalcRiseSpeed(stk, at);
}

bool CStoreDriverMarket::TakePreOpenEntrust(const StkHandle& stk, LONGLONG stamp)
{
    CStkHisLink* link = GetStkHisLink();
    const std::shared_ptr<CTradeSession> session = stk->GetTradeSession(DateShiftedByZone(stk->CopyReport().time));
    const std::shared_ptr<CEntrust>& book = stk->IsIndex() ? m_market.GetMarketEntrust() : stk->GetEntrustObject();
    // A stamp later than the first minute slot is no longer before the open. The test for empty
    // slots must come before front(), which is undefined on an empty list.
    if (link == nullptr || !session || session->m_minuteSlots.empty() || !book ||
        stamp > StampOf(session->m_minuteSlots.front().second))
        return false;
    const int count = link->GetEntrustCount(*book);
    float traded = 0;
    // The records are raw bytes, so the float is copied out instead of being read through a cast
    // pointer.
    if (count >= 1)
        std::memcpy(&traded, link->GetEntrustRecords(*book) + kEntrustTradedOffset, sizeof traded);
    // Only a book of one or two records with no traded volume in the first, and still marked as
    // pre-open, is taken.
    if (count < 1 || count > 2 || traded != 0 || !link->IsEntrustPreOpen(*book))
        return false;
    // Clearing the mark makes the book count once: the next call for it returns false unless the
    // mark is set again.
    link->SetEntrustPreOpen(*book, false);
    if (BYTE* snapshot = link->GetEntrustSnapshot(*book))
        std::memset(snapshot, 0, kEntrustSnapshotBytes);
    return true;
}

std::vector<StkHandle> CStoreDriverMarket::GetAllStks()
{
    return m_market.GetStks();
}

LONGLONG CStoreDriverMarket::GetBackfillCutoff(const StkHandle& stk)
{
    const std::shared_ptr<CTradeSession> session = stk->GetTradeSession(DateShiftedByZone(stk->CopyReport().time));
    // The leading :: reaches the free function; without it the member of the same name would hide
    // it. Without a session the result is 0.
    return session ? ::GetBackfillCutoff(*session) : 0;
}

void CStoreDriverMarket::ReloadTradeDirection(const StkHandle& stk)
{
    const std::shared_ptr<CTickStore>& store = m_market.GetTickStore();
    if (!store)
        return;
    CStkTickData loaded;
    int incremental = 0;
    store->LoadTicks(stk, loaded, incremental, 0);
    // The loading is done before the lock is taken, which then covers the packing and the write to
    // the report. The local tick data is dropped on return; the direction comes from the
    // security's own loaded ticks.
    CMyCriticalSection guard(stk->GetTickLock());
    stk->GetReport().fDirection = static_cast<float>(store->PackTick(stk, stk->GetTickLoaded()));
}

// The writer must not write the market's ticks while its securities are read again.
void CStoreDriverMarket::ReloadStkFiles()
{
    CTickWriter* writer = CProgramObject<CTickWriter>::Get();
    if (writer)
        writer->Stop();
    m_market.ReadStkFiles();
    if (writer)
        writer->Start();
}

time32_t CStoreDriverMarket::GetSessionCloseTime(const StkHandle& stk, time32_t now)
{
    const int date = TimeToDateInt(now, 1);
    const std::shared_ptr<CTradeSession> session = stk->GetTradeSession(date);
    const int segments = session ? TradeSegmentCount(session->m_tradeTime) : 0;
    // -1 means that the day has no session or no trading segment. Otherwise the end of the last
    // segment is widened from hhmm to hhmmss, for example 1330 to 133000.
    return segments == 0 ? -1 : MakeTime(date, session->m_tradeTime.wHhmm[segments - 1][1] * 100);
}

std::shared_ptr<stg::CStorage> CStoreDriverMarket::GetStorage(int fileKind)
{
    const auto& storages = m_market.GetStorages();
    const auto it = storages.find(fileKind);
    // Null tells the caller that the market keeps no table of this kind; OnHisBlockV6 then drops
    // the block.
    return it == storages.end() ? nullptr : it->second;
}

std::string CStoreDriverMarket::GetCompanyTextFolder()
{
    return m_market.GetF10Folder();
}
