// CSimFeed: the simulated market in the driver's wire records: the security list, real-time
// quotes with their five-level books, ticks and history bars, with raw prices in cents (price-format
// code 2) and times in Taipei time (bars as UTC times). Reads the model; one thread at a time.
#pragma once

#include <string>
#include <vector>

#include "BaseObject/HisData.h"
#include "SimClock.h"
#include "SimMarket.h"
#include "quotedriver/DriverPackets.h"
#include "storage/compress/StgRecords.h"

class CSimFeed {
public:
    static constexpr int kPriceFormat = 2;  // two decimals: the raw prices are cents

    explicit CSimFeed(const CSimMarket& market) : m_market(market) {}

    tagV6_STK_INFO StkInfo(int sec, int date) const;
    // The quotes of every security of a market at a time; the market's index carries the
    // market's rising and falling counts and its bid and ask totals.
    std::vector<tagV6_REPORT> Reports(const std::string& market, const tagSIM_TIME& time) const;
    tagV6_REPORT Report(int sec, const tagSIM_TIME& time) const;
    // The trades of the day up to a time.
    std::vector<tagV6_TICK> Ticks(int sec, const tagSIM_TIME& time) const;
    // Day bars of the trading days from `from` up to, not including, `until`.
    std::vector<tagHISDATA> DayBars(int sec, int from, int until) const;
    // Bars of `minutes` (1 or 5) of the trading days from `from` to the time's date, that day's
    // only as far as the time.
    std::vector<tagHISDATA> MinuteBars(int sec, int from, const tagSIM_TIME& time, int minutes) const;
    // The same bars as the records of a market's bar tables, keyed by their wall-clock time
    // (day bars: the day); only those keyed `since` or later.
    std::vector<stg::struKLINE> DayKLines(int sec, int from, int until, LONGLONG since) const;
    std::vector<stg::struKLINE> MinuteKLines(int sec, int from, const tagSIM_TIME& time, int minutes,
                                             LONGLONG since) const;

    // The second of the security's session at a time.
    int SessionSecond(int sec, const tagSIM_TIME& time) const;

private:
    // each(date, hhmmss the bar ends at, bar) for the bars above, in time order.
    template <class Each>
    void EachDayBar(int sec, int from, int until, Each each) const;
    template <class Each>
    void EachMinuteBar(int sec, int from, const tagSIM_TIME& time, int minutes, Each each) const;
    stg::struKLINE KLine(int sec, int date, int hhmmss, const tagSIM_BAR& bar) const;

    const CSimMarket& m_market;
};
