/*
 * Translates the simulated market's model into wire and history records. Callers pass a security's
 * index and a market time; SessionSecond turns the time into seconds since that security's open,
 * by which the model is asked for quotes, books and trades. History takes one of two walks, over
 * days or over minutes, each handing its bars to a callback, and the public methods differ in the
 * record they make of a bar and the filter on it. No state is kept besides the reference to the
 * market, which must outlive the feed.
 */
#include "SimFeed.h"

#include <algorithm>
#include <cstring>

#include "SimCalendar.h"
#include "SimTradeFields.h"
#include "history/Timestamp.h"
#include "platform/base/CodePage.h"

namespace {

float Price(int cents)
{
    return static_cast<float>(cents / 100.0);
}

tagHISDATA HisBar(std::int64_t utc, const tagSIM_BAR& bar)
{
    tagHISDATA out {};
    out.time = static_cast<time32_t>(utc);
    out.fOpen = Price(bar.nOpen);
    out.fHigh = Price(bar.nHigh);
    out.fLow = Price(bar.nLow);
    out.fClose = Price(bar.nClose);
    // A float is exact for whole numbers up to 16777216; larger volumes and amounts keep about
    // seven digits.
    out.fVolume = static_cast<float>(bar.nVolume);
    out.fAmount = static_cast<float>(bar.nAmount);
    return out;
}

}  // namespace

int CSimFeed::SessionSecond(int sec, const tagSIM_TIME& time) const
{
    // Negative before the open, and larger than the session's length after the close. At 09:00 a
    // stock is at second 0 and the future, open since 08:45, at 900.
    return time.nClock - CSimCalendar::SecondsOf(CSimMarket::OpenTime(m_market.Security(sec)));
}

tagV6_STK_INFO CSimFeed::StkInfo(int sec, int date) const
{
    const tagSIM_SECURITY& security = m_market.Security(sec);
    tagV6_STK_INFO info {};
    WriteCp950Field(info.szMarket, security.market);
    WriteCp950Field(info.szClass, security.classText);
    WriteCp950Field(info.szName, security.name);
    WriteCp950Field(info.szCode, security.code);
    info.nOpenDate = date;
    info.nOpenTime = CSimMarket::OpenTime(security);
    info.nTradeDate = date;
    // The flags tell which values the record carries, so each is raised together with its field;
    // an index gets no price limits and only a future gets open interest.
    info.nFlags = V6_INFO_PREV_CLOSE | V6_INFO_FORMAT;
    info.nPrevClose = m_market.PrevClose(sec, date);
    info.nFormat = kPriceFormat;
    if (security.kind != SIM_INDEX) {
        info.nFlags |= V6_INFO_LIMIT_UP | V6_INFO_LIMIT_DOWN;
        info.nLimitUp = m_market.LimitUp(sec, date);
        info.nLimitDown = m_market.LimitDown(sec, date);
    }
    if (security.kind == SIM_FUTURE) {
        info.nFlags |= V6_INFO_PREV_OPEN_INT;
        info.nPrevOpenInt = m_market.OpenInterest(sec, CSimCalendar::PreviousTradingDay(date));
    }
    return info;
}

tagV6_REPORT CSimFeed::Report(int sec, const tagSIM_TIME& time) const
{
    const tagSIM_SECURITY& security = m_market.Security(sec);
    const int second = SessionSecond(sec, time);
    const tagSIM_QUOTE quote = m_market.QuoteAt(sec, time.nDate, second);
    // The second is held at 0 before the open because it is part of the key of the book's random
    // volumes; the book then stands still until trading starts.
    const tagSIM_LEVELS levels = m_market.LevelsAt(sec, time.nDate, std::max(second, 0), quote);
    tagV6_REPORT report {};
    WriteCp950Field(report.szMarket, security.market);
    WriteCp950Field(report.szCode, security.code);
    report.nQuoteDate = time.nDate;
    report.nQuoteTime = CSimCalendar::HhmmssOf(time.nClock);
    WriteSimTrade(quote, time.nDate, CSimCalendar::SecondsOf(CSimMarket::OpenTime(security)), report);
    if (security.kind == SIM_FUTURE) {
        report.nOpenInterest = quote.nOpenInterest;
        report.nReference = m_market.PrevClose(sec, time.nDate);
    }
    for (int i = 0; i < 5; ++i) {
        report.asks[i] = {levels.nAskPrice[i], levels.nAskVolume[i]};
        report.bids[i] = {levels.nBidPrice[i], levels.nBidVolume[i]};
    }
    return report;
}

std::vector<tagV6_REPORT> CSimFeed::Reports(const std::string& market, const tagSIM_TIME& time) const
{
    std::vector<tagV6_REPORT> reports;
    // A position rather than a pointer, as push_back may move the records.
    int index = -1;
    std::int16_t rising = 0;
    std::int16_t falling = 0;
    std::int64_t askTotal = 0;
    std::int64_t bidTotal = 0;
    for (int sec = 0; sec < m_market.Count(); ++sec) {
        const tagSIM_SECURITY& security = m_market.Security(sec);
        if (market != security.market)
            continue;
        reports.push_back(Report(sec, time));
        const tagV6_REPORT& report = reports.back();
        if (security.kind == SIM_INDEX) {
            index = static_cast<int>(reports.size()) - 1;
        } else if (security.kind == SIM_STOCK && report.nTradeDate != 0) {
            const int prevClose = m_market.PrevClose(sec, time.nDate);
            // A stock at its previous close counts in neither, and one whose report has no trade
            // date is left out altogether.
            rising += report.nLast > prevClose;
            falling += report.nLast < prevClose;
            for (int i = 0; i < 5; ++i) {
                askTotal += report.asks[i].nVolume;
                bidTotal += report.bids[i].nVolume;
            }
        }
    }
    if (index >= 0) {
        auto* bytes = reinterpret_cast<char*>(&reports[index]);
        // The index's own levels are cleared before the counts and totals go in at their byte
        // offsets, so no book price remains among them.
        std::memset(bytes + offsetof(tagV6_REPORT, asks), 0, sizeof(tagV6_REPORT::asks) + sizeof(tagV6_REPORT::bids));
        WriteWire(bytes + kV6IndexRisingOffset, rising);
        WriteWire(bytes + kV6IndexFallingOffset, falling);
        WriteWire(bytes + kV6IndexAskTotalOffset, askTotal);
        WriteWire(bytes + kV6IndexBidTotalOffset, bidTotal);
    }
    return reports;
}

std::vector<tagV6_TICK> CSimFeed::Ticks(int sec, const tagSIM_TIME& time) const
{
    const tagSIM_SECURITY& security = m_market.Security(sec);
    const int open = CSimCalendar::SecondsOf(CSimMarket::OpenTime(security));
    std::vector<tagV6_TICK> ticks;
    // A trade's volume and amount are the day's running totals, not its own share, and the ticks
    // are filled from these totals.
    for (const tagSIM_TRADE& trade : m_market.Trades(sec, time.nDate, SessionSecond(sec, time))) {
        tagV6_TICK tick {};
        tick.nDate = time.nDate;
        tick.nTime = CSimCalendar::HhmmssOf(open + trade.nSecond);
        tick.nStatus = trade.bBuy ? kSimBuyStatus : 0;
        tick.nPrice = trade.nPrice;
        tick.nVolume = SimLots(trade.nVolume);
        // A future's tick carries the open interest at that second in place of an amount.
        tick.nAmount = security.kind == SIM_FUTURE
                           ? m_market.QuoteAt(sec, time.nDate, trade.nSecond).nOpenInterest
                           : trade.nAmount;
        if (security.kind != SIM_INDEX) {
            const int step = CSimMarket::Tick(security, trade.nPrice);
            tick.nAsk = trade.bBuy ? trade.nPrice : trade.nPrice + step;
            // A buy is taken to have hit the ask and a sell the bid. The step down is measured one
            // cent below the price, since steps widen at the band edges: a buy at 5000 has its bid
            // at 4995, not 4990.
            tick.nBid = trade.bBuy ? trade.nPrice - CSimMarket::Tick(security, trade.nPrice - 1) : trade.nPrice;
        }
        ticks.push_back(tick);
    }
    return ticks;
}

template <class Each>
void CSimFeed::EachDayBar(int sec, int from, int until, Each each) const
{
    const int close = CSimMarket::CloseTime(m_market.Security(sec));
    // An empty or reversed range makes no call.
    for (std::int64_t day = CSimCalendar::DaysOf(from); day < CSimCalendar::DaysOf(until); ++day) {
        if (CSimCalendar::IsTradingDay(day)) {
            const int date = CSimCalendar::DateOf(day);
            each(date, close, m_market.DayBar(sec, date));
        }
    }
}

template <class Each>
void CSimFeed::EachMinuteBar(int sec, int from, const tagSIM_TIME& time, int minutes, Each each) const
{
    const int open = CSimCalendar::SecondsOf(CSimMarket::OpenTime(m_market.Security(sec)));
    for (std::int64_t day = CSimCalendar::DaysOf(from); day <= CSimCalendar::DaysOf(time.nDate); ++day) {
        if (!CSimCalendar::IsTradingDay(day))
            continue;
        const int date = CSimCalendar::DateOf(day);
        std::vector<tagSIM_BAR> oneMinute = m_market.MinuteBars(sec, date);
        // Only minutes that are over count on the current day: at 09:02:30 a stock is at second
        // 150 and keeps 2 bars; before the open it keeps none.
        if (date == time.nDate)
            oneMinute.resize(std::clamp<std::size_t>(std::max(SessionSecond(sec, time), 0) / 60, 0, oneMinute.size()));
        // A group short of its full number of minutes is left out, so 7 finished minutes give one
        // 5-minute bar. The number of minutes must be at least 1, or the loop would not advance.
        for (std::size_t first = 0; first + minutes <= oneMinute.size(); first += minutes) {
            tagSIM_BAR bar = oneMinute[first];
            for (int i = 1; i < minutes; ++i) {
                const tagSIM_BAR& next = oneMinute[first + i];
                bar.nHigh = std::max(bar.nHigh, next.nHigh);
                bar.nLow = std::min(bar.nLow, next.nLow);
                bar.nClose = next.nClose;
                bar.nVolume += next.nVolume;
                bar.nAmount += next.nAmount;
                // The merged bar takes the last minute's number, which sets its end: minutes 1 to
                // 5 of a stock end at 09:05.
                bar.nMinute = next.nMinute;
            }
            each(date, CSimCalendar::HhmmssOf(open + bar.nMinute * 60), bar);
        }
    }
}

std::vector<tagHISDATA> CSimFeed::DayBars(int sec, int from, int until) const
{
    std::vector<tagHISDATA> bars;
    EachDayBar(sec, from, until, [&](int date, int hhmmss, const tagSIM_BAR& bar) {
        bars.push_back(HisBar(CSimCalendar::UtcOf(date, hhmmss), bar));
    });
    return bars;
}

std::vector<tagHISDATA> CSimFeed::MinuteBars(int sec, int from, const tagSIM_TIME& time, int minutes) const
{
    std::vector<tagHISDATA> bars;
    EachMinuteBar(sec, from, time, minutes, [&](int date, int hhmmss, const tagSIM_BAR& bar) {
        bars.push_back(HisBar(CSimCalendar::UtcOf(date, hhmmss), bar));
    });
    return bars;
}

stg::struKLINE CSimFeed::KLine(int sec, int date, int hhmmss, const tagSIM_BAR& bar) const
{
    stg::struKLINE record {};
    record.key = MakeTimestamp(date, hhmmss);
    record.format = kPriceFormat;
    record.open = bar.nOpen;
    record.high = bar.nHigh;
    record.low = bar.nLow;
    record.close = bar.nClose;
    record.volume = bar.nVolume;
    record.amount = bar.nAmount;
    // Each record of a future's day gets that day's final figure, minute bars included.
    if (m_market.Security(sec).kind == SIM_FUTURE)
        record.extra2 = m_market.OpenInterest(sec, date);
    return record;
}

std::vector<stg::struKLINE> CSimFeed::DayKLines(int sec, int from, int until, LONGLONG since) const
{
    std::vector<stg::struKLINE> records;
    EachDayBar(sec, from, until, [&](int date, int, const tagSIM_BAR& bar) {
        // Day records are keyed at time 0 of their day, not at the close, and the filter uses the
        // same key. The bound is inclusive, so the record keyed exactly at it is returned again.
        if (MakeTimestamp(date, 0) >= since)
            records.push_back(KLine(sec, date, 0, bar));
    });
    return records;
}

std::vector<stg::struKLINE> CSimFeed::MinuteKLines(int sec, int from, const tagSIM_TIME& time, int minutes,
                                                   LONGLONG since) const
{
    std::vector<stg::struKLINE> records;
    EachMinuteBar(sec, from, time, minutes, [&](int date, int hhmmss, const tagSIM_BAR& bar) {
        // The filter runs after the bars are built, so days before the bound still cost their full
        // path; a later first date saves that work.
        if (MakeTimestamp(date, hhmmss) >= since)
            records.push_back(KLine(sec, date, hhmmss, bar));
    });
    return records;
}
