// CTradeSession: one trading schedule (one or two lists of segments, clear and close jobs, time
// zone, daylight-saving rule) and, once built for a trading date, its segments as date-times,
// its trading minutes one by one and the trading-hours record it publishes. A value type that
// copies deeply; not thread-safe while it is being built.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "BaseObject/SessionTime.h"
#include "BaseObject/TradeTime.h"
#include "platform/base/WinTypes.h"

class CTradeSession {
public:
    using Span = std::pair<TimeOfDay, TimeOfDay>;          // configured open and close
    using Segment = std::pair<TradeDateTime, TradeDateTime>;

    struct SessionList {
        std::vector<Span> definitions;
        std::vector<Segment> segments;  // filled by Build
    };

    // Builds the schedule for the trading date; list 0 of a two-list schedule lies on firstDate
    // and stays empty when firstDate is the trading date. The stamp is kept for the caller.
    void Build(int firstDate, int stamp, int tradeDate);
    void BuildMinuteSlots();
    // Publishes the built segments into m_tradeTime; returns the segment count it had before.
    int FillTradeTime();

    bool IsTradingTime(TradeDateTime t) const;
    // The time of day the non-trading pause containing t began: the close before it, or the
    // day's last close when t lies inside a segment.
    TimeOfDay GetPauseStart(TradeDateTime t) const;
    bool IsBeforeCloseJob(TradeDateTime t) const;
    // The close of the day whose midnight is `day`, its date taken at systemTzHours east of UTC.
    time32_t GetCloseTime(time32_t day, int systemTzHours = GetTimeZoneHours()) const;
    bool IsInFirstList(TradeDateTime t) const;
    bool IsTwoSegment() const { return m_lists.size() == 2; }
    int GetTotalMinutes() const;
    int GetListMinutes(size_t list) const;
    bool IsInDst(int yyyymmdd) const;

    static TimeOfDay WrapTimeOfDay(TimeOfDay t) { return t < TimeOfDay::zero() ? t + kOneDay : t; }

    BYTE m_id = 0;
    std::vector<SessionList> m_lists;
    std::vector<Segment> m_minuteSlots;  // one per trading minute of the built date
    std::int8_t m_t1OpenClose = 0;
    TimeOfDay m_clearJob{0};
    TimeOfDay m_closeJob{0};
    std::int8_t m_timeZone = 8;           // hours east of UTC
    BYTE m_dst = 0;                       // 0 none, 1 USA, 2 EUR (GetDstRule)
    std::int8_t m_dstAdj = 0;             // 0..3: which times keep their place in US-only summer time
    std::int32_t m_dstOpenShiftExtra = 0;  // minutes the first open moves in European summer time
    int m_firstDate = 0;
    int m_stamp = 0;
    int m_tradeDate = 0;
    int m_tickTime = 0;
    tagTRADE_TIME m_tradeTime{};

private:
    // Durations subtracted from the configured times on a date: every open and close except
    // the day's last close, the day's last close, and the day's first open in addition.
    struct Shifts {
        TimeOfDay all{0};
        TimeOfDay lastClose{0};
        TimeOfDay firstOpen{0};
    };
    Shifts GetShifts(int yyyymmdd) const;
    bool IsListSkipped(size_t list) const;
    bool IsLastDefinition(size_t list, size_t definition) const;
    TimeOfDay ShiftedOpen(const Shifts& shifts, size_t list, size_t definition) const;
    TimeOfDay ShiftedClose(const Shifts& shifts, size_t list, size_t definition) const;
    const Span* LastDefinition() const;
};
