// CSimClock: the simulated market's time. Started during the stock session (a weekday between
// 09:00 and 13:30 Taipei time) it follows the wall clock; started at any other time it plays the
// latest trading day that has traded (before the open, the one before) from the open at 09:00,
// one simulated second per real second, and stays at the close once that is reached. A start
// never goes back behind the newest tick the store holds: it goes on from that tick, or, once
// that tick's day is over, plays the next trading day from 09:00, so that every start moves at
// once.
// The mode is chosen at the start and kept. Not for concurrent use.
#pragma once

#include <cstdint>

struct tagSIM_TIME {
    int nDate;    // the trading date, yyyymmdd
    int nClock;   // seconds since midnight, Taipei time (at most 23:59:59)
    bool bLive;
};

class CSimClock {
public:
    // The stock session: outside it the market would stand still. A day stored up to its end
    // has nothing left to play.
    static constexpr int kLiveFrom = 9 * 3600;
    static constexpr int kLiveUntil = 13 * 3600 + 30 * 60;
    static constexpr int kDemoStart = kLiveFrom;  // a played day starts at the open

    // storedUtc: the newest stored tick's time; 0 when the store holds none.
    explicit CSimClock(std::int64_t startUtc, std::int64_t storedUtc = 0);

    // The market time `elapsed` seconds after the start.
    tagSIM_TIME At(std::int64_t elapsed) const;
    std::int64_t StartUtc() const { return m_startUtc; }

private:
    void GoOnFrom(std::int64_t storedUtc);

    std::int64_t m_startUtc;
    int m_nStartDate = 0;
    int m_nStartClock = 0;
    bool m_bLive = false;
};
