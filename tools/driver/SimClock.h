// CSimClock: the simulated market's time. Started during a session (a weekday between 08:30
// and 14:00 Taipei time) it follows the wall clock; started at any other time it plays the
// latest trading day that has traded (before the open, the one before) from 10:00, one
// simulated second per real second, and stays at the close once that is reached. The mode is
// chosen at the start and kept. Not for concurrent use.
#pragma once

#include <cstdint>

struct tagSIM_TIME {
    int nDate;    // the trading date, yyyymmdd
    int nClock;   // seconds since midnight, Taipei time (at most 23:59:59)
    bool bLive;
};

class CSimClock {
public:
    static constexpr int kLiveFrom = 8 * 3600 + 30 * 60;
    static constexpr int kLiveUntil = 14 * 3600;
    static constexpr int kDemoStart = 10 * 3600;

    explicit CSimClock(std::int64_t startUtc);

    // The market time `elapsed` seconds after the start.
    tagSIM_TIME At(std::int64_t elapsed) const;
    std::int64_t StartUtc() const { return m_startUtc; }

private:
    std::int64_t m_startUtc;
    int m_nStartDate = 0;
    int m_nStartClock = 0;
    bool m_bLive = false;
};
