// CStk: the derived words of the quote, its reset and start-of-day seeding, the floating
// shares, the recent-minute prices, and the load of stored bars.
#include "BaseObject/Stk.h"

#include <algorithm>
#include <atomic>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkHisLink.h"
#include "BaseObject/StkMarketBase.h"
#include "BaseObject/StkOptions.h"
#include "BaseObject/TradeHours.h"
#include "foundation/LogThread1.h"
#include "foundation/MyCriticalSection.h"
#include "foundation/TimeHelpers.h"
#include "platform/base/CodePage.h"

namespace {

constexpr size_t kMaxMinutePrices = 31;
// With the last tick at 10:00:30, seeding takes ticks after 09:30:30, which touch at most 31 clock
// minutes.
constexpr time32_t kMinuteSeedSeconds = 1800;

std::atomic<CLogThread1*> g_diagnosticLog{nullptr};

// Volume ratio: today's volume against the five-day average scaled to the minutes traded.
void SetVolumeRatio(tagSTK_REPORT& r, int dayMinutes)
{
    // When an input is below 1 the old ratio stays. Example: an average of 24000 over 240 minutes
    // is 100 a minute; after 60 minutes 6000 is expected, so a volume of 9000 gives 1.5.
    if (r.fAvgVolume5 >= 1 && r.fMinutes >= 1 && dayMinutes >= 1)
        r.fVolumeRatio = r.fVolume / (r.fAvgVolume5 / static_cast<float>(dayMinutes) * r.fMinutes);
}

// Best bid and ask, the shown volumes on each side, their difference and ratio.
void CalcBidAskWords(tagSTK_REPORT& r, int depth)
{
    r.fBestBid = r.fBuyPrice[0];
    r.fBestAsk = r.fSellPrice[0];
    float bid = r.fBuyVolume[0] + r.fBuyVolume[1] + r.fBuyVolume[2];
    float ask = r.fSellVolume[0] + r.fSellVolume[1] + r.fSellVolume[2];
    if (depth > 3) {
        bid += r.fBuyVolume45[0] + r.fBuyVolume45[1];
        ask += r.fSellVolume45[0] + r.fSellVolume45[1];
    }
    r.fBidVolumeSum = bid;
    r.fAskVolumeSum = ask;
    r.fBidAskDiff = bid - ask;
    // Runs from -100 to 100: 300 bid against 100 asked gives 50. An empty book gives 0 instead of
    // dividing by zero.
    r.fBidAskRatio = bid + ask > FLT_MIN ? (bid - ask) / (bid + ask) * 100 : 0;
}

}  // namespace

void CStk::SetDiagnosticLog(CLogThread1* log)
{
    g_diagnosticLog.store(log);
}

// Writes the price words into r, which the caller must keep locked if it is shared. stk serves
// only the futures-like case and may be null; floatShares of exactly 1 leaves the turnover alone.
void CalcReportChange(tagSTK_REPORT& r, float floatShares, CStk* stk)
{
    r.fChange = r.fLast - r.fPrevClose;
    if (r.fPrevClose > 0.0001f) {
        r.fAmplitude = (r.fHigh - r.fLow) / r.fPrevClose * 100;
        r.fChangeRate = (r.fLast - r.fPrevClose) / r.fPrevClose * 100;
    } else {
        r.fAmplitude = 0;
        r.fChangeRate = 0;
    }
    if (floatShares > 1) {
        r.fTurnover = r.fVolume / floatShares * 100;
    } else if (floatShares < 1 && stk && stk->IsFuturesLike()) {
        // The change of open interest goes into the security's own quote, whatever r is.
        CMyCriticalSection guard(stk->GetTickLock());
        tagSTK_REPORT& own = stk->GetReport();
        // For these securities the two words hold today's and the previous day's open interest:
        // 1200 against 1000 gives 200.
        own.fTurnover = own.fAmount - own.fTotalValue;
    }
}

void CStk::CalcDynaDataEx()
{
    if (CopyReport().fLast <= 0) return;
    // The finance-only form returns before it would load bars, so a quote update does not read
    // stored history for it; these values are fetched before the lock is taken.
    const float floatShares = GetCapital(true);
    const CStkMarketBase* market = GetMarket();
    const int depth = market ? market->GetEntrustDepth() : 3;
    if (!HasFlag(STK_FLAG_SPREAD)) CalcVolRatio();

    bool logged = false;
    float avgPrice = 0;
    {
        CMyCriticalSection guard(m_csTick);
        tagSTK_REPORT& r = m_report;
        if (HasFlag(STK_FLAG_SPREAD))
            r.fChange = r.fLast - r.fPrevClose;
        else
            CalcReportChange(r, floatShares, this);
        if (!IsFuturesLike()) {
            r.fAvgPrice = r.fVolume > FLT_MIN ? r.fAmount / r.fVolume / 1000 : r.fLast;
            // An average outside the day's range, with a small tolerance, is dropped to 0. An
            // amount of 5,000,000 and a volume of 100 give 50, kept if the low is 49 and the high
            // 52.
            if (r.fAvgPrice > r.fHigh + 0.0001f || r.fAvgPrice < r.fLow - 0.0001f) r.fAvgPrice = 0;
            logged = true;
            avgPrice = r.fAvgPrice;
        }
        // In an index quote the volume words count member securities, so they must not be summed
        // as book volumes.
        if (!IsIndex()) CalcBidAskWords(r, depth);
    }
    // Logged from a copy after this scope's lock is released, so formatting and writing do not
    // hold up other users of the quote.
    if (logged) LogAvgPrice(avgPrice);
}

void CStk::LogAvgPrice(float avgPrice) const
{
    CLogThread1* log = g_diagnosticLog.load();
    if (!log) return;
    std::tm tm{};
    char when[32] = "";
    if (LocalTime32(Time32Now(), &tm)) std::strftime(when, sizeof(when), "%Y-%m-%d %H:%M:%S", &tm);
    char line[512];
    const int n = std::snprintf(line, sizeof(line), "%s▽%s;%s;%d▼: %s PJJ : %f.\r\n", when, "BaseObject\\StkData",
                                "CStk::CalcDynaDataEx", __LINE__, m_strCode.c_str(), avgPrice);
    if (n <= 0) return;
    // snprintf returns the full length even when it cut the line: 600 becomes 511, the characters
    // really in the buffer.
    const std::string record = Utf8ToCp950(std::string_view(line, std::min<size_t>(n, sizeof(line) - 1)));
    log->Log(CLogThread1::kindLog, static_cast<int>(record.size()), record.data());
}

void CStk::CalcVolRatio()
{
    const int dayMinutes = GetTradeMinutes();
    const float floatShares = GetCapital(true);
    const float eps = GetFinanceValue(kFinanceForecastEps);

    CMyCriticalSection guard(m_csTick);
    tagSTK_REPORT& r = m_report;
    // Comes before the index test, so an index gets a volume ratio but no price-earnings ratio.
    SetVolumeRatio(r, dayMinutes);
    if (IsIndex()) return;
    if (floatShares > 1) r.fTurnover = r.fVolume / floatShares * 100;
    // Futures-like securities are left out because their fTotalValue holds the previous day's open
    // interest, which the turnover calculation subtracts.
    if (!IsFuturesLike()) {
        r.fFloatValue = floatShares * r.fLast;
        r.fTotalValue = r.fLast * floatShares;
    }
    r.fPE = std::fabs(eps) > 1e-6f ? r.fLast / eps : 0;
}

void CStk::ResetOrderBook()
{
    CStkMarketBase* market = GetMarket();
    if (m_pEntrust && market && market->ResetEntrust(*m_pEntrust)) {
        if (m_pEntrustLatest) std::memset(m_pEntrustLatest.get(), 0, kEntrustRecordBytes);
    } else {
        FreeEntrust(true);
    }
    if (IsIndex() && market && market->GetIndexStk().get() == this) market->ResetMarketEntrust();
}

void CStk::ResetQuote(bool keepLastAsPrevClose, bool secondOnly)
{
    if (secondOnly) {
        CMyCriticalSection guard(m_csTick);
        std::memset(&m_report2, 0, sizeof(m_report2));
        return;
    }
    // Done before m_csTick is taken here, so this method does not call the market while holding
    // the quote lock.
    ResetOrderBook();

    CMyCriticalSection guard(m_csTick);
    const float prev = m_report.fPrevClose;
    float newPrev = prev > FLT_MIN ? prev : 0;
    // With last 52 and previous close 50, the new previous close is 52 when rolling over,
    // otherwise 50; an untraded security (last 0) keeps 50 either way.
    if (keepLastAsPrevClose && m_report.fLast > FLT_MIN) newPrev = m_report.fLast;
    // Carried across the memset, since the cleared record could not rebuild the average.
    const float avgVolume5 = m_report.fAvgVolume5;
    std::memset(&m_report, 0, sizeof(m_report));
    m_report.fPrevClose = newPrev < 0.0001f ? 0 : newPrev;
    m_report.fAvgVolume5 = avgVolume5;
    m_nLastMove = 0;
    m_nThrottleTime = 0;
    // Readers may still hold the old map; they keep it, the security starts a new one.
    if (m_pMinutePrices) m_pMinutePrices = std::make_shared<std::map<int, float>>();
}

// Averages the stored day bars and, unless statsOnly, resets and seeds the quote for the day.
// Returns 0 without bars, by which time a full call has already reset the quote, and 1 otherwise.
int CStk::GetFiveDayStats(bool statsOnly)
{
    if (!statsOnly) ResetQuote(false, false);
    std::unique_ptr<CStkHisData> bars = LoadHisData(PERIOD_DAY, 6);
    if (!bars || bars->IsEmpty()) return 0;

    const int dayMinutes = GetTradeMinutes();
    CStkMarketBase* market = GetMarket();
    const time32_t tradeDate = market ? market->GetTradeDate() : 0;
    const bool hasIndexStk = market && market->GetIndexStk();
    const int n = bars->GetCount();
    const tagHISDATA& last = bars->Last();
    const int lastOrder = CompareTimeInCycle(last.time, tradeDate, PERIOD_DAY, 0);
    // Bars of earlier days only: the last five; with today's bar: the five before it.
    const int summedEnd = lastOrder == 0 ? n - 1 : n;
    // Six bars ending with today's give the range 0 to 5, six older ones 1 to 6, three older ones
    // 0 to 3; the sum is later divided by the bars found, not by five.
    const int summedStart = std::max(summedEnd - 5, 0);
    const tagHISDATA* reference = summedEnd > 0 ? &(*bars)[summedEnd - 1] : nullptr;
    float volume = 0;
    for (int i = summedStart; i < summedEnd; ++i) volume += (*bars)[i].fVolume;
    const int summed = summedEnd - summedStart;

    bool rebuild = false;
    {
        CMyCriticalSection guard(m_csTick);
        tagSTK_REPORT& r = m_report;
        if (!statsOnly) r.fMinutes = static_cast<float>(dayMinutes);
        if (reference && IsCustomIndex()) r.fPrevClose = reference->fClose;
        if (reference && IsFuturesLike()) r.fTotalValue = reference->fAmount;
        r.fAvgVolume5 = summed > 0 && !HasFlag(STK_FLAG_NO_VOLUME) ? volume / static_cast<float>(summed) : 0;
        SetVolumeRatio(r, dayMinutes);
        if (IsFuturesLike()) r.fTurnover = r.fAmount > FLT_MIN ? r.fAmount - r.fTotalValue : 0;
        if (!statsOnly) {
            // The quote is rebuilt from the last bar if that bar is not older than the trade date,
            // or if the security is a custom index or the market has no index security; otherwise
            // only the previous close is seeded.
            rebuild = !hasIndexStk || IsCustomIndex() || lastOrder >= 0;
            if (rebuild) {
                if (n > 1) r.fPrevClose = (*bars)[n - 2].fClose;
                r.fOpen = last.fOpen;
                r.fHigh = last.fHigh;
                r.fLow = last.fLow;
                r.fLast = last.fClose;
                r.fVolume = last.fVolume;
                r.fAmount = last.fAmount;
                r.fMinutes = static_cast<float>(dayMinutes);
                if (n == 1) r.fPrevClose = r.fOpen;
            } else {
                r.fPrevClose = last.fClose;
            }
        }
    }
    if (rebuild) CalcDynaDataEx();
    return 1;
}

float CStk::GetCurPrice() const
{
    const tagSTK_REPORT r = CopyReport();
    return r.fLast > FLT_MIN ? r.fLast : r.fPrevClose > FLT_MIN ? r.fPrevClose : 10;
}

// Outside finance-only mode a share count below 1 is replaced by the summed volume of recent day
// bars, or by 5000 without bars.
float CStk::GetCapital(bool financeOnly)
{
    const float shares = GetFinanceValue(kFinanceFloatShares);
    if (financeOnly || shares >= 1) return shares;
    std::shared_ptr<CStkHisData> bars = GetDayHisData();
    if (!bars) {
        std::unique_ptr<CStkHisData> loaded = LoadHisData(PERIOD_DAY, 0);
        if (loaded) {
            bars = std::make_shared<CStkHisData>(*loaded);
            SetDayHisData(std::move(loaded));
        }
    }
    if (!bars || bars->IsEmpty()) return 5000;
    int days = GetStkOptions().nRecentDays;
    if (days < 1) days = 100;
    days = std::min(days, bars->GetCount());
    float volume = 0;
    for (int i = bars->GetCount() - days; i < bars->GetCount(); ++i) volume += (*bars)[i].fVolume;
    return volume;
}

bool CStk::ApplyTickQuote(const TickRecord& tick)
{
    CStkHisLink* link = GetStkHisLink();
    const std::shared_ptr<CStk> self = Handle();
    return link && self && link->AppendTick(self, tick);
}

std::shared_ptr<std::map<int, float>> CStk::GetMinutePrices() const
{
    CMyCriticalSection guard(m_csTick);
    return m_pMinutePrices;
}

void CStk::SeedMinutePrices()
{
    CStkMarketBase* market = GetMarket();
    const std::shared_ptr<CStk> self = Handle();
    const std::vector<StkTickPrice> ticks = market && self ? market->LoadDayTickPrices(self) : std::vector<StkTickPrice>();
    {
        CMyCriticalSection guard(m_csTick);
        // Tested again after the unlocked load: another thread may have seeded the map, and its
        // prices must not be thrown away.
        if (m_pMinutePrices) return;
        // Installed before the loop, since AddMinutePrice seeds when the map is null and would
        // otherwise call back here without end.
        m_pMinutePrices = std::make_shared<std::map<int, float>>();
    }
    if (ticks.empty()) return;
    const time32_t from = ticks.back().first - kMinuteSeedSeconds;
    for (const StkTickPrice& tick : ticks)
        if (tick.first > from) AddMinutePrice(tick.first, tick.second);
}

void CStk::AddMinutePrice(int t, float price)
{
    bool seeded;
    {
        CMyCriticalSection guard(m_csTick);
        // The test has its own lock scope, so that seeding, which loads stored ticks, starts after
        // the lock is released.
        seeded = m_pMinutePrices != nullptr;
    }
    if (!seeded) SeedMinutePrices();
    const std::shared_ptr<tagTRADE_TIME> hours = GetTradeTime();
    if (!hours) return;
    const int minute = TimeToTradeMinute(*hours, t, FALSE);

    CMyCriticalSection guard(m_csTick);
    std::map<int, float>& prices = *m_pMinutePrices;
    // A later price in the same minute replaces the earlier one; beyond 31 entries the lowest
    // minute number goes first.
    prices[minute] = price;
    while (prices.size() > kMaxMinutePrices) prices.erase(prices.begin());
}
