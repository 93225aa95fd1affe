/*
 * Checks the kernels that compute one formula function over a whole block of bars, using small
 * series whose results can be worked out by hand. A test fills a CKernelBlock with a function id
 * and its inputs, either series with the index of their first valid bar, plain numbers or price
 * bars, and Run passes it to the kernel under test. The outcome is the output series and its first
 * valid index, where -1 means that the function has no value for this input. Items before that
 * index are not results, so most tests check the index before they read the output.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "KernelFixture.h"
#include "Wfl/FncIds.h"
#include "Wfl/SeriesKernels.h"

namespace {

const std::vector<float> kRamp = {1, 2, 3, 4, 5, 6, 7, 8};

// A constant array makes the usual formula divide by zero, so both cases have fixed answers, and
// they differ: 1 when the first array is flat, 0 when the second is. Swapping the arguments
// therefore changes the result.
TEST(Correlation, ConstantArrays)
{
    const float flat[] = {3, 3, 3, 3};
    const float ramp[] = {1, 2, 4, 8};
    EXPECT_EQ(CalcCorrelation(flat, ramp, 4), 1.0f) << "a first array without variance";
    EXPECT_EQ(CalcCorrelation(ramp, flat, 4), 0.0f) << "a constant second array";
    const float back[] = {8, 4, 2, 1};
    EXPECT_NEAR(CalcCorrelation(ramp, ramp, 4), 1.0f, 1e-6);
    // The deviations from the mean 3.75 give a product sum of -24.25 over 28.75, about -0.843;
    // reversing a curved ramp does not reach -1.
    EXPECT_LT(CalcCorrelation(ramp, back, 4), -0.8f);
}

TEST(PairKernel, RelateOverAllBarsHasOneValueAtTheLastBar)
{
    const std::vector<float> y = {2, 1, 4, 3, 6, 5, 8, 7};
    // A length of 0 means all bars that both series share. X starts at bar 2, so bars 2 to 7
    // count, six pairs, and the single result stands at bar 7.
    const tagKERNEL_RUN run = CKernelBlock(8).Id(FNC_RELATE).X(kRamp, 2).Y(y, 0).NumZ(0).Run(CalcPairKernel);
    EXPECT_EQ(run.first, 7);
    const float* x = kRamp.data() + 2;
    EXPECT_FLOAT_EQ(run.out[7], CalcCorrelation(x, y.data() + 2, 6));
}

TEST(PairKernel, BetaNeedsTwoBarsAndPartialBetasNeedTwoPairs)
{
    const std::vector<float> y = {1, -1, 2, -2, 3, -3, 1, 2};
    EXPECT_EQ(CKernelBlock(8).Id(FNC_BETA2).X(kRamp, 0).Y(y, 0).NumZ(1).Run(CalcPairKernel).first, -1);
    // The first window, bars 0 to 2, has positive Y at bars 0 and 2. The slope is the change of X
    // over the change of Y, (3 - 1) / (2 - 1) = 2; taken the other way round it would be 0.5.
    const tagKERNEL_RUN up = CKernelBlock(8).Id(FNC_BETAUP).X(kRamp, 0).Y(y, 0).NumZ(3).Run(CalcPairKernel);
    ASSERT_EQ(up.first, 2);
    EXPECT_EQ(up.out[3], 0.0f) << "window 1..3 holds one positive Y";
    EXPECT_FLOAT_EQ(up.out[2], 2.0f) << "pairs (1,1), (3,2): slope 2";
    const tagKERNEL_RUN beta = CKernelBlock(8).Id(FNC_BETA2).X(kRamp, 0).Y(kRamp, 0).NumZ(4).Run(CalcPairKernel);
    EXPECT_FLOAT_EQ(beta.out[7], 1.0f);
}

TEST(SeriesNumNumKernel, SmoothedAverage)
{
    // A weight equal to the period, 5 of 5, gives no value.
    EXPECT_EQ(CKernelBlock(8).Id(FNC_SMA).X(kRamp, 0).NumY(5).NumZ(5).Run(CalcSeriesNumNumKernel).first, -1);
    // X starts at bar 2, whose value 3 seeds the average. The seed is written to the output, but
    // the first valid bar is the one after it: (1 * 4 + 4 * 3) / 5 = 3.2.
    const tagKERNEL_RUN run = CKernelBlock(8).Id(FNC_SMA).X(kRamp, 2).NumY(5).NumZ(1).Run(CalcSeriesNumNumKernel);
    ASSERT_EQ(run.first, 3);
    EXPECT_FLOAT_EQ(run.out[2], 3.0f);
    EXPECT_FLOAT_EQ(run.out[3], (4.0f + 4 * 3.0f) / 5);
}

TEST(SeriesNumNumKernel, VolatilityStartsAfterTheLastNonPositivePrice)
{
    std::vector<float> x = {10, -1, 10, 11, 10, 11, 10, 11};
    const tagKERNEL_RUN run = CKernelBlock(8).Id(FNC_VOLO).X(x, 0).NumY(3).NumZ(250).Run(CalcSeriesNumNumKernel);
    // The price at bar 1 is negative, so returns can start only from bar 2. The first is at bar 3,
    // and the three that the window needs are complete at bar 5.
    ASSERT_EQ(run.first, 5);
    const double r1 = std::log(11.0 / 10), r2 = std::log(10.0 / 11);
    const double mean = (r1 + r2 + r1) / 3;
    // Sample variance, divided by N - 1 = 2. The deviation is then scaled by the root of 250 and
    // by 100, which gives about 174.
    const double var = ((r1 - mean) * (r1 - mean) * 2 + (r2 - mean) * (r2 - mean)) / 2;
    EXPECT_NEAR(run.out[5], std::sqrt(var) * std::sqrt(250.0) * 100, 1e-2);

    // Bars 2 to 7 are six prices but only five returns.
    EXPECT_EQ(CKernelBlock(8).Id(FNC_VOLO).X(x, 0).NumY(6).NumZ(250).Run(CalcSeriesNumNumKernel).first, -1)
        << "too few bars after the negative item";
    EXPECT_EQ(CKernelBlock(8).Id(FNC_VOLO).X(kRamp, 0).NumY(1).NumZ(250).Run(CalcSeriesNumNumKernel).first, -1)
        << "one return has no sample variance";
    // The prices after the zero are bars 5, 6 and 7, with returns at bars 6 and 7, so a window of
    // two is complete only at bar 7. A ratio to the zero price would have an infinite logarithm.
    x[4] = 0.0f;
    const tagKERNEL_RUN zero = CKernelBlock(8).Id(FNC_VOLO).X(x, 0).NumY(2).NumZ(250).Run(CalcSeriesNumNumKernel);
    ASSERT_EQ(zero.first, 7) << "a zero price starts the returns again";
    EXPECT_TRUE(std::isfinite(zero.out[7]));
}

TEST(SeriesNumNumKernel, TemplateCorrelationWritesTheLastBars)
{
    CKernelBlock block(8);
    block.Id(FNC_CORRTPL).X(kRamp, 0).NumY(3).NumZ(2);
    // The template is handed in through the start of the output buffer, so it has to be written
    // before Run. NumY is its length, 3, and NumZ the number of last bars to fill, 2, which makes
    // bar 6 the first. Each window of the ramp rises evenly like the template, hence a correlation
    // of 1.
    block.Out()[0] = 1;
    block.Out()[1] = 2;
    block.Out()[2] = 3;
    const tagKERNEL_RUN run = block.Run(CalcSeriesNumNumKernel);
    ASSERT_EQ(run.first, 6);
    EXPECT_NEAR(run.out[6], 1.0f, 1e-6);
    EXPECT_NEAR(run.out[7], 1.0f, 1e-6);
}

TEST(SeriesNumNumKernel, PeakOfASeries)
{
    const std::vector<float> x = {10, 12, 10, 13, 10, 11};
    // The 10 is a percentage, since no move in this series is larger than 3. Peaks stand at bars 1
    // and 3, and each bar shows the latest one: 12 at bar 2, 13 at bar 5. Before the first peak
    // there is no value.
    const tagKERNEL_RUN run = CKernelBlock(6).Id(FNC_PEAK).X(x, 0).NumY(10).NumZ(1).Run(CalcSeriesNumNumKernel);
    ASSERT_EQ(run.first, 1);
    EXPECT_EQ(run.out[2], 12.0f);
    EXPECT_EQ(run.out[5], 13.0f);
    const tagKERNEL_RUN bars = CKernelBlock(6).Id(FNC_TROUGHBARS).X(x, 0).NumY(10).NumZ(1).Run(CalcSeriesNumNumKernel);
    ASSERT_EQ(bars.first, 2);
    EXPECT_EQ(bars.out[5], 1.0f) << "the latest trough is bar 4";
}

TEST(ThreeSeriesKernel, Cases)
{
    const std::vector<float> c = {1, 0.00005f, 0.0001f, 0};
    const std::vector<float> a = {1, 2, 3, 4};
    const std::vector<float> b = {-1, -2, -3, -4};
    const tagKERNEL_RUN pick = CKernelBlock(4).Id(FNC_IF).X(c, 0).Y(a, 0).Z(b, 0).Run(CalcThreeSeriesKernel);
    EXPECT_EQ(pick.out, (std::vector<float>{1, -2, 3, -4})) << "0.0001 is the inclusive threshold";
    // The first valid bar of A matters here because the condition at bar 0 chooses A.
    const tagKERNEL_RUN late = CKernelBlock(4).Id(FNC_IF).X(c, 0).Y(a, 2).Z(b, 0).Run(CalcThreeSeriesKernel);
    EXPECT_EQ(late.first, 2) << "the first bar took A before A's first valid bar";
    EXPECT_EQ(CKernelBlock(4).Id(FNC_IF).X(c, 0).Y(a, -1).Z(b, 0).Run(CalcThreeSeriesKernel).first, -1);

    // Bar 0 has X equal to a bound, which counts as outside for both functions. Bar 1 has the
    // bounds reversed, 6 and 4: BETWEEN accepts them in either order, RANGE needs the lower one
    // first.
    const std::vector<float> five = {5, 5, 3, 5};
    const std::vector<float> lo = {5, 6, 1, 4};
    const std::vector<float> hi = {6, 4, 5, 6};
    EXPECT_EQ(CKernelBlock(4).Id(FNC_BETWEEN).X(five, 0).Y(lo, 0).Z(hi, 0).Run(CalcThreeSeriesKernel).out,
              (std::vector<float>{0, 1, 1, 1}));
    EXPECT_EQ(CKernelBlock(4).Id(FNC_RANGE).X(five, 0).Y(lo, 0).Z(hi, 0).Run(CalcThreeSeriesKernel).out,
              (std::vector<float>{0, 0, 1, 1}));
}

TEST(ThreeSeriesKernel, LongCrossNeedsTheWholeWindowBelow)
{
    const std::vector<float> a = {1, 1, 1, 3, 1, 2, 3};
    const std::vector<float> b = {2, 2, 2, 2, 2, 2, 2};
    const std::vector<float> n = {3, 3, 3, 3, 3, 3, 3};
    // Bar 3 crosses after bars 0 to 2 all lay below B. Bar 6 rises above B as well, but its
    // window, bars 3 to 5, holds 3, 1 and 2, so it gets 0. The first bars have no full window and
    // get 0 too, not a missing value.
    const tagKERNEL_RUN run = CKernelBlock(7).Id(FNC_LONGCROSS).X(a, 0).Y(b, 0).Z(n, 0).Run(CalcThreeSeriesKernel);
    ASSERT_EQ(run.first, 0);
    EXPECT_EQ(run.out, (std::vector<float>{0, 0, 0, 1, 0, 0, 0})) << "bar 5 follows a window that reached B";
}

TEST(ThreeSeriesKernel, TriangularAverage)
{
    const std::vector<float> x = {10, 20, 30};
    // Factors of 1.5 and 0.1 are refused, while 0.9 and 0.1, which add up to 1, are accepted
    // below.
    EXPECT_EQ(CKernelBlock(3).Id(FNC_TMA).X(x, 0).Y(std::vector<float>(3, 1.5f), 0).Z(std::vector<float>(3, 0.1f), 0)
                  .Run(CalcThreeSeriesKernel).first, -1);
    const std::vector<float> nine(3, 0.9f);
    const std::vector<float> tenth(3, 0.1f);
    // Each bar is 0.9 times the previous result plus 0.1 times X, starting from 0: 1, then 0.9 + 2
    // = 2.9, then 2.61 + 3 = 5.61.
    const tagKERNEL_RUN run = CKernelBlock(3).Id(FNC_TMA).X(x, 0).Y(nine, 0).Z(tenth, 0).Run(CalcThreeSeriesKernel);
    EXPECT_FLOAT_EQ(run.out[0], 1.0f);
    EXPECT_FLOAT_EQ(run.out[1], 0.9f * 1 + 2);
    EXPECT_FLOAT_EQ(run.out[2], static_cast<float>((0.9 * 1 + 2) * 0.9 + 3));
}

TEST(ThreeSeriesKernel, LastHeldFromTheStart)
{
    const std::vector<float> x = {1, 1, 0, 1};
    const std::vector<float> zero(4, 0.0f);
    // With both offsets 0 the condition must have held from the first bar up to the current one.
    // Bar 2 breaks it, so bar 3 stays 0 although X is 1 there.
    const tagKERNEL_RUN run = CKernelBlock(4).Id(FNC_LAST).X(x, 0).Y(zero, 0).Z(zero, 0).Run(CalcThreeSeriesKernel);
    EXPECT_EQ(run.out, (std::vector<float>{1, 1, 0, 0}));
    const std::vector<float> ahead(4, -2.0f);
    const tagKERNEL_RUN future = CKernelBlock(4).Id(FNC_LAST).X(x, 0).Y(zero, 0).Z(ahead, 0).Run(CalcThreeSeriesKernel);
    EXPECT_EQ(future.out[2], 0.0f) << "bars past the last never hold";
}

TEST(FourSeriesKernel, SetValFillsTheNextBarsUnlessTheyHoldThemselves)
{
    const std::vector<float> cond = {0, 1, 0, 1, 0, 0, 0};
    const std::vector<float> q = {10, 11, 12, 13, 14, 15, 16};
    const std::vector<float> n(7, 2.0f);
    const std::vector<float> v = {100, 101, 102, 103, 104, 105, 106};
    // Bar 1 is true, keeps its own 11 and offers 101 to bars 2 and 3. Bar 3 is true itself and
    // keeps 13, then gives 103 to bars 4 and 5. Bar 6 is out of reach and keeps 16.
    const tagKERNEL_RUN run = CKernelBlock(7).Id(FNC_SETVAL).X(cond, 0).Y(q, 0).Z(n, 0).W(v).Run(CalcFourSeriesKernel);
    EXPECT_EQ(run.out, (std::vector<float>{10, 11, 101, 13, 103, 103, 16}));
    // A negative count fills backwards: bar 1 reaches only bar 0, as there is nothing before it,
    // and bar 3 writes 103 over bars 1 and 2.
    const std::vector<float> back(7, -2.0f);
    const tagKERNEL_RUN before = CKernelBlock(7).Id(FNC_SETVAL).X(cond, 0).Y(q, 0).Z(back, 0).W(v).Run(CalcFourSeriesKernel);
    EXPECT_EQ(before.out[0], 101.0f);
    EXPECT_EQ(before.out[1], 103.0f) << "a fill backwards covers true bars too";
    EXPECT_EQ(before.out[2], 103.0f);
}

TEST(FourSeriesKernel, BranchCombination)
{
    const std::vector<float> a = {0, 8, 0};
    const std::vector<float> b = {1, 0, 8};
    const std::vector<float> c = {-1, 4, 4};
    const std::vector<float> d = {-1, -1, -1};
    EXPECT_EQ(CKernelBlock(3).Id(FNC_DZXH).X(a, 0).Y(b, 0).Z(c, 0).W(d).Run(CalcFourSeriesKernel).out,
              (std::vector<float>{4, 1, -1}));
}

TEST(PriceKernels, KLineHexagrams)
{
    std::vector<tagHISDATA> bars = {Bar(10, 11, 9, 11), Bar(11, 12, 10, 10), Bar(10, 11, 9, 10), Bar(10, 11, 9, 10)};
    // Two bars are too few, since a figure takes three.
    EXPECT_EQ(CKernelBlock(2).Id(FNC_KGUA).Bars(bars).NumX(0).NumY(0).Run(CalcPriceNumKernel).first, -1);
    const tagKERNEL_RUN three = CKernelBlock(4).Id(FNC_KGUA).Bars(bars).NumX(0).NumY(0).Run(CalcPriceNumKernel);
    ASSERT_EQ(three.first, 2);
    // Yang, yin, yin (equal close, not above the previous), yin: newest in bit 0.
    EXPECT_EQ(three.out[2], 8 - 4);
    EXPECT_EQ(three.out[3], 8 - 0);
    // In the reversed order the same yang bar stands in bit 0, so 1 is subtracted instead of 4.
    const tagKERNEL_RUN reversed = CKernelBlock(4).Id(FNC_KGUA).Bars(bars).NumX(1).NumY(0).Run(CalcPriceNumKernel);
    EXPECT_EQ(reversed.out[2], 8 - 1) << "newest in the highest bit";

    const std::vector<tagHISDATA> walk = RandomBars(50, 4);
    // With NumY 1 six bars are needed, so bar 5 is the first. The result has two digits, each from
    // 1 to 8, the range that 8 minus a three-bit number can take.
    const tagKERNEL_RUN six = CKernelBlock(50).Id(FNC_KGUA).Bars(walk).NumX(0).NumY(1).Run(CalcPriceNumKernel);
    ASSERT_EQ(six.first, 5);
    for (int i = 5; i < 50; ++i) {
        const int v = static_cast<int>(six.out[static_cast<size_t>(i)]);
        EXPECT_TRUE(v / 10 >= 1 && v / 10 <= 8 && v % 10 >= 1 && v % 10 <= 8) << v;
    }
}

TEST(PriceKernels, ZigOfTheCloses)
{
    const std::vector<tagHISDATA> bars = {Bar(10, 10, 10, 10), Bar(12, 12, 12, 12), Bar(10, 10, 10, 10)};
    // Each bar has four equal prices, and both moves are far above 5 percent, so every bar is a
    // turning point or an end and the line runs through all of them. The price choice 5 below is
    // refused.
    const tagKERNEL_RUN run = CKernelBlock(3).Id(FNC_ZIG).Bars(bars).NumX(3).NumY(5).Run(CalcPriceNumKernel);
    ASSERT_EQ(run.first, 0);
    EXPECT_EQ(run.out, (std::vector<float>{10, 12, 10}));
    EXPECT_EQ(CKernelBlock(3).Id(FNC_ZIG).Bars(bars).NumX(5).NumY(5).Run(CalcPriceNumKernel).first, -1);
}

TEST(ThreeNumKernel, SarAndItsTurns)
{
    std::vector<tagHISDATA> bars;
    // Six bars climb by 1 and six fall by 1, so the trend turns down exactly once.
    for (int i = 0; i < 6; ++i)
        bars.push_back(Bar(10 + i, 11 + i, 9 + i, 10.5f + i));
    for (int i = 0; i < 6; ++i)
        bars.push_back(Bar(15 - i, 16 - i, 14 - i, 14.5f - i));
    const int n = static_cast<int>(bars.size());
    // A window as long as the data leaves no bar for a result.
    EXPECT_EQ(CKernelBlock(n).Id(FNC_SAR).Bars(bars).NumX(static_cast<float>(n)).NumY(2).NumZ(20)
                  .Run(CalcThreeNumKernel).first, -1);
    const tagKERNEL_RUN sar = CKernelBlock(n).Id(FNC_SAR).Bars(bars).NumX(2).NumY(2).NumZ(20).Run(CalcThreeNumKernel);
    // Bars 0 and 1 form the first window, with 9 as their lowest low. The next step heads for 13,
    // the high of bar 2, with the factor raised from 0.02 to 0.04: 9 + 4 * 0.04 = 9.16.
    ASSERT_EQ(sar.first, 2);
    EXPECT_EQ(sar.out[2], 9.0f) << "a rising start takes the lowest low of the first window";
    EXPECT_FLOAT_EQ(sar.out[3], 9.0f + (13.0f - 9.0f) * 0.04f) << "the window's highest high, factor raised once";
    const tagKERNEL_RUN turns = CKernelBlock(n).Id(FNC_SARTURN).Bars(bars).NumX(2).NumY(2).NumZ(20).Run(CalcThreeNumKernel);
    ASSERT_EQ(turns.first, 2);
    EXPECT_EQ(turns.out[2], 1.0f);
    int downTurns = 0;
    // Starts after bar 2, whose 1 marks the rising start; later bars may only hold 0 or a down
    // turn.
    for (int i = 3; i < n; ++i) {
        EXPECT_TRUE(turns.out[static_cast<size_t>(i)] == 0 || turns.out[static_cast<size_t>(i)] == -1.0f) << i;
        downTurns += turns.out[static_cast<size_t>(i)] == -1.0f;
    }
    EXPECT_EQ(downTurns, 1);
}

TEST(ThreeNumKernel, PeakOfTheHighs)
{
    const std::vector<tagHISDATA> bars = {Bar(10, 10, 9, 10), Bar(11, 14, 10, 12), Bar(10, 11, 9, 10), Bar(10, 11, 9, 10)};
    // NumX 1 selects the highs: the peak at bar 1 is 14, where the closes would give 12. The fall
    // from 14 to 11 is well over 5 percent.
    const tagKERNEL_RUN run = CKernelBlock(4).Id(FNC_PEAK).Bars(bars).NumX(1).NumY(5).NumZ(1).Run(CalcThreeNumKernel);
    ASSERT_EQ(run.first, 1);
    EXPECT_EQ(run.out[3], 14.0f);
    EXPECT_EQ(CKernelBlock(4).Id(FNC_PEAKA).Bars(bars).NumX(1).NumY(5).NumZ(1).Run(CalcThreeNumKernel).first, -1);
}

}  // namespace
