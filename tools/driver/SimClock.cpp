#include "SimClock.h"

#include <algorithm>

#include "SimCalendar.h"

CSimClock::CSimClock(std::int64_t startUtc, std::int64_t storedUtc) : m_startUtc(startUtc)
{
    int date = 0;
    CSimCalendar::TaipeiOf(startUtc, date, m_nStartClock);
    m_bLive = CSimCalendar::IsTradingDay(CSimCalendar::DaysOf(date)) && m_nStartClock >= kLiveFrom &&
              m_nStartClock < kLiveUntil;
    // Before the open the day has not traded yet: its demo ticks would lie ahead of the clock.
    const bool beforeOpen = m_nStartClock < kLiveFrom;
    m_nStartDate = m_bLive ? date : beforeOpen ? CSimCalendar::PreviousTradingDay(date) : CSimCalendar::TradingDayOnOrBefore(date);
    if (!m_bLive)
        m_nStartClock = kDemoStart;
    if (storedUtc != 0)
        GoOnFrom(storedUtc);
}

// Playing time the store already holds would show a market frozen until the clock caught up.
void CSimClock::GoOnFrom(std::int64_t storedUtc)
{
    int date = 0;
    int clock = 0;
    CSimCalendar::TaipeiOf(storedUtc, date, clock);
    if (date < m_nStartDate || (date == m_nStartDate && clock <= m_nStartClock))
        return;
    m_bLive = false;
    const bool dayOver = clock >= kLiveUntil || !CSimCalendar::IsTradingDay(CSimCalendar::DaysOf(date));
    m_nStartDate = dayOver ? CSimCalendar::NextTradingDay(date) : date;
    m_nStartClock = dayOver ? kDemoStart : clock;
}

tagSIM_TIME CSimClock::At(std::int64_t elapsed) const
{
    const std::int64_t clock = m_nStartClock + std::max<std::int64_t>(elapsed, 0);
    return {m_nStartDate, static_cast<int>(std::min<std::int64_t>(clock, 86399)), m_bLive};
}
