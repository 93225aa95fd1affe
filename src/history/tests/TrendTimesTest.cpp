// The program's time stamps and the trading-minute forms of a security's clock times.
#include "history/TrendTimes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "BaseObject/StkArray.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/TradeHours.h"
#include "history/Timestamp.h"
#include "storage/ChangeStamp.h"
#include "storage/compress/StgRecords.h"

namespace {

// Seconds since midnight; Clock(9, 1, 1) is 9 * 3600 + 60 + 1 = 32461.
constexpr int Clock(int h, int m, int s = 0)
{
    return h * 3600 + m * 60 + s;
}

// A security trading the periods (hhmm pairs) on a day that starts at 0, the other day at 86400.
StkHandle Trading(std::initializer_list<std::pair<int, int>> periods)
{
    // Value initialisation sets nSegments to 0, which the loop needs because it uses the count as
    // the index of the next free period.
    tagTRADE_TIME hours{};
    for (const auto& [open, close] : periods) {
        hours.wHhmm[hours.nSegments][0] = static_cast<WORD>(open);
        hours.wHhmm[hours.nSegments][1] = static_cast<WORD>(close);
        ++hours.nSegments;
    }
    // Both calls need the periods filled in above. The first lays them on the day starting at 0,
    // the second on the one starting at 86400, which the otherDay flag selects in the tests.
    CalcTradeTimes(hours, 0, FALSE, 0);
    CalcTradeTimes(hours, 86400, TRUE, 0);
    auto stk = std::make_shared<CStk>();
    stk->SetOwnTradeTime(hours);
    return stk;
}

TEST(Timestamp, DatesAndTimesAreReadAsUtcAndNormalised)
{
    // Builds the expected stamp from Unix seconds: the epoch's own stamp plus the seconds in
    // microseconds. The casts keep the sum in signed 64-bit arithmetic.
    const auto stampOf = [](LONGLONG seconds) {
        return static_cast<LONGLONG>(stg::kEpochStamp) + seconds * static_cast<LONGLONG>(stg::kMicrosecondsPerSecond);
    };
    EXPECT_EQ(MakeTimestamp(19700101, 0), static_cast<LONGLONG>(stg::kEpochStamp));
    EXPECT_EQ(MakeTimestamp(20240229, 133000), stampOf(1709213400));
    // February 2024 has 29 days, so day 30 runs over into 1 March. The expected value lies 37800
    // seconds, or ten and a half hours, after 13:30 on the 29th.
    EXPECT_EQ(MakeTimestamp(20240230, 0), stampOf(1709251200)) << "2024-03-01 00:00";
    EXPECT_EQ(MakeTimestamp(20240230, 0), MakeTimestamp(20240301, 0));
    EXPECT_EQ(TimestampToTime(MakeTimestamp(20240229, 133000)), 1709213400);
}

TEST(TrendTimes, ClockTimesBecomeMinuteNumbers)
{
    const StkHandle oneSession = Trading({{900, 1330}});
    const StkHandle twoSessions = Trading({{900, 1130}, {1300, 1500}});
    // Minute numbers start at 1, and a full minute still belongs to the minute it ends: 09:01:00
    // gives 1, 09:01:01 gives 2. Times outside the session are held to 1 and 270. The morning of
    // the two sessions has 150 minutes, so the break gives 150 and the opening at 13:00 already
    // 151. The last pair shows the flag at work: the same time is minute 2 on the other day but
    // past the close on the first.
    const struct {
        const StkHandle* stk;
        int t;
        BOOL otherDay;
        int minute;
    } cases[] = {
        {&oneSession, Clock(8, 0), FALSE, 1},         {&oneSession, Clock(9, 0), FALSE, 1},
        {&oneSession, Clock(9, 0, 30), FALSE, 1},     {&oneSession, Clock(9, 1), FALSE, 1},
        {&oneSession, Clock(9, 1, 1), FALSE, 2},      {&oneSession, Clock(13, 29, 59), FALSE, 270},
        {&oneSession, Clock(13, 30), FALSE, 270},     {&oneSession, Clock(15, 0), FALSE, 270},
        {&twoSessions, Clock(12, 0), FALSE, 150},     {&twoSessions, Clock(13, 0), FALSE, 151},
        {&twoSessions, Clock(13, 0, 1), FALSE, 151},  {&twoSessions, Clock(13, 1, 1), FALSE, 152},
        {&oneSession, 86400 + Clock(9, 1, 1), TRUE, 2}, {&oneSession, 86400 + Clock(9, 1, 1), FALSE, 270},
    };
    for (const auto& c : cases) EXPECT_EQ(StockTimeToMinuteIndex(**c.stk, c.t, c.otherDay), c.minute) << c.t;
    EXPECT_EQ(StockTimeToMinuteIndex(CStk(), Clock(10, 0), FALSE), 1) << "no trading hours";
}

TEST(TrendTimes, SlotTimesAreTheEndsOfTheTradingMinutes)
{
    const StkHandle oneSession = Trading({{900, 1330}});
    const StkHandle twoSessions = Trading({{900, 1130}, {1300, 1500}});
    // More records than the 270 minutes of either day, so there is a record behind the last slot
    // to check for zero.
    std::vector<tagHISDATA> bars(300);
    ASSERT_EQ(BuildTrendTimes(*oneSession, bars.data(), sizeof(tagHISDATA), 300, 60, Clock(9, 3), FALSE), 3);
    EXPECT_EQ(std::vector<int>({bars[0].time, bars[1].time, bars[2].time}),
              std::vector<int>({Clock(9, 1), Clock(9, 2), Clock(9, 3)}));
    // The counts follow from the hours: 270 minutes in steps of five give 54 slots. At 12:45 the
    // opening at 13:00 is fifteen minutes off and the slots stop at 11:30; at 12:55 it is five
    // minutes off, and slot 151 gets 13:01.
    const struct {
        const StkHandle* stk;
        int maxRecords, step, last;
        int count;
        int lastTime;
    } cases[] = {
        {&oneSession, 300, 60, 0, 270, Clock(13, 30)},          // 0: up to the last close
        {&oneSession, 2, 60, 0, 2, Clock(9, 2)},                // no further than the records given
        {&oneSession, 300, 300, 0, 54, Clock(13, 30)},          // five-minute slots
        {&twoSessions, 300, 60, Clock(12, 45), 150, Clock(11, 30)},  // the afternoon begins too late
        {&twoSessions, 300, 60, Clock(12, 55), 151, Clock(13, 1)},   // within ten minutes of it
    };
    for (const auto& c : cases) {
        // Clears the times of the case before, without which the check that nothing is written
        // past the count would find old values.
        std::fill(bars.begin(), bars.end(), tagHISDATA{});
        const int written = BuildTrendTimes(**c.stk, bars.data(), sizeof(tagHISDATA), c.maxRecords, c.step, c.last, FALSE);
        EXPECT_EQ(written, c.count) << c.last;
        EXPECT_EQ(bars[static_cast<size_t>(c.count - 1)].time, c.lastTime) << c.last;
        EXPECT_EQ(bars[static_cast<size_t>(c.count)].time, 0) << c.last;
    }
    // A missing buffer and a security without trading hours both yield no slots.
    EXPECT_EQ(BuildTrendTimes(*oneSession, nullptr, sizeof(tagHISDATA), 300, 60, 0, FALSE), 0);
    EXPECT_EQ(BuildTrendTimes(CStk(), bars.data(), sizeof(tagHISDATA), 300, 60, 0, FALSE), 0);
}

TEST(TrendTimes, AStorageTickIsClearedWhole)
{
    stg::struTICK tick;
    // Fills all bytes, padding included, with a non-zero pattern, so that a member-by-member reset
    // that missed some would fail the byte comparison.
    std::memset(&tick, 0xAB, sizeof tick);
    EXPECT_EQ(&ResetStorageTick(tick), &tick);
    const std::vector<BYTE> zero(sizeof tick, 0);
    EXPECT_EQ(std::memcmp(&tick, zero.data(), sizeof tick), 0);
}

}  // namespace
