/*
 * Checks that the tick buffer grows without losing ticks, finds a tick by time, and that stored
 * integer prices become the right floats. The buffer tests write through operator[] and set the
 * count themselves before they search or grow. The conversion test passes one raw tick through
 * CTickStore::ConvertTick and compares both the trade and the first bid price.
 */
#include <gtest/gtest.h>

#include "history/StkTickData.h"
#include "history/TickStore.h"

namespace {

TEST(StkTickDataTest, GrowsInStepsOfOneHundred)
{
    struct Step {
        int count;
        int result;
        int capacity;
    };
    CStkTickData empty(0);
    EXPECT_EQ(empty.GetData(), nullptr);
    EXPECT_EQ(empty.GetCapacity(), 0);
    // Grow answers 1 when it enlarges the buffer and 0 when the capacity suffices. It rounds up to
    // the next hundred, so 101 gives 200, and a later request for 0 does not shrink it.
    for (const Step& step : {Step{1, 1, 100}, Step{100, 0, 100}, Step{101, 1, 200}, Step{0, 0, 200}}) {
        EXPECT_EQ(empty.Grow(step.count), step.result) << step.count;
        EXPECT_EQ(empty.GetCapacity(), step.capacity) << step.count;
    }
    CStkTickData none(0);
    // Without a buffer even a request for 0 allocates the first hundred.
    EXPECT_EQ(none.Grow(0), 1);
    EXPECT_EQ(none.GetCapacity(), 100);

    CStkTickData standard;
    EXPECT_EQ(standard.GetCapacity(), 150003);
    EXPECT_EQ(standard.Grow(150003), 0);
    EXPECT_EQ(standard.Grow(150004), 1);
    EXPECT_EQ(standard.GetCapacity(), 150100);
}

TEST(StkTickDataTest, GrowKeepsTheTicks)
{
    CStkTickData ticks(100);
    for (int i = 0; i < 100; ++i) ticks[i].time = i;
    ticks.SetCount(100);
    ASSERT_EQ(ticks.Grow(250), 1);
    EXPECT_EQ(ticks.GetCount(), 100);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(time32_t{ticks[i].time}, i);
}

TEST(StkTickDataTest, FindTime)
{
    CStkTickData ticks(4);
    const time32_t times[] = {10, 20, 20, 30};
    for (int i = 0; i < 4; ++i) ticks[i].time = times[i];
    ticks.SetCount(4);
    struct Case {
        time32_t time;
        int before;
        int after;
    };
    // The flag matters only when no time matches: 25 lies between indexes 2 and 3, so 1 gives 2
    // and 0 gives 3. A side without ticks gives -1.
    for (const Case& c : {Case{20, 1, 1}, Case{25, 2, 3}, Case{5, -1, 0}, Case{35, 3, -1}, Case{10, 0, 0}}) {
        EXPECT_EQ(ticks.FindTime(c.time, 1), c.before) << c.time;
        EXPECT_EQ(ticks.FindTime(c.time, 0), c.after) << c.time;
    }
    CStkTickData none(10);
    EXPECT_EQ(none.FindTime(10, 1), -1);
    EXPECT_EQ(none.FindTime(10, 0), -1);
}

}  // namespace

namespace {

// Stored prices carry their format byte: decimals, or a binary fraction for some futures.
TEST(TickConvertTest, PricesFollowTheFormatByte)
{
    struct Case {
        LONG raw;
        BYTE format;
        float price;
    };
    // 0x51 turns 1053 into 105 + 3/32, and 0x53 turns 112125 into 112 + 12/32 + 5/256.
    for (const Case& c : {Case{12345, 2, 123.45f}, Case{1053, 0x51, 105.09375f}, Case{112125, 0x53, 112.39453125f}}) {
        stg::struTICK tick{};
        tick.format = c.format;
        tick.price = c.raw;
        tick.bid[0].price = c.raw;
        tagTICKDATA out{};
        CTickStore::ConvertTick(tick, nullptr, out, false, 0);
        EXPECT_FLOAT_EQ(out.fPrice, c.price) << int{c.format};
        EXPECT_FLOAT_EQ(out.fBidPrice[0], c.price) << int{c.format};
    }
}

}  // namespace
