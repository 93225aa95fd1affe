#include "SimClock.h"

#include <algorithm>

#include "SimCalendar.h"

CSimClock::CSimClock(std::int64_t startUtc) : m_startUtc(startUtc)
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
}

tagSIM_TIME CSimClock::At(std::int64_t elapsed) const
{
    const std::int64_t clock = m_nStartClock + std::max<std::int64_t>(elapsed, 0);
    return {m_nStartDate, static_cast<int>(std::min<std::int64_t>(clock, 86399)), m_bLive};
}
