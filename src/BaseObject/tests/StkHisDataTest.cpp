/*
 * Checks the bar array CStkHisData, covering storage, extension records, range copies, price
 * lookup and range reports, together with the free functions that release, align and time-shift
 * bars. Most tests build their bars with MakeDays or RangeFixture, whose simple prices let the
 * expected values be worked out by hand. Capacity, count and extension records are separate
 * states: SetSize changes the first and the last, while SetCount and Append change the count. The
 * typical-price mode is a global option, so the test that changes it has to put the defaults back.
 */
#include "BaseObject/StkHisData.h"

#include <gtest/gtest.h>

#include <cstdint>

#include <cstring>
#include <memory>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/SessionTime.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkOptions.h"
#include "FakeStkMarket.h"

namespace {

constexpr time32_t kDay = 86400;

time32_t Day(int yyyymmdd)
{
    return MakeTime(yyyymmdd, 0);
}

// Builds one bar per calendar day from firstYmd on, with open equal to close, high one above and
// low one below. Five closes from the default date run from Monday to Friday; more would continue
// through the weekend. The kind is set because FindTime and the merge match times by it.
CStkHisData MakeDays(std::initializer_list<float> closes, int firstYmd = 20240304)
{
    CStkHisData bars;
    time32_t t = Day(firstYmd);
    for (float close : closes) {
        const tagHISDATA bar = MakeBar(t, close, close + 1, close - 1, close, 10, 100);
        bars.Append(&bar, 1);
        t += kDay;
    }
    bars.SetKind(PERIOD_DAY);
    return bars;
}

TEST(StkHisData, GrowsToExactlyTheSizeAskedAndKeepsItsCount)
{
    CStkHisData bars(3, PERIOD_DAY);
    EXPECT_EQ(bars.GetCount(), 3);
    EXPECT_EQ(bars.GetCapacity(), 3);
    EXPECT_EQ(bars[2].fClose, 0.0f);

    // SetSize changes the room, not the number of bars: the capacity becomes 10 while the count
    // stays 3.
    ASSERT_NE(bars.SetSize(10, true), nullptr);
    EXPECT_EQ(bars.GetCapacity(), 10);
    EXPECT_EQ(bars.GetCount(), 3);
    ASSERT_TRUE(bars.HasExtData());
    bars.SetSize(4, true);  // never shrinks
    EXPECT_EQ(bars.GetCapacity(), 10);
    // The extension flag is obeyed even when the capacity is not: false drops the records although
    // the array remains at 10.
    bars.SetSize(4, false);
    EXPECT_FALSE(bars.HasExtData());

    const tagHISDATA more[2] = {MakeBar(1, 1, 2, 0.5f, 1.5f, 7, 70), MakeBar(2, 2, 3, 1, 2.5f, 8, 80)};
    CStkHisData full(2, PERIOD_DAY);
    // Append returns the number of bars taken. The array was full, so it grows to exactly 2 + 2 =
    // 4, with no spare room.
    EXPECT_EQ(full.Append(more, 2), 2);
    EXPECT_EQ(full.GetCount(), 4);
    EXPECT_EQ(full.GetCapacity(), 4);
    EXPECT_EQ(full[3].fClose, 2.5f);
    EXPECT_EQ(full.Append(nullptr, 1), 0);
}

TEST(StkHisData, ExtensionsFollowTheBarsWhenAppendGrows)
{
    CStkHisData bars;
    bars.SetSize(1, true);
    // SetSize leaves the count at 0, so the bar has to be counted by hand; otherwise Append would
    // write over it.
    bars.SetCount(1);
    bars.GetExtData()[0].nSide = 1;
    const tagHISDATA more[3] = {};
    bars.Append(more, 3);
    ASSERT_EQ(bars.GetCapacity(), 4);
    ASSERT_TRUE(bars.HasExtData());
    // Every bar has its extension record, the new ones zeroed.
    bars.GetExtData()[3].nSide = 5;
    EXPECT_EQ(bars.GetExtData()[0].nSide, 1);
    EXPECT_EQ(bars.GetExtData()[2].nSide, 0);
}

TEST(StkHisData, CopiesRangesWithTheirExtensions)
{
    CStkHisData source = MakeDays({10, 11, 12, 13, 14});
    source.SetSize(5, true);
    // Each record carries its bar's index as a mark, so a copy that shifted bars and extensions
    // differently would show.
    for (int i = 0; i < 5; ++i) source.GetExtData()[i].fBuyPrice[0] = static_cast<float>(i);
    source.SetSplitFlags(0x3);
    source.SetOpenRemainder(4);

    CStkHisData part;
    // Both ends are included: 1 to 3 gives three bars, and 2 to 99 further down is cut to 2 to 4,
    // also three.
    part.CopyFrom(&source, 1, 3);
    ASSERT_EQ(part.GetCount(), 3);
    EXPECT_EQ(part[0].fClose, 11);
    EXPECT_EQ(part[2].fClose, 13);
    ASSERT_TRUE(part.HasExtData());
    EXPECT_EQ(part.GetExtData()[0].fBuyPrice[0], 1);
    EXPECT_EQ(part.GetKind(), PERIOD_DAY);
    EXPECT_EQ(part.GetSplitFlags(), 0x3);
    EXPECT_EQ(part.GetOpenRemainder(), 4);

    CStkHisData all;
    all.CopyFrom(&source, 3, 1);  // end before start: everything
    EXPECT_EQ(all.GetCount(), 5);
    all.CopyFrom(&source, 2, 99);  // cut to the source
    EXPECT_EQ(all.GetCount(), 3);

    // A plain source drops the copy's extensions; a copy has the source's, and no remainder.
    const CStkHisData plain = MakeDays({1, 2});
    all.CopyFrom(&plain);
    EXPECT_FALSE(all.HasExtData());
    const CStkHisData copy(source);
    EXPECT_TRUE(copy.HasExtData());
    EXPECT_EQ(copy.GetOpenRemainder(), 0);
    EXPECT_TRUE(copy.IsOwned());

    // An empty source empties the copy, which keeps the source's kind.
    const CStkHisData empty(0, PERIOD_MIN5);
    all.CopyFrom(&empty);
    EXPECT_EQ(all.GetCount(), 0);
    EXPECT_EQ(all.GetKind(), PERIOD_MIN5);
    all.CopyFrom(nullptr);
    EXPECT_EQ(all.GetCount(), 0);
}

TEST(StkHisData, ValuesByPriceKind)
{
    CStkHisData bars;
    const tagHISDATA two[2] = {MakeBar(kDay * 10, 10, 14, 8, 12, 1, 1), MakeBar(kDay * 11, 20, 26, 18, 22, 1, 1)};
    bars.Append(two, 2);
    // Kinds 1 to 4 are open, high, low and close of the bar asked for, and 6 to 9 the same prices
    // of the bar after it. Kinds 0 and 5 are the typical price of those two bars. A kind outside 0
    // to 9, or a missing next bar, gives 0.
    EXPECT_EQ(bars.GetValue(0, 1), 10);
    EXPECT_EQ(bars.GetValue(0, 2), 14);
    EXPECT_EQ(bars.GetValue(0, 3), 8);
    EXPECT_EQ(bars.GetValue(0, 4), 12);
    EXPECT_EQ(bars.GetValue(0, 6), 20);
    EXPECT_EQ(bars.GetValue(0, 9), 22);
    EXPECT_EQ(bars.GetValue(1, 9), 0);  // no bar after the last
    EXPECT_EQ(bars.GetValue(0, 10), 0);
    EXPECT_EQ(bars.GetValue(0, -1), 0);

    struct Case {
        int mode;
        float typical0;
        float typical1;
    } const cases[] = {{0, (14 + 8 + 12) / 3.0f, (26 + 18 + 22) / 3.0f},
                       {1, (14 + 8 + 24) / 4.0f, (26 + 18 + 44) / 4.0f},
                       {2, (10 + 14 + 8 + 12) / 4.0f, (20 + 26 + 18 + 22) / 4.0f},
                       {3, 12, 22},
                       {7, (14 + 8 + 12) / 3.0f, (26 + 18 + 22) / 3.0f}};
    // For the first bar, mode 0 averages high, low and close (34 / 3), mode 1 counts the close
    // twice (46 / 4 = 11.5), mode 2 averages all four prices (44 / 4 = 11) and mode 3 takes the
    // close, 12. An unknown mode such as 7 falls back to mode 0.
    for (const Case& c : cases) {
        tagSTK_OPTIONS options;
        options.nTypicalPriceMode = c.mode;
        SetStkOptions(options);
        EXPECT_FLOAT_EQ(bars.GetValue(0, 0), c.typical0) << c.mode;
        EXPECT_FLOAT_EQ(bars.GetValue(0, 5), c.typical1) << c.mode;  // kind 5 reads the next bar
    }
    // The options outlive the test; without this, later tests in the same process would run with
    // mode 7.
    SetStkOptions(tagSTK_OPTIONS());
}

TEST(StkHisData, MinMaxOfARange)
{
    const CStkHisData bars = MakeDays({10, 7, 15, 9});
    // Starting at -1, which no bar here can produce, shows that a reversed range leaves both
    // values untouched.
    float low = -1, high = -1;
    bars.GetMinMax(low, high, 2, 1, false);
    EXPECT_EQ(low, -1);
    EXPECT_EQ(high, -1);
    // With true the closes alone are compared, and the out-of-range ends widen to the whole array:
    // 7 and 15.
    bars.GetMinMax(low, high, -3, -1, true);
    EXPECT_EQ(low, 7);
    EXPECT_EQ(high, 15);
    // With false highs and lows count: bars 0 and 1 have lows 9 and 6 and highs 11 and 8, which
    // gives 6 and 11.
    bars.GetMinMax(low, high, 0, 1, false);
    EXPECT_EQ(low, 6);
    EXPECT_EQ(high, 11);
}

TEST(StkHisData, FindsTimesAtTheKindsGranularity)
{
    const CStkHisData bars = MakeDays({1, 2, 3}, 20240304);
    // Day bars match by day, so one hour past midnight still finds the bar of the 5th.
    EXPECT_EQ(bars.FindTime(Day(20240305) + 3600, 0, 0), 1);
    EXPECT_EQ(bars.FindTime(Day(20240307), 0, 0), -1);
    // With the second argument set, a time without a bar gives the last bar before it. Before the
    // first bar there is none, so the answer is -1; with both arguments 0 that same time gives bar
    // 0, and the third argument turns this into -1 too.
    EXPECT_EQ(bars.FindTime(Day(20240307), 1, 0), 2);
    EXPECT_EQ(bars.FindTime(Day(20240303), 0, 0), 0);
    EXPECT_EQ(bars.FindTime(Day(20240303), 1, 0), -1);
    EXPECT_EQ(bars.FindTime(Day(20240303), 0, 1), -1);
}

// Six day bars; the range is bars 1..5. Bar 3 is flat below the close before it (falling), bar 5
// flat above it (rising).
CStkHisData RangeFixture()
{
    CStkHisData bars;
    const tagHISDATA fixture[6] = {
        MakeBar(Day(20240304), 10, 11, 9, 10, 100, 1000),       MakeBar(Day(20240305), 10, 12, 9.5f, 11, 200, 2200),
        MakeBar(Day(20240306), 11, 11.5f, 10, 10.5f, 100, 1050), MakeBar(Day(20240307), 10.5f, 13, 10.5f, 10.5f, 300, 3150),
        MakeBar(Day(20240308), 10.5f, 12, 8, 12, 400, 4800),     MakeBar(Day(20240311), 12.5f, 13, 11, 12.5f, 100, 1250),
    };
    bars.Append(fixture, 6);
    bars.SetKind(PERIOD_DAY);
    return bars;
}

// Compares two reports one 4-byte word at a time, so a failure names the word that differs.
// Integer words must agree bit for bit; the others are compared as floats with rounding tolerance.
void ExpectWords(const tagSTK_REPORT& actual, const tagSTK_REPORT& expected)
{
    for (int w = 0; w < kReportWords; ++w) {
        if (IsReportIntField(w)) {
            EXPECT_EQ(std::memcmp(reinterpret_cast<const char*>(&actual) + 4 * w,
                                  reinterpret_cast<const char*>(&expected) + 4 * w, 4), 0) << "word " << w;
        } else {
            EXPECT_FLOAT_EQ(GetReportFloat(actual, w), GetReportFloat(expected, w)) << "word " << w;
        }
    }
}

TEST(StkHisData, RangeReportOfFiveBars)
{
    CFakeStkMarket market;
    const auto stk = std::make_shared<CStk>();
    const CStkHisData bars = RangeFixture();
    tagSTK_REPORT out;
    std::memset(&out, 0xAB, sizeof(out));  // every word is written
    bars.CalcRangeReport(&out, 1, 5, 1000, stk);

    tagSTK_REPORT expected{};
    // Bars 1 to 5 trade 1100 for 12450. The rising bars 1, 4 and 5 hold 700 of that volume (word
    // 27) for 8250, the falling bars 2 and 3 the other 400 (word 33). Word 12 is 12.5 less the
    // close before the range, 10; word 14 is that change in percent. Word 13 is (13 - 8) / 8 in
    // percent.
    const std::pair<int, float> words[] = {
        {3, 10},       {4, 10},        {5, 13},        {6, 8},
        {7, 12.5f},    {8, 1100},      {10, 12450},    {11, 12450.0f / 1100},
        {12, 2.5f},    {13, 62.5f},    {14, 25},       {27, 700},
        {30, 8250.0f / 700}, {33, 400}, {36, 10.5f},   {37, 110},
        {38, 56.5f / 5}, {43, 220},    {44, 3},        {45, 0.7f},
        {46, 5},       {47, 2490},     {48, 2},        {49, 0.4f},
        {50, 1},
    };
    // Words 43 and 47 are volume and amount per bar: 1100 / 5 = 220 and 12450 / 5 = 2490. The 1000
    // passed as the fourth argument gives word 37, 1100 / 1000 = 110 percent. Words not listed are
    // expected to be zero, and the 0xAB filling exposes one that was not written.
    for (const auto& [word, value] : words) SetReportFloat(expected, word, value);
    ExpectWords(out, expected);
}

TEST(StkHisData, RangeReportOfAFuture)
{
    CFakeStkMarket market;
    const auto stk = std::make_shared<CStk>();
    stk->AddFlags(STK_FLAG_FUTURES);
    // These two feed the last check: CalcRangeReport also writes to the security it is given,
    // setting its own turnover to 5000 - 4000 = 1000.
    stk->GetReport().fAmount = 5000;
    stk->GetReport().fTotalValue = 4000;
    const CStkHisData bars = RangeFixture();
    tagSTK_REPORT out{};
    // For a future the bars' amount field is read as open interest, so the amounts of bars 1 and
    // 5, 2200 and 1250, appear as they stand and are not summed.
    bars.CalcRangeReport(&out, 1, 5, 0, stk);
    EXPECT_EQ(out.fAmount, 2200);                // open interest at the first bar
    EXPECT_EQ(out.fSellVolume45[0], 1250);       // and at the last
    EXPECT_EQ(out.fTurnover, 1250 - 2200);
    EXPECT_EQ(out.fBuyPrice45[0], 0);            // no floating shares
    EXPECT_EQ(stk->GetReport().fTurnover, 1000);  // the security's own change of open interest
}

TEST(StkHisData, RangeReportEdges)
{
    CFakeStkMarket market;
    const auto stk = std::make_shared<CStk>();
    const CStkHisData bars = RangeFixture();
    tagSTK_REPORT out{};
    bars.CalcRangeReport(&out, 0, 0, 0, stk);
    EXPECT_EQ(out.fPrevClose, 10);  // the open of bar 0
    EXPECT_EQ(out.fBuyVolume45[1], 1);  // bar 0 with open = close rises
    EXPECT_EQ(out.fBuyVolume[2], 100);

    bars.CalcRangeReport(&out, 4, 2, 0, stk);  // end before start: the start bar alone
    EXPECT_EQ(out.fLast, 12);
    EXPECT_EQ(out.fVolume, 400);

    // A mark that a call without a security must leave in place. The call after it, without an
    // output, merely has to return.
    out.fLast = 99;
    bars.CalcRangeReport(&out, 0, 5, 0, nullptr);
    EXPECT_EQ(out.fLast, 99);  // no security: nothing
    bars.CalcRangeReport(nullptr, 0, 5, 0, stk);
}

TEST(StkHisData, ReleaseDeletesOnlyOwnedArrays)
{
    CStkHisData* owned = new CStkHisData(2, PERIOD_DAY);
    ReleaseHisData(&owned);
    EXPECT_EQ(owned, nullptr);

    CStkHisData cached(2, PERIOD_DAY);
    // The array lives on the stack here, so a delete would be an error. Clearing the flag makes
    // the release leave both the object and the holder's pointer alone.
    cached.SetOwned(false);
    CStkHisData* holder = &cached;
    ReleaseHisData(&holder);
    EXPECT_EQ(holder, &cached);
    ReleaseHisData(nullptr);
}

TEST(StkHisData, AlignsAnotherArrayOnTheBaseTimes)
{
    // Base: Mon..Fri; other: Tue, Thu, and the next Monday.
    const CStkHisData base = MakeDays({10, 11, 12, 13, 14}, 20240304);
    CStkHisData other;
    // The first bar lies a minute past midnight and must still meet the base's Tuesday, because
    // day bars are matched by day and not by exact time.
    const tagHISDATA bars[3] = {MakeBar(Day(20240305) + 60, 5, 6, 4, 5.5f, 1, 2), MakeBar(Day(20240307), 6, 7, 5, 6.5f, 3, 4),
                                MakeBar(Day(20240311), 7, 8, 6, 7.5f, 5, 6)};
    other.Append(bars, 3);
    other.SetKind(PERIOD_DAY);

    // Starting from null makes the merge create the output, which then belongs to this test; it is
    // reused for the second merge and deleted at the end.
    CStkHisData* out = nullptr;
    EXPECT_EQ(MergeHisDataArrays(&base, &other, &out), 1);
    ASSERT_NE(out, nullptr);
    ASSERT_EQ(out->GetCount(), 5);
    EXPECT_EQ((*out)[0].time, 0);          // before the other's first bar
    EXPECT_EQ((*out)[1].fClose, 5.5f);     // Tuesday
    EXPECT_EQ((*out)[2].time, (*out)[1].time);  // Wednesday: a gap at Tuesday's close
    EXPECT_EQ((*out)[2].fOpen, 5.5f);
    EXPECT_EQ((*out)[2].fVolume, 0);
    EXPECT_EQ((*out)[3].fClose, 6.5f);     // Thursday
    EXPECT_EQ((*out)[4].fClose, 6.5f);     // Friday: a gap; Monday lies after the base
    EXPECT_EQ((*out)[4].fAmount, 0);

    // Arrays that do not overlap leave an existing output empty.
    const CStkHisData later = MakeDays({1, 2}, 20240401);
    EXPECT_EQ(MergeHisDataArrays(&base, &later, &out), -1);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->GetCount(), 0);
    delete out;
}

TEST(StkHisData, ShiftsRecordTimes)
{
    tagHISDATA bars[2] = {MakeBar(kDay * 3 + 100, 0, 0, 0, 0, 0, 0), MakeBar(kDay * 4 + 200, 0, 0, 0, 0, 0, 0)};
    // The arguments after the array are the step in bytes between records, their number, the
    // hours, whether to add or subtract them, and whether to cut the result to midnight. Adding 8
    // hours and then subtracting them restores the times.
    ShiftRecordTimes(bars, sizeof(tagHISDATA), 2, 8, true, false);
    EXPECT_EQ(bars[0].time, kDay * 3 + 100 + 8 * 3600);
    ShiftRecordTimes(bars, sizeof(tagHISDATA), 2, 8, false, false);
    EXPECT_EQ(bars[1].time, kDay * 4 + 200);
    // The shift comes before the cut: 100 seconds plus 8 hours stays within day 3, so its midnight
    // remains.
    ShiftRecordTimes(bars, sizeof(tagHISDATA), 2, 8, true, true);
    EXPECT_EQ(bars[0].time, kDay * 3);
    ShiftRecordTimes(bars, sizeof(tagHISDATA), 0, 8, false, false);
    EXPECT_EQ(bars[0].time, kDay * 3);

    // Times of damaged records at the ends of the range wrap (the sanitizer build checks it).
    tagHISDATA ends[2] = {MakeBar(INT32_MIN, 0, 0, 0, 0, 0, 0), MakeBar(INT32_MAX, 0, 0, 0, 0, 0, 0)};
    // INT32_MIN less 28800 seconds wraps round to the top of the range, at INT32_MAX - 28800 + 1.
    ShiftRecordTimes(ends, sizeof(tagHISDATA), 1, 8, false, false);
    EXPECT_EQ(ends[0].time, INT32_MAX - 8 * 3600 + 1);
    // Adding 8 hours to INT32_MAX wraps to a negative time; the cut must still land on a whole
    // multiple of 86400.
    ShiftRecordTimes(&ends[1], sizeof(tagHISDATA), 1, 8, true, true);
    EXPECT_EQ(ends[1].time % 86400, 0);
}

}  // namespace
