/*
 * Rebuilds a quote record by folding the ticks into one summary and writing the record's field
 * groups from it. UpdateQuoteFromTicks gathers the security's facts first, then holds the tick
 * lock while WalkTicks fills the summary and the Write functions turn it into prices, volumes and
 * the book, or for an index its counts and totals. The summary points at the last tick inside the
 * caller's array, so that array must stay unchanged until the writing ends.
 */
#include "history/TickQuote.h"

#include <algorithm>
#include <cfloat>
#include <cstring>
#include <memory>

#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkReport.h"
#include "BaseObject/TradeHours.h"
#include "BaseObject/ViewDay.h"
#include "foundation/MyCriticalSection.h"
#include "history/StkTickData.h"

namespace {

constexpr float kPriceEpsilon = 0.0001f;
constexpr int kRiseBit = 0x80;

// What the walk over the ticks taken gathers.
struct tagTICK_SUMMARY {
    int taken = 0;
    float high = 0;
    float low = 0;
    int pattern = 0;       // the up/down bits, the latest in bit 7
    float outside = 0;     // volume of the ticks at the ask or without a side
    float lastVolume = 0;  // the last tick's own volume
    const tagTICKDATA* last = nullptr;
};

// Only a raw side of 1 in the low two bits is not outside; 0, 2 and 3 are.
bool IsOutsideTrade(const tagTICKDATA& tick)
{
    return (tick.nSide & 3) - 1 != 0;
}

tagTICK_SUMMARY WalkTicks(const CStkTickData& ticks, time32_t time, bool keep, int last)
{
    tagTICK_SUMMARY s;
    float previousVolume = 0;
    bool rising = true;  // the first tick counts as a rise
    for (int i = 0; i < ticks.GetCount(); ++i) {
        const tagTICKDATA& tick = ticks[i];
        // Stops at the first tick past the time instead of skipping it, so the ticks must be in
        // time order; a last of 0 sets no limit.
        if ((!keep && tick.time > time) || (last > 0 && i > last)) break;
        const float price = tick.fPrice;  // a copy: the packed field may lie unaligned
        // An unchanged price keeps the last direction, so prices 10, 11, 11 count as three rises.
        if (s.last && price != s.last->fPrice) rising = price > s.last->fPrice;
        s.high = s.last ? std::max(s.high, price) : price;
        s.low = s.last ? std::min(s.low, price) : price;
        // Each tick shifts the older ones down a bit, leaving the latest eight: rise, fall, rise
        // goes 0x80, 0x40, 0xA0.
        s.pattern = (s.pattern >> 1) | (rising ? kRiseBit : 0);
        s.lastVolume = tick.fVolume - previousVolume;
        if (IsOutsideTrade(tick)) s.outside += s.lastVolume;
        previousVolume = tick.fVolume;
        s.last = &tick;
        ++s.taken;
    }
    return s;
}

float Percent(float part, float whole)
{
    return whole > kPriceEpsilon ? part / whole * 100 : 0;
}

// The security's facts that the non-index fields need, read before the record is locked.
struct tagSTK_FACTS {
    bool index;
    bool futures;
    bool ownQuote;  // the record written is the security's current quote
    float shares;   // the share count of the turnover; below 1: none
    float dayOpenInterestChange;
    bool hasDayChange;
    int dayMinutes;
    std::shared_ptr<tagTRADE_TIME> hours;
};

// out must be the caller's own record, not a copy, because ownQuote compares addresses.
tagSTK_FACTS FactsOf(CStk& stk, const tagSTK_REPORT& out)
{
    tagSTK_FACTS f{stk.IsIndex(), stk.IsFuturesLike(), &out == &stk.GetReport(), stk.GetCapital(true), 0, false,
                   stk.GetTradeMinutes(), stk.GetTradeTime()};
    // For futures a bar's amount is the open interest, so the change is the difference of the last
    // two days and needs both.
    if (const std::shared_ptr<CStkHisData> days = stk.GetDayHisData(); days && days->GetCount() >= 2) {
        const int n = days->GetCount();
        f.dayOpenInterestChange = (*days)[n - 1].fAmount - (*days)[n - 2].fAmount;
        f.hasDayChange = true;
    }
    return f;
}

void WritePriceFields(tagSTK_REPORT& r, const tagTICK_SUMMARY& s, const tagSTK_FACTS& f, float prevOpenInterest,
                      bool prevDay)
{
    const tagTICKDATA& last = *s.last;
    r.fHigh = s.high;
    r.fLow = s.low;
    r.fLast = last.fPrice;
    r.fChange = last.fPrice - r.fPrevClose;
    r.fChangeRate = Percent(last.fPrice - r.fPrevClose, r.fPrevClose);
    r.fAmplitude = Percent(s.high - s.low, r.fPrevClose);
    r.fAmount = last.fAmount;
    if (f.futures) r.fTurnover = last.fAmount > 0 ? last.fAmount - prevOpenInterest : 0;
    r.fVolume = last.fVolume;
    r.fDirection = static_cast<float>(s.pattern);
    r.fTickCount = static_cast<float>(s.taken);
    r.fVolumePerTick = last.fVolume / static_cast<float>(s.taken);
    r.fMinutes = f.hours ? static_cast<float>(TimeToTradeMinute(*f.hours, last.time, prevDay ? TRUE : FALSE)) : 0;
    // Volume against the five-day average scaled to the minutes elapsed: volume 600, average 2400,
    // a 240-minute day and 30 minutes give 600 / 300 = 2.
    if (r.fAvgVolume5 >= 1 && f.dayMinutes >= 1)
        r.fVolumeRatio = r.fVolume / (r.fAvgVolume5 / static_cast<float>(f.dayMinutes) * r.fMinutes);
}

void WriteIndexFields(tagSTK_REPORT& r, const tagTICKDATA& last)
{
    WORD counts[2];
    std::memcpy(counts, reinterpret_cast<const BYTE*>(&last) + kIndexAdvanceOffset, sizeof counts);
    r.fBuyVolume[0] = counts[0];
    r.fSellVolume[0] = counts[1];
    r.fBidVolumeSum = last.fBidVolume[0];
    r.fAskVolumeSum = last.fBidVolume[1];
    r.fBuyVolume[1] = -1;
    r.fSellVolume[1] = -1;
    // With either total at zero, difference and ratio stay as they were in the record. Totals of
    // 300 and 100 give 200 and 50 percent.
    if (r.fBidVolumeSum > FLT_MIN && r.fAskVolumeSum > FLT_MIN) {
        r.fBidAskDiff = r.fBidVolumeSum - r.fAskVolumeSum;
        r.fBidAskRatio = r.fBidAskDiff / (r.fBidVolumeSum + r.fAskVolumeSum) * 100;
    }
}

void WriteBook(tagSTK_REPORT& r, const tagTICKDATA& last)
{
    float bid = 0;
    float ask = 0;
    for (int level = 0; level < 5; ++level) {
        SetReportFloat(r, kBidVolumeField[level], last.fBidVolume[level]);
        SetReportFloat(r, kBidPriceField[level], last.fBidPrice[level]);
        SetReportFloat(r, kAskVolumeField[level], last.fAskVolume[level]);
        SetReportFloat(r, kAskPriceField[level], last.fAskPrice[level]);
        bid += last.fBidVolume[level];
        ask += last.fAskVolume[level];
    }
    r.fBidVolumeSum = bid;
    r.fAskVolumeSum = ask;
    r.fBidAskDiff = bid - ask;
    // Guards only against an empty book, so bids alone give 100 and asks alone -100.
    if (bid + ask > FLT_MIN) r.fBidAskRatio = r.fBidAskDiff / (bid + ask) * 100;
}

// Runs after WritePriceFields, because it may replace the turnover set there: for futures without
// a share count the day-to-day change wins when two daily bars exist.
void WriteTradeFields(tagSTK_REPORT& r, const tagTICK_SUMMARY& s, const tagSTK_FACTS& f)
{
    const tagTICKDATA& last = *s.last;
    r.fCurVolume = s.lastVolume;
    if (!f.ownQuote) r.fAvgPrice = f.futures || last.fVolume <= 0 ? 0 : last.fAmount / last.fVolume / 1000;
    if (f.shares > 1) r.fTurnover = last.fVolume / f.shares * 100;
    else if (f.shares < 1 && f.futures && f.hasDayChange) r.fTurnover = f.dayOpenInterestChange;
}

void WriteSideFields(tagSTK_REPORT& r, const tagTICK_SUMMARY& s, const tagSTK_FACTS& f)
{
    if (f.futures) return;
    r.fOuterVolume = s.outside;
    r.fInnerVolume = s.last->fVolume - s.outside;
}

}  // namespace

int UpdateQuoteFromTicks(CStk& stk, const CStkTickData* ticks, time32_t time, tagSTK_REPORT& out, bool keep,
                         int last)
{
    const bool prevDay = GetViewDay().bPrevDay;
    const tagSTK_FACTS facts = FactsOf(stk, out);
    CMyCriticalSection guard(stk.GetTickLock());
    const tagSTK_REPORT& source = prevDay ? stk.GetReport2() : stk.GetReport();
    // Built apart from out, which may be the very record that source refers to: source is still
    // read below, so out is written only at the end.
    tagSTK_REPORT r{};
    if (keep) r = out;
    r.fPrevClose = source.fPrevClose;
    r.fAvgVolume5 = source.fAvgVolume5;
    const bool none = !ticks || ticks->GetCount() <= 0;
    if (!none) r.fOpen = source.fOpen;
    const tagTICK_SUMMARY s = none || (!keep && (*ticks)[0].time > time) ? tagTICK_SUMMARY{}
                                                                         : WalkTicks(*ticks, time, keep, last);
    if (s.taken > 0) {
        if (!keep) WritePriceFields(r, s, facts, source.fTotalValue, prevDay);
        if (facts.index) {
            WriteIndexFields(r, *s.last);
        } else {
            if (!keep) WriteTradeFields(r, s, facts);
            WriteSideFields(r, s, facts);
            WriteBook(r, *s.last);
        }
    }
    out = r;
    // The walk starts at index 0 and leaves no gaps, so the last index is the count less one; 0
    // means either the first tick alone or none.
    return s.taken > 0 ? s.taken - 1 : 0;
}
