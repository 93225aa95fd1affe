// CSimMarket: the simulated market's prices and volumes as pure functions of a seed. Each
// security's daily close follows a mean-reverting random walk from 2020-01-01, kept within the
// daily limits (10% either side of the previous close) and on the exchange's tick grid; a day's
// session is a path of one-minute bars from the open to that close, and within a minute the price
// moves through the bar's high and low, second by second. The future tracks the index. Prices
// are whole cents; seconds count from the security's session open. Caches what it computed;
// one thread at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "SimSecurities.h"

// One bar: minute bars end nMinute minutes after the open; a day bar has nMinute 0.
struct tagSIM_BAR {
    int nMinute = 0;
    int nOpen = 0;
    int nHigh = 0;
    int nLow = 0;
    int nClose = 0;
    std::int64_t nVolume = 0;
    std::int64_t nAmount = 0;  // NT$
    std::int64_t nOuter = 0;   // of the volume, bought at the ask
};

// The state of a security at one second of its session.
struct tagSIM_QUOTE {
    bool bTraded = false;      // anything traded yet today
    int nOpen = 0;
    int nHigh = 0;
    int nLow = 0;
    int nLast = 0;
    std::int64_t nVolume = 0;
    std::int64_t nAmount = 0;
    std::int64_t nInner = 0;
    std::int64_t nOuter = 0;
    int nTradeSecond = 0;      // of the latest trade
    bool bBuy = false;         // the latest trade was at the ask
    int nOpenInterest = 0;     // futures
};

struct tagSIM_TRADE {
    int nSecond;
    int nPrice;
    std::int64_t nVolume;      // the day's total after the trade
    std::int64_t nAmount;
    bool bBuy;
};

struct tagSIM_LEVELS {
    int nAskPrice[5] = {};
    int nAskVolume[5] = {};
    int nBidPrice[5] = {};
    int nBidVolume[5] = {};
};

class CSimMarket {
public:
    explicit CSimMarket(std::uint64_t seed);
    ~CSimMarket();
    CSimMarket(const CSimMarket&) = delete;
    CSimMarket& operator=(const CSimMarket&) = delete;

    int Count() const { return static_cast<int>(m_securities.size()); }
    const tagSIM_SECURITY& Security(int sec) const { return m_securities[sec]; }
    // The row of a security; -1 when the market has none of that code.
    int Find(const std::string& market, const std::string& code) const;

    // The session: its opening time (hhmmss), length and closing time.
    static int OpenTime(const tagSIM_SECURITY& security);
    static int SessionMinutes(const tagSIM_SECURITY& security);
    static int CloseTime(const tagSIM_SECURITY& security);
    // The price step at a price, and a price moved to the nearest step.
    static int Tick(const tagSIM_SECURITY& security, std::int64_t price);
    static int RoundToTick(const tagSIM_SECURITY& security, double price);

    // Day figures of a trading date.
    int Close(int sec, int date) const;
    int PrevClose(int sec, int date) const;
    int LimitUp(int sec, int date) const;
    int LimitDown(int sec, int date) const;
    int OpenInterest(int sec, int date) const;
    tagSIM_BAR DayBar(int sec, int date) const;
    // The session's one-minute bars, in order.
    std::vector<tagSIM_BAR> MinuteBars(int sec, int date) const;

    // A second of the session (0: the open; at and after the session's length: the close).
    tagSIM_QUOTE QuoteAt(int sec, int date, int second) const;
    int PriceAt(int sec, int date, int second) const;
    // The trades from the open up to and including a second.
    std::vector<tagSIM_TRADE> Trades(int sec, int date, int untilSecond) const;
    // The five price levels either side at a second, around the quote of that second.
    tagSIM_LEVELS LevelsAt(int sec, int date, int second, const tagSIM_QUOTE& quote) const;

private:
    struct tagDAY_PATH;

    std::uint64_t KeyOf(int sec, std::int64_t day, int stream, std::uint64_t step) const;
    int CloseAtOrdinal(int sec, int ordinal) const;
    int NextClose(int sec, int ordinal, int prevClose) const;
    int Clamp(int sec, std::int64_t price, int prevClose) const;
    const tagDAY_PATH& Path(int sec, int date) const;
    void BuildStockPath(int sec, tagDAY_PATH& path) const;
    void BuildFuturePath(int sec, tagDAY_PATH& path) const;
    void FinishBars(int sec, tagDAY_PATH& path, const std::vector<int>& closes) const;
    double DayVolumeFactor(int sec, int ordinal, const tagDAY_PATH& path) const;
    std::int64_t VolumeAt(const tagDAY_PATH& path, int second) const;
    // The second of the latest trade at or before `second`; 0 when there was none.
    int LastTradeUntil(const tagDAY_PATH& path, int second) const;

    const std::vector<tagSIM_SECURITY>& m_securities;
    std::uint64_t m_seed;
    mutable std::vector<std::vector<int>> m_closes;
    mutable std::vector<std::unique_ptr<tagDAY_PATH>> m_paths;  // per security, the last built
};
