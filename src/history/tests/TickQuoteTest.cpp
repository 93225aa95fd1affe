// Quote records rebuilt from ticks: the price fields, the up/down pattern, the book and side
// volumes, which ticks are taken, the fields kept, index quotes and the previous-day source.
#include "history/TickQuote.h"

#include <gtest/gtest.h>

#include <cstring>

#include "BaseObject/ViewDay.h"
#include "TickDayTestSupport.h"

namespace {

// Gives the security an open, a five-day average volume and three ticks with cumulative volumes
// 10, 25 and 30. Only the third tick has a book, with bid volumes 1 to 5 and ask volumes 10 to 14,
// so a test can tell from the book which tick was used last.
class TickQuoteTest : public TickDayTest {
protected:
    TickQuoteTest()
    {
        tagSTK_REPORT& r = m_stk->GetReport();
        r.fOpen = 99;
        r.fAvgVolume5 = 2700;
        tagTICKDATA first = Trade(At(90030), 100, 10, 2);
        tagTICKDATA second = Trade(At(90130), 101, 25, 1);
        tagTICKDATA third = Trade(At(90230), 101, 30, 0);
        for (int level = 0; level < 5; ++level) {
            third.fBidPrice[level] = 100.9f - 0.1f * level;
            third.fBidVolume[level] = 1.0f + level;
            third.fAskPrice[level] = 101.0f + 0.1f * level;
            third.fAskVolume[level] = 10.0f + level;
        }
        SetTicks(m_ticks, {first, second, third});
    }
    // The view day is shared by the whole process, so it is reset here even when an assertion
    // ended the test early.
    ~TickQuoteTest() override { SetViewDay({}); }

    CStkTickData m_ticks{0};
};

TEST_F(TickQuoteTest, TheTicksRebuildTheQuote)
{
    tagSTK_REPORT r{};
    r.fLimitUp = 110;
    // The result is the index of the last tick taken. The open comes from the security's own
    // record, not from the first tick's 100, and does not pull the low down to 99.
    ASSERT_EQ(UpdateQuoteFromTicks(*m_stk, &m_ticks, At(133000), r, false, 0), 2);
    EXPECT_FLOAT_EQ(r.fLimitUp, 0) << "the record starts cleared";
    EXPECT_FLOAT_EQ(r.fPrevClose, 100);
    EXPECT_FLOAT_EQ(r.fOpen, 99);
    EXPECT_FLOAT_EQ(r.fAvgVolume5, 2700);
    EXPECT_FLOAT_EQ(r.fHigh, 101);
    EXPECT_FLOAT_EQ(r.fLow, 100);
    EXPECT_FLOAT_EQ(r.fLast, 101);
    EXPECT_FLOAT_EQ(r.fChange, 1);
    EXPECT_FLOAT_EQ(r.fChangeRate, 1);
    EXPECT_FLOAT_EQ(r.fAmplitude, 1);
    EXPECT_FLOAT_EQ(r.fVolume, 30);
    // Volumes are cumulative, so the last trade is the difference 30 - 25.
    EXPECT_FLOAT_EQ(r.fCurVolume, 5);
    EXPECT_FLOAT_EQ(r.fDirection, 224) << "rise, rise, and the equal price repeats the rise";
    EXPECT_FLOAT_EQ(r.fTickCount, 3);
    EXPECT_FLOAT_EQ(r.fVolumePerTick, 10);
    // The last tick at 09:02:30 falls in the third minute after the 09:00 open.
    EXPECT_FLOAT_EQ(r.fMinutes, 3);
    // The session 09:00-13:30 has 270 minutes, so the average is 2700 / 270 = 10 a minute, or 30
    // after three minutes, and the ratio is 1.
    EXPECT_FLOAT_EQ(r.fVolumeRatio, 30 / (2700.0f / 270 * 3));
    EXPECT_FLOAT_EQ(r.fAvgPrice, 101 * 30 * 1000 / 30.0f / 1000) << "a record of the caller's own";
    EXPECT_FLOAT_EQ(r.fOuterVolume, 10 + 5) << "the buyer-initiated tick and the tick without a side";
    EXPECT_FLOAT_EQ(r.fInnerVolume, 15);
    EXPECT_FLOAT_EQ(r.fBuyPrice[0], 100.9f);
    EXPECT_FLOAT_EQ(r.fSellVolume45[1], 14);
    EXPECT_FLOAT_EQ(r.fBidVolumeSum, 15);
    EXPECT_FLOAT_EQ(r.fAskVolumeSum, 60);
    EXPECT_FLOAT_EQ(r.fBidAskDiff, -45);
    EXPECT_FLOAT_EQ(r.fBidAskRatio, -45.0f / 75 * 100);
}

TEST_F(TickQuoteTest, TheTimeTheKeepFlagAndTheLastIndexChooseTheTicks)
{
    // A last index of 0 sets no limit; 1 stops after the second tick. With keep the time is
    // ignored, which is why 09:00:00 still reaches index 2.
    const struct {
        time32_t time;
        bool keep;
        int last;
        int result;
        float price;  // field 7 afterwards
    } cases[] = {
        {At(90130), false, 0, 1, 101},   // up to the second tick's time
        {At(133000), false, 1, 1, 101},  // no tick after index 1
        {At(90000), false, 0, 0, 0},     // before the first tick: nothing
        {At(90000), true, 0, 2, 55},     // keep: every tick, the price fields as they were
        {At(90000), true, 1, 1, 55},
    };
    for (const auto& c : cases) {
        tagSTK_REPORT r{};
        r.fLast = 55;
        r.fBuyPrice[0] = 1;
        EXPECT_EQ(UpdateQuoteFromTicks(*m_stk, &m_ticks, c.time, r, c.keep, c.last), c.result) << c.time;
        EXPECT_FLOAT_EQ(r.fLast, c.price) << c.time;
        EXPECT_FLOAT_EQ(r.fOpen, 99) << c.time;
        // The second tick has no book, so stopping there must overwrite the 1 set above with 0, as
        // must a call that takes no tick.
        EXPECT_FLOAT_EQ(r.fBuyPrice[0], c.result == 2 ? 100.9f : 0) << c.time << ": the book of the last tick taken";
    }
}

TEST_F(TickQuoteTest, BeforeTheFirstTickOnlyTheCopiedFieldsStand)
{
    tagSTK_REPORT r;
    // Filling the record with a nonzero pattern makes any field that the call fails to clear show
    // up in the byte comparison.
    std::memset(&r, 0x7f, sizeof r);
    ASSERT_EQ(UpdateQuoteFromTicks(*m_stk, &m_ticks, At(85959), r, false, 0), 0);
    tagSTK_REPORT expected{};
    expected.fPrevClose = 100;
    expected.fAvgVolume5 = 2700;
    expected.fOpen = 99;
    EXPECT_EQ(std::memcmp(&r, &expected, sizeof r), 0);

    ASSERT_EQ(UpdateQuoteFromTicks(*m_stk, nullptr, At(133000), r, false, 0), 0);
    expected.fOpen = 0;
    EXPECT_EQ(std::memcmp(&r, &expected, sizeof r), 0) << "without ticks the open is not copied";
}

TEST_F(TickQuoteTest, WithoutAPreviousCloseThePercentagesAreZero)
{
    m_stk->GetReport().fPrevClose = 0;
    tagSTK_REPORT r{};
    UpdateQuoteFromTicks(*m_stk, &m_ticks, At(133000), r, false, 0);
    // The change is still computed against 0, giving 101; only the two values that would divide by
    // the previous close become 0.
    EXPECT_FLOAT_EQ(r.fChange, 101);
    EXPECT_FLOAT_EQ(r.fChangeRate, 0);
    EXPECT_FLOAT_EQ(r.fAmplitude, 0);
}

TEST_F(TickQuoteTest, AnIndexTakesItsCountsAndTotals)
{
    m_stk->AddFlags(STK_FLAG_INDEX);
    tagTICKDATA last = m_ticks[2];
    const WORD counts[2] = {300, 200};
    // The two counts overlay bytes inside the tick record, so they are copied in as raw bytes on a
    // local tick, which then replaces the stored one.
    std::memcpy(reinterpret_cast<BYTE*>(&last) + kIndexAdvanceOffset, counts, sizeof counts);
    last.fBidVolume[0] = 6000;
    last.fBidVolume[1] = 4000;
    m_ticks[2] = last;
    tagSTK_REPORT r{};
    UpdateQuoteFromTicks(*m_stk, &m_ticks, At(133000), r, false, 0);
    EXPECT_FLOAT_EQ(r.fBuyVolume[0], 300);
    EXPECT_FLOAT_EQ(r.fSellVolume[0], 200);
    EXPECT_FLOAT_EQ(r.fBuyVolume[1], -1);
    EXPECT_FLOAT_EQ(r.fSellVolume[1], -1);
    EXPECT_FLOAT_EQ(r.fBidVolumeSum, 6000);
    EXPECT_FLOAT_EQ(r.fAskVolumeSum, 4000);
    EXPECT_FLOAT_EQ(r.fBidAskDiff, 2000);
    // The first two bid volumes hold the totals of both sides: (6000 - 4000) / 10000 * 100 = 20.
    EXPECT_FLOAT_EQ(r.fBidAskRatio, 20);
    EXPECT_FLOAT_EQ(r.fOuterVolume, 0) << "an index has no side volumes";
}

TEST_F(TickQuoteTest, ThePreviousDayViewRefreshesThePreviousDayRecord)
{
    tagSTK_REPORT& previous = m_stk->GetReport2();
    previous.fPrevClose = 90;
    previous.fOpen = 95;
    previous.fLast = 77;
    SetViewDay({false, 0, true});
    // Here the record is both the source of the copied fields and the target. Its own 90 and 95
    // must survive, not the live record's 100 and 99, and the live record must stay untouched.
    ASSERT_EQ(UpdateQuoteFromTicks(*m_stk, &m_ticks, 0, previous, true, 0), 2);
    EXPECT_FLOAT_EQ(previous.fPrevClose, 90);
    EXPECT_FLOAT_EQ(previous.fOpen, 95);
    EXPECT_FLOAT_EQ(previous.fLast, 77) << "keep writes no price field";
    EXPECT_FLOAT_EQ(previous.fSellPrice[0], 101);
    EXPECT_FLOAT_EQ(m_stk->GetReport().fSellPrice[0], 0);
}

}  // namespace
