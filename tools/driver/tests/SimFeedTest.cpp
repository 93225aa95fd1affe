/*
 * Compares the records the feed builds with the simulated market they are built from. The
 * fixture's feed reads the fixture's market, so a test can ask both for the same security and day
 * and expect the same figures. Security lists, quotes, ticks and bars are covered first, then the
 * table records, which are checked against the bars of the same span. Prices in the market and the
 * wire records are whole hundredths, while the bars hold them as floats in full units.
 */
#include "SimFeed.h"

#include <gtest/gtest.h>

#include "PackedValue.h"

#include <cmath>
#include <cstring>

#include "SimCalendar.h"
#include "history/Timestamp.h"
#include "platform/base/CodePage.h"

namespace {

constexpr int kDay = 20240315;

// The feed is constructed from the market, so m_market has to be declared before m_feed. The time
// is 11:00 on kDay, in the middle of the session.
class SimFeedTest : public ::testing::Test {
protected:
    CSimMarket m_market {20240102};
    CSimFeed m_feed {m_market};
    const tagSIM_TIME m_time {kDay, CSimCalendar::SecondsOf(110000), true};
};

TEST_F(SimFeedTest, TheSecurityListCarriesTheDaysReferencePrices)
{
    const int sec = m_market.Find("TW", "2330");
    const tagV6_STK_INFO info = m_feed.StkInfo(sec, kDay);
    EXPECT_EQ(ReadCp950Field(info.szName), "台積電");
    EXPECT_STREQ(info.szCode, "2330");
    EXPECT_EQ(Val(info.nTradeDate), kDay);
    EXPECT_EQ(Val(info.nOpenTime), 90000);
    EXPECT_EQ(Val(info.nFlags), V6_INFO_PREV_CLOSE | V6_INFO_LIMIT_UP | V6_INFO_LIMIT_DOWN | V6_INFO_FORMAT);
    EXPECT_EQ(Val(info.nPrevClose), m_market.PrevClose(sec, kDay));
    EXPECT_EQ(Val(info.nLimitUp), m_market.LimitUp(sec, kDay));
    EXPECT_EQ(Val(info.nFormat), CSimFeed::kPriceFormat);
    const tagV6_STK_INFO future = m_feed.StkInfo(m_market.Find("TF", "TXF1"), kDay);
    EXPECT_NE(Val(future.nFlags) & V6_INFO_PREV_OPEN_INT, 0);
    EXPECT_EQ(Val(future.nOpenTime), 84500);
    // The index has a previous close but no price limits, so the two limit flags are missing from
    // its record.
    EXPECT_EQ(Val(m_feed.StkInfo(m_market.Find("TW", "1A0001"), kDay).nFlags), V6_INFO_PREV_CLOSE | V6_INFO_FORMAT);
}

TEST_F(SimFeedTest, TheIndexQuoteCarriesTheMarketsFigures)
{
    const std::vector<tagV6_REPORT> reports = m_feed.Reports("TW", m_time);
    ASSERT_EQ(reports.size(), 36u);
    int rising = 0;
    int falling = 0;
    std::int64_t asks = 0;
    const tagV6_REPORT* index = nullptr;
    for (const tagV6_REPORT& report : reports) {
        EXPECT_EQ(Val(report.nQuoteDate), kDay);
        EXPECT_EQ(Val(report.nQuoteTime), 110000);
        if (std::strcmp(report.szCode, "1A0001") == 0) {
            index = &report;
            continue;
        }
        // Rising and falling are counted against the previous close, not the open; a security that
        // stands at its previous close counts in neither.
        const int prev = m_market.PrevClose(m_market.Find("TW", report.szCode), kDay);
        rising += report.nLast > prev;
        falling += report.nLast < prev;
        for (const tagV6_LEVEL& level : report.asks)
            asks += level.nVolume;
        EXPECT_EQ(Val(report.nTradeDate), kDay);
        EXPECT_LE(Val(report.nTradeTime), 110000);
    }
    ASSERT_NE(index, nullptr);
    // The index record carries the market's figures at fixed byte offsets, so they are read from
    // its raw bytes. The pointer leads into the reports vector, which must outlive it.
    const auto* bytes = reinterpret_cast<const char*>(index);
    EXPECT_EQ(ReadWire<std::int16_t>(bytes + kV6IndexRisingOffset), rising);
    EXPECT_EQ(ReadWire<std::int16_t>(bytes + kV6IndexFallingOffset), falling);
    EXPECT_EQ(ReadWire<std::int64_t>(bytes + kV6IndexAskTotalOffset), asks);
}

TEST_F(SimFeedTest, TicksEndAtTheQuoteAndBarsAtTheirIntervalsEnd)
{
    const int sec = m_market.Find("TW", "2454");
    const std::vector<tagV6_TICK> ticks = m_feed.Ticks(sec, m_time);
    const tagV6_REPORT report = m_feed.Report(sec, m_time);
    ASSERT_FALSE(ticks.empty());
    EXPECT_EQ(Val(ticks.back().nPrice), Val(report.nLast));
    EXPECT_EQ(Val(ticks.back().nVolume), Val(report.nVolume));
    EXPECT_EQ(Val(ticks.back().nTime), Val(report.nTradeTime));
    // The last trade was made at one side of the book, so its price equals the best ask or the
    // best bid.
    EXPECT_TRUE(Val(ticks.back().nAsk) == Val(report.nLast) || Val(ticks.back().nBid) == Val(report.nLast));

    const std::vector<tagHISDATA> days = m_feed.DayBars(sec, 20240101, kDay);
    // The day of the end date is left out: the range runs to 15 March, but the last bar is that of
    // the 14th.
    EXPECT_EQ(days.size(), 54u);  // the weekdays from 2024-01-01 to 2024-03-14
    EXPECT_EQ(Val(days.front().time), CSimCalendar::UtcOf(20240101, 133000));
    EXPECT_FLOAT_EQ(days.back().fClose, m_market.Close(sec, 20240314) / 100.0f);

    // Two whole days of five-minute bars, and the day of the time up to 11:00.
    const std::vector<tagHISDATA> fives = m_feed.MinuteBars(sec, 20240313, m_time, 5);
    // A stock's session of 09:00 to 13:30 has 270 minutes, which make 54 bars of five; the two
    // hours up to 11:00 make 24 more.
    EXPECT_EQ(fives.size(), 54u * 2 + 24);
    // A bar is stamped with the end of its interval, so the first one after the 09:00 open says
    // 09:05.
    EXPECT_EQ(Val(fives.front().time), CSimCalendar::UtcOf(20240313, 90500));
    EXPECT_EQ(Val(fives.back().time), CSimCalendar::UtcOf(kDay, 110000));
    const std::vector<tagHISDATA> ones = m_feed.MinuteBars(sec, kDay, m_time, 1);
    EXPECT_EQ(ones.size(), 120u);
}

TEST_F(SimFeedTest, TableRecordsAreTheBarsKeyedByTheirWallClockTime)
{
    const int sec = m_market.Find("TF", "TXF1");
    const std::vector<tagHISDATA> days = m_feed.DayBars(sec, 20240301, kDay);
    const std::vector<stg::struKLINE> dayRecords = m_feed.DayKLines(sec, 20240301, kDay, 0);
    ASSERT_EQ(dayRecords.size(), days.size());
    for (std::size_t i = 0; i < days.size(); ++i) {
        int date = 0;
        int second = 0;
        CSimCalendar::TaipeiOf(days[i].time, date, second);
        EXPECT_EQ(Val(dayRecords[i].key), MakeTimestamp(date, 0));
        EXPECT_EQ(dayRecords[i].format, CSimFeed::kPriceFormat);
        // Going from float to hundredths needs rounding: a price times 100 can come out just under
        // the whole number, and a plain cast would then lose one.
        EXPECT_EQ(Val(dayRecords[i].close), std::lround(days[i].fClose * 100));
        EXPECT_EQ(Val(dayRecords[i].low), std::lround(days[i].fLow * 100));
        EXPECT_EQ(Val(dayRecords[i].volume), static_cast<LONGLONG>(days[i].fVolume));
        EXPECT_EQ(Val(dayRecords[i].extra2), m_market.OpenInterest(sec, date)) << "a future's open interest";
    }
    // Only the records from the key the program holds on.
    const LONGLONG held = dayRecords[3].key;
    const std::vector<stg::struKLINE> since = m_feed.DayKLines(sec, 20240301, kDay, held);
    // The key held is itself included, so records 0 to 2 drop out and record 3 comes first.
    ASSERT_EQ(since.size(), dayRecords.size() - 3);
    EXPECT_EQ(Val(since.front().key), held);

    const std::vector<tagHISDATA> fives = m_feed.MinuteBars(sec, kDay, m_time, 5);
    const std::vector<stg::struKLINE> fiveRecords = m_feed.MinuteKLines(sec, kDay, m_time, 5, 0);
    ASSERT_EQ(fiveRecords.size(), fives.size());
    // The future opens at 08:45, so its first five-minute bar ends at 08:50.
    EXPECT_EQ(Val(fiveRecords.front().key), MakeTimestamp(kDay, 85000));
    EXPECT_EQ(Val(fiveRecords.back().key), MakeTimestamp(kDay, 110000));
    EXPECT_EQ(Val(fiveRecords.back().high), std::lround(fives.back().fHigh * 100));
}

}  // namespace
