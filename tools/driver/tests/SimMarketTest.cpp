/*
 * Checks the rules the generated market keeps, over single days, two years of closes and the
 * seconds of a session. The seed decides the values, and the order of the calls does not. The
 * tests tie the views of a day together: minute bars add up to the day bar, the quote past the
 * close equals that bar, and the trades end at the quote of their second. Prices are whole
 * hundredths, and seconds count from the security's open.
 */
#include "SimMarket.h"

#include <gtest/gtest.h>

#include <cmath>

#include "SimCalendar.h"

namespace {

constexpr std::uint64_t kSeed = 20240102;
constexpr int kDay = 20240315;  // a Friday

// Lists the trading dates from one date to another, both included. It steps through day numbers
// rather than yyyymmdd values, so month and year ends need no care.
std::vector<int> TradingDays(int from, int to)
{
    std::vector<int> dates;
    for (std::int64_t day = CSimCalendar::DaysOf(from); day <= CSimCalendar::DaysOf(to); ++day) {
        if (CSimCalendar::IsTradingDay(day))
            dates.push_back(CSimCalendar::DateOf(day));
    }
    return dates;
}

// The step depends on the price itself, so a price is tested against the step of its own band:
// 5005 fails, since from 5000 on the step is 10.
bool OnTheGrid(const tagSIM_SECURITY& security, int price)
{
    return price % CSimMarket::Tick(security, price) == 0;
}

TEST(SimMarket, TheSameSeedGivesTheSameMarketAndAnotherSeedAnother)
{
    CSimMarket one(kSeed);
    CSimMarket two(kSeed);
    CSimMarket other(kSeed + 1);
    const int sec = one.Find("TW", "2330");
    ASSERT_GE(sec, 0);
    // Asked in another order, the values stay.
    const tagSIM_QUOTE late = two.QuoteAt(sec, kDay, 9000);
    EXPECT_EQ(one.Close(sec, kDay), two.Close(sec, kDay));
    EXPECT_EQ(one.QuoteAt(sec, kDay, 9000).nLast, late.nLast);
    EXPECT_EQ(one.DayBar(sec, kDay).nVolume, two.DayBar(sec, kDay).nVolume);
    EXPECT_NE(one.DayBar(sec, kDay).nVolume, other.DayBar(sec, kDay).nVolume);
    // Values the tests of other parts may rely on.
    EXPECT_EQ(one.Close(sec, kDay), 100000);
    // Both figures are in hundredths, so the index closes at 20619.51. A change to how the market
    // draws its numbers moves them, and with them whatever relies on this seed.
    EXPECT_EQ(one.Close(one.Find("TW", "1A0001"), kDay), 2061951);
}

TEST(SimMarket, ExchangeStepsAndLimits)
{
    CSimMarket market(kSeed);
    const tagSIM_SECURITY& stock = market.Security(market.Find("TW", "2330"));
    // The prices sit on both sides of the band edges. The band starts at its edge: 4995 still
    // moves by 5, while 5000 moves by 10.
    const struct {
        std::int64_t price;
        int tick;
    } steps[] = {{999, 1}, {1000, 5}, {4995, 5}, {5000, 10}, {9990, 10}, {10000, 50}, {49950, 50},
                 {50000, 100}, {99900, 100}, {100000, 500}, {250000, 500}};
    for (const auto& step : steps)
        EXPECT_EQ(CSimMarket::Tick(stock, step.price), step.tick) << step.price;
    // The index and the future have steps of their own at the same level: a hundredth for the
    // index, a whole point for the future.
    EXPECT_EQ(CSimMarket::Tick(market.Security(market.Find("TW", "1A0001")), 2200000), 1);
    EXPECT_EQ(CSimMarket::Tick(market.Security(market.Find("TF", "TXF1")), 2200000), 100);
}

TEST(SimMarket, EveryDayClosesOnTheGridWithinTenPercentOfTheDayBefore)
{
    CSimMarket market(kSeed);
    for (int sec = 0; sec < market.Count(); ++sec) {
        const tagSIM_SECURITY& security = market.Security(sec);
        for (int date : TradingDays(20230101, 20241231)) {
            const int prev = market.PrevClose(sec, date);
            const int close = market.Close(sec, date);
            ASSERT_GT(close, 0);
            EXPECT_TRUE(OnTheGrid(security, close)) << security.code << " " << date;
            // The small allowance is for floating point, as 1.1 has no exact double. The limit may
            // not be rounded outwards: from 1005 the bound is 1105.5, so 1105 passes and 1110
            // fails.
            EXPECT_LE(market.LimitUp(sec, date), prev * 1.1 + 1e-6) << security.code;
            EXPECT_GE(market.LimitDown(sec, date), prev * 0.9 - 1e-6) << security.code;
            EXPECT_LE(close, market.LimitUp(sec, date));
            EXPECT_GE(close, market.LimitDown(sec, date));
        }
        // The walk stays near where it started.
        const double drift = market.Close(sec, 20241231) / static_cast<double>(security.nBasePrice);
        // Daily moves could add up over two years; the last close has to stay between 0.4 and 2.5
        // times the base price.
        EXPECT_GT(drift, 0.4) << security.code;
        EXPECT_LT(drift, 2.5) << security.code;
    }
}

TEST(SimMarket, TheDayBarIsTheSumOfItsMinutesAndTheSessionEndsAtTheClose)
{
    CSimMarket market(kSeed);
    for (int sec = 0; sec < market.Count(); ++sec) {
        const tagSIM_SECURITY& security = market.Security(sec);
        const std::vector<tagSIM_BAR> minutes = market.MinuteBars(sec, kDay);
        ASSERT_EQ(static_cast<int>(minutes.size()), CSimMarket::SessionMinutes(security));
        const tagSIM_BAR day = market.DayBar(sec, kDay);
        EXPECT_EQ(minutes.front().nOpen, day.nOpen);
        EXPECT_EQ(minutes.back().nClose, day.nClose);
        EXPECT_EQ(day.nClose, market.Close(sec, kDay));
        int high = 0;
        int low = INT32_MAX;
        std::int64_t volume = 0;
        for (const tagSIM_BAR& bar : minutes) {
            high = std::max(high, bar.nHigh);
            low = std::min(low, bar.nLow);
            volume += bar.nVolume;
            // No minute is empty: even the quietest one trades at least one unit, so each bar has
            // real prices.
            EXPECT_GE(bar.nVolume, 1);
            EXPECT_LE(bar.nHigh, market.LimitUp(sec, kDay));
            EXPECT_GE(bar.nLow, market.LimitDown(sec, kDay));
            EXPECT_TRUE(OnTheGrid(security, bar.nHigh) && OnTheGrid(security, bar.nLow));
        }
        EXPECT_EQ(day.nHigh, high);
        EXPECT_EQ(day.nLow, low);
        EXPECT_EQ(day.nVolume, volume);
        // 99999 seconds is longer than a day and so past the close of a session of whatever
        // length. The quote then stands still at the day's final figures.
        const tagSIM_QUOTE end = market.QuoteAt(sec, kDay, 99999);
        EXPECT_EQ(end.nLast, day.nClose) << security.code;
        EXPECT_EQ(end.nVolume, day.nVolume);
        EXPECT_EQ(end.nHigh, day.nHigh);
        EXPECT_EQ(end.nLow, day.nLow);
    }
}

TEST(SimMarket, QuotesMoveSecondBySecondWithinTheDaysRange)
{
    CSimMarket market(kSeed);
    const int sec = market.Find("TW", "2317");
    EXPECT_FALSE(market.QuoteAt(sec, kDay, 0).bTraded) << "nothing has traded at the open's first second";
    std::int64_t volume = 0;
    int changes = 0;
    int last = 0;
    // The stock's session has 270 minutes, or 16200 seconds. Steps of 7 sample it at changing
    // points within the minutes instead of at the same second of each.
    for (int second = 1; second <= 16200; second += 7) {
        const tagSIM_QUOTE quote = market.QuoteAt(sec, kDay, second);
        if (!quote.bTraded)
            continue;
        EXPECT_GE(quote.nVolume, volume);
        EXPECT_LE(quote.nLow, quote.nLast);
        EXPECT_LE(quote.nLast, quote.nHigh);
        // The volume splits into an inner and an outer part, with nothing counted twice or left
        // over.
        EXPECT_EQ(quote.nInner + quote.nOuter, quote.nVolume);
        EXPECT_LE(quote.nTradeSecond, second);
        // The first traded quote counts as a change too, because last starts at 0.
        changes += quote.nLast != last;
        last = quote.nLast;
        volume = quote.nVolume;
    }
    EXPECT_GT(changes, 50) << "the price moves during the day";

    const tagSIM_QUOTE quote = market.QuoteAt(sec, kDay, 5000);
    const tagSIM_LEVELS levels = market.LevelsAt(sec, kDay, 5000, quote);
    for (int i = 0; i < 5; ++i) {
        // A price of 0 marks a level that is not there, so it is kept out of the order checks.
        // Asks must rise from level to level, bids must fall, and the asks must stay above the
        // best bid.
        if (levels.nAskPrice[i] != 0) {
            EXPECT_GT(levels.nAskPrice[i], levels.nBidPrice[0]);
        }
        if (i > 0 && levels.nAskPrice[i] != 0) {
            EXPECT_GT(levels.nAskPrice[i], levels.nAskPrice[i - 1]);
        }
        if (i > 0 && levels.nBidPrice[i] != 0) {
            EXPECT_LT(levels.nBidPrice[i], levels.nBidPrice[i - 1]);
        }
        EXPECT_LE(levels.nAskPrice[i], market.LimitUp(sec, kDay));
    }
    EXPECT_TRUE(levels.nAskPrice[0] == quote.nLast || levels.nBidPrice[0] == quote.nLast);
}

TEST(SimMarket, TradesRunUpToTheQuoteOfTheirSecond)
{
    CSimMarket market(kSeed);
    const int sec = market.Find("TO", "6488");
    const std::vector<tagSIM_TRADE> trades = market.Trades(sec, kDay, 3600);
    ASSERT_GT(trades.size(), 30u);
    for (std::size_t i = 1; i < trades.size(); ++i) {
        EXPECT_GT(trades[i].nVolume, trades[i - 1].nVolume);
        EXPECT_GT(trades[i].nSecond, trades[i - 1].nSecond);
        // A trade's side follows from the price before it: at the same price or higher it is a
        // buy, lower it is a sell. After 100000, another 100000 is a buy and 99900 a sell.
        EXPECT_EQ(trades[i].bBuy, trades[i].nPrice >= trades[i - 1].nPrice);
    }
    const tagSIM_QUOTE quote = market.QuoteAt(sec, kDay, 3600);
    EXPECT_EQ(trades.back().nVolume, quote.nVolume);
    EXPECT_EQ(trades.back().nPrice, quote.nLast);
    EXPECT_EQ(trades.back().nSecond, quote.nTradeSecond);
    EXPECT_EQ(trades.back().bBuy, quote.bBuy);
}

TEST(SimMarket, TheFutureFollowsTheIndex)
{
    CSimMarket market(kSeed);
    const int future = market.Find("TF", "TXF1");
    const int index = market.Find("TW", "1A0001");
    for (int date : TradingDays(20240101, 20240630)) {
        // The basis is the future's close relative to the index's, less 1. With the index at
        // 20000, a future between 19760 and 20240 passes.
        const double basis = market.Close(future, date) / static_cast<double>(market.Close(index, date)) - 1;
        EXPECT_LT(std::abs(basis), 0.012) << date;
    }
    EXPECT_GT(market.QuoteAt(future, kDay, 600).nOpenInterest, 0);
    EXPECT_EQ(CSimMarket::CloseTime(market.Security(future)), 134500);
    EXPECT_EQ(CSimMarket::CloseTime(market.Security(index)), 133000);
}

}  // namespace
