/*
 * Checks a growable buffer of fixed-size records that begin with a time, and the function that
 * spreads one field of such records over a row of bars. The tests share an 8-byte record, a time
 * and one float, which Fill puts into a buffer after setting the record size. Bars lie at 13:00
 * and most records at midnight, so the expected matches hold only if times are compared by day.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "foundation/TimeHelpers.h"
#include "history/AlignBufToBars.h"
#include "history/HisDataBuf.h"

namespace {

struct Rec {
    time32_t time;
    float value;
};

time32_t Day(int y, int m, int d, int hour = 0)
{
    return DateIntToTime(y * 10000 + m * 100 + d, 1) + hour * 3600;
}

// The record size must be set before the insert, because the buffer receives bare bytes and a
// count.
void Fill(CHisDataBuf& buf, const std::vector<Rec>& recs)
{
    buf.SetRecordSize(sizeof(Rec));
    buf.InsertAt(0, recs.data(), static_cast<int>(recs.size()));
}

std::vector<tagHISDATA> Bars(int first, int count)
{
    std::vector<tagHISDATA> bars(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        bars[static_cast<size_t>(i)].time = Day(2024, 3, first, 13) + i * 86400;
    return bars;
}

}  // namespace

TEST(HisDataBuf, ReserveRoundsToStepAndKeepsCount)
{
    CHisDataBuf buf(36, 0);
    // 10 records round up to 12, the next multiple of 4, and 12 times 36 bytes is the capacity of
    // 432.
    ASSERT_NE(buf.Reserve(10, 4), nullptr);
    EXPECT_EQ(buf.GetCapacity(), 432);
    EXPECT_EQ(buf.GetCount(), 0);
    buf.SetCount(5);
    // Asking for 0 records drops the count from 5 to 0 but gives no memory back.
    BYTE* data = buf.Reserve(0, 4);
    EXPECT_EQ(buf.GetCount(), 0);
    EXPECT_EQ(data, buf.GetData());
    EXPECT_EQ(buf.GetCapacity(), 432);
}

TEST(HisDataBuf, InsertRemoveSortCopy)
{
    CHisDataBuf buf;
    Fill(buf, {{30, 3}, {10, 1}});
    Rec mid{20, 2};
    // The times now stand as 30, 20, 10, fully reversed, so the sort has to move records.
    buf.InsertAt(1, &mid, 1);
    ASSERT_EQ(buf.GetCount(), 3);
    buf.Sort();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(buf.GetTimeAt(i), 10 * (i + 1));
    buf.RemoveAt(0, 1);
    EXPECT_EQ(buf.GetTimeAt(0), 20);
    CHisDataBuf copy;
    copy.Copy(buf);
    ASSERT_EQ(copy.GetCount(), 2);
    EXPECT_EQ(copy.GetRecordSize(), 8);
    EXPECT_EQ(std::memcmp(copy.GetData(), buf.GetData(), 16), 0);
}

TEST(HisDataBuf, FindTimeByDay)
{
    CHisDataBuf buf;
    Fill(buf, {{Day(2024, 3, 1), 1}, {Day(2024, 3, 3), 3}, {Day(2024, 3, 5), 5}});
    // The last two arguments are floor and exact. 4 March has no record: floor takes 3 March at
    // index 1, no floor takes 5 March at index 2, and exact refuses with -1.
    EXPECT_EQ(buf.FindTime(Day(2024, 3, 4, 10), 1, 0), 1);
    EXPECT_EQ(buf.FindTime(Day(2024, 3, 4, 10), 0, 0), 2);
    EXPECT_EQ(buf.FindTime(Day(2024, 3, 4, 10), 0, 1), -1);
    for (int floor = 0; floor < 2; ++floor)
        for (int exact = 0; exact < 2; ++exact)
            EXPECT_EQ(buf.FindTime(Day(2024, 3, 3, 15), floor, exact), 1);
    CHisDataBuf empty;
    EXPECT_EQ(empty.FindTime(0, 1, 0), -1);
}

TEST(AlignBufToBars, CarriesOrZeroesBetweenRecords)
{
    struct Case {
        int carry;
        std::vector<float> want;  // bars of days 1..5; -7 marks an untouched bar
    };
    // Day 1 comes before the first record and stays untouched in both cases; days 3 and 5 repeat
    // the last value or become 0.
    const Case cases[] = {{1, {-7, 2, 2, 4, 4}}, {0, {-7, 2, 0, 4, 0}}};
    CHisDataBuf buf;
    Fill(buf, {{Day(2024, 3, 2), 2}, {Day(2024, 3, 4), 4}});
    const auto bars = Bars(1, 5);
    for (const Case& c : cases) {
        std::vector<float> values(5, -7);
        int first = 99;
        AlignBufToBars(values.data(), &first, bars.data(), 5, &buf, 0, 0, c.carry, 8, -1);
        EXPECT_EQ(first, 1);
        EXPECT_EQ(values, c.want) << "carry " << c.carry;
    }
}

TEST(AlignBufToBars, DateFieldLimitAndMissingField)
{
    CHisDataBuf buf;
    Fill(buf, {{Day(2001, 12, 31, 9), 5}});
    tagHISDATA bar{};
    bar.time = Day(2001, 12, 31, 13);
    float value = 0;
    int first = 0;
    AlignBufToBars(&value, &first, &bar, 1, &buf, -1, 0, 1, 8, -1);
    // Field -1 yields the record's date as (2001 - 1900) * 10000 + 1231, small enough for a float
    // to hold exactly.
    EXPECT_EQ(value, 1011231.0f);
    AlignBufToBars(&value, &first, &bar, 1, &buf, 1, 0, 1, 8, -1);  // an 8-byte record has field 0 only
    EXPECT_EQ(first, -1);

    CHisDataBuf daily;
    std::vector<Rec> recs;
    const auto bars = Bars(1, 200);
    for (const tagHISDATA& b : bars)
        recs.push_back({b.time, 1});
    Fill(daily, recs);
    std::vector<float> values(200, -7);
    // The 50 limits the work to the first 50 bars, so index 49 is filled and index 50 keeps its
    // -7.
    AlignBufToBars(values.data(), &first, bars.data(), 200, &daily, 0, 50, 1, 8, -1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(values[49], 1);
    EXPECT_EQ(values[50], -7);
}
