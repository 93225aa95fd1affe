/*
 * Checks how a series is cut into alternating peaks and troughs, how a line is drawn through them
 * and how the pivots are read back bar by bar. The zigzag calculation can fill an output line, the
 * two pivot arrays or both, and the peak reader works from such arrays alone, so it is tested with
 * pivots written by hand. Population covariance and the cumulative ranks are checked here as well,
 * the ranks also against a plain count over random data.
 */
#include <gtest/gtest.h>

#include "KernelFixture.h"
#include "Wfl/CumRank.h"
#include "Wfl/FncIds.h"
#include "Wfl/ZigZag.h"

namespace {

struct tagPIVOTS {
    CPeakPointArray peaks;
    CPeakPointArray troughs;
};

// Passes no output buffer, so the pivots are the only result.
tagPIVOTS Pivots(const std::vector<float>& x, float threshold, bool absolute = false)
{
    tagPIVOTS p;
    CalcZigZag(nullptr, x.data(), nullptr, static_cast<int>(x.size()), 0, threshold, absolute, false,
               &p.peaks, &p.troughs);
    return p;
}

TEST(ZigZag, FirstPeakAndTroughOfAFivePercentTurn)
{
    // The moves are +6%, about -5.7% and +7%, each past the 5% threshold. The final rise ends on
    // the last bar and is not listed as a peak, so there is one of each.
    const tagPIVOTS p = Pivots({10.0f, 10.6f, 10.0f, 10.7f}, 5.0f);
    ASSERT_EQ(p.peaks.size(), 1u);
    EXPECT_EQ(p.peaks[0].nIndex, 1);
    EXPECT_FLOAT_EQ(p.peaks[0].fValue, 10.6f);
    ASSERT_EQ(p.troughs.size(), 1u);
    EXPECT_EQ(p.troughs[0].nIndex, 2);
    EXPECT_FLOAT_EQ(p.troughs[0].fValue, 10.0f);
}

TEST(ZigZag, LineRunsStraightBetweenPivots)
{
    const std::vector<float> x = {10, 11, 12, 11, 10, 11};
    std::vector<float> out(6);
    ASSERT_EQ(CalcZigZag(out.data(), x.data(), nullptr, 6, 0, 5.0f, false, false, nullptr, nullptr), 0);
    const std::vector<float> line = {10, 11, 12, 11, 10, 11};
    EXPECT_EQ(out, line);

    std::vector<float> ramp(6);
    CalcZigZag(ramp.data(), x.data(), nullptr, 6, 0, 5.0f, false, true, nullptr, nullptr);
    // With the ramp flag the line gives the position within the leg, 0 at a trough and 1 at a
    // peak. Bar 1 is halfway from 10 to 12, hence 0.5, and the last bar ends a rising leg at 1.
    const std::vector<float> ramps = {0, 0.5f, 1, 0.5f, 0, 1};
    EXPECT_EQ(ramp, ramps);
}

TEST(ZigZag, WithoutATurnTheLineRunsToTheExtremeAndTheLastValue)
{
    std::vector<float> out(4);
    const std::vector<float> flat = {7, 7, 7, 7};
    CalcZigZag(out.data(), flat.data(), nullptr, 4, 0, 5.0f, false, false, nullptr, nullptr);
    EXPECT_EQ(out, flat);

    // The largest move is 2%, so no turn is confirmed. The line still bends at the highest value,
    // 10.2 on bar 1.
    const std::vector<float> small = {10, 10.2f, 10.1f, 10.0f};
    CalcZigZag(out.data(), small.data(), nullptr, 4, 0, 5.0f, false, false, nullptr, nullptr);
    EXPECT_FLOAT_EQ(out[1], 10.2f);
    EXPECT_FLOAT_EQ(out[3], 10.0f);
    const tagPIVOTS p = Pivots(small, 5.0f);
    EXPECT_TRUE(p.troughs.empty());
    ASSERT_EQ(p.peaks.size(), 1u) << "only the running extreme before the last bar";
    EXPECT_EQ(p.peaks[0].nIndex, 1);
}

TEST(ZigZag, AbsoluteThresholdAndZeroInput)
{
    // The threshold is now a plain difference: +2.0, -1.5 and +2.5 all exceed 1.0.
    const tagPIVOTS p = Pivots({0.0f, 2.0f, 0.5f, 3.0f}, 1.0f, true);
    ASSERT_EQ(p.peaks.size(), 1u);
    EXPECT_EQ(p.peaks[0].nIndex, 1);
    ASSERT_EQ(p.troughs.size(), 1u);
    EXPECT_EQ(p.troughs[0].nIndex, 2);

    std::vector<float> out(2);
    const std::vector<float> zero = {0.0f, 0.0f};
    CalcZigZag(out.data(), zero.data(), nullptr, 2, 0, 5.0f, false, false, nullptr, nullptr);
    EXPECT_FLOAT_EQ(out[0], 0.001f) << "a zero reads as 0.001";
}

TEST(ZigZag, PeakReaderCountsPivotsFromTheLatest)
{
    const CPeakPointArray peaks = {{1, 5.0f}, {4, 7.0f}};
    const CPeakPointArray troughs = {{2, 3.0f}};
    std::vector<float> out(6, -9.0f);
    // Bar 0 lies before the first peak and keeps its -9: the reader leaves bars ahead of the
    // returned index untouched.
    EXPECT_EQ(CalcPeakTrough(FNC_PEAK, out.data(), 6, 1, peaks, troughs), 1);
    EXPECT_EQ(out, (std::vector<float>{-9, 5, 5, 5, 7, 7}));
    EXPECT_EQ(CalcPeakTrough(FNC_PEAKBARS, out.data(), 6, 1, peaks, troughs), 1);
    EXPECT_EQ(out[4], 0.0f) << "bars since the peak on the peak's own bar";
    EXPECT_EQ(out[5], 1.0f);
    // A second latest peak exists only once the one on bar 4 has come, hence the start at 4. With
    // a single trough there is no second one, hence -1 below.
    EXPECT_EQ(CalcPeakTrough(FNC_PEAK, out.data(), 6, 2, peaks, troughs), 4);
    EXPECT_EQ(out[5], 5.0f) << "the second latest peak";
    EXPECT_EQ(CalcPeakTrough(FNC_TROUGH, out.data(), 6, 2, peaks, troughs), -1);
    EXPECT_EQ(CalcPeakTrough(FNC_MA, out.data(), 6, 1, peaks, troughs), 0);
}

TEST(ZigZag, PopulationCovariance)
{
    const float x[] = {1, 2, 3};
    const float y[] = {2, 4, 6};
    // The products of the deviations sum to 2 + 0 + 2 = 4, divided by the count 3; a sample
    // covariance would divide by 2 and give 2.
    EXPECT_FLOAT_EQ(CalcCovariance(x, y, 3), 4.0f / 3.0f);
    EXPECT_EQ(CalcCovariance(x, y, 0), 0.0f);
}

TEST(CumRank, RanksAmongAllEarlierValues)
{
    // A rank is one more than the number of earlier values strictly higher, or lower, so equal
    // values do not push each other down. In the last row the second 3 has 1, 2 and 1 below it and
    // ranks 4 from the low side.
    struct {
        std::vector<float> input;
        std::vector<float> high;
        std::vector<float> low;
    } const cases[] = {
        {{5, 3, 7, 7, 1}, {1, 2, 1, 1, 5}, {1, 1, 3, 3, 1}},
        {{4}, {1}, {1}},
        {{1, 2, 3, 4}, {1, 1, 1, 1}, {1, 2, 3, 4}},
        {{2, 2, 2}, {1, 1, 1}, {1, 1, 1}},
        {{3, 1, 2, 1, 3, 0}, {1, 2, 2, 3, 1, 6}, {1, 1, 2, 1, 4, 1}},
    };
    for (const auto& c : cases) {
        const int n = static_cast<int>(c.input.size());
        std::vector<float> out(c.input.size());
        // The pointers address the first valid item, not bar 0: with 3 leading bars and a bar
        // count of n + 3, exactly the n items of both vectors are used.
        EXPECT_EQ(CumulativeRankHigh(out.data(), c.input.data(), n + 3, 3), 3);
        EXPECT_EQ(out, c.high);
        CumulativeRankLow(out.data(), c.input.data(), n, 0);
        EXPECT_EQ(out, c.low);
    }
}

TEST(CumRank, MatchesTheQuadraticRankOnRandomData)
{
    const std::vector<float> x = RandomSeries(500, 3, 0.0f, 50.0f);
    std::vector<float> high(500);
    std::vector<float> low(500);
    CumulativeRankHigh(high.data(), x.data(), 500, 0);
    CumulativeRankLow(low.data(), x.data(), 500, 0);
    for (int i = 0; i < 500; i += 7) {
        int above = 1;
        int below = 1;
        for (int j = 0; j < i; ++j) {
            // The comparison adds 0 or 1, and being strict it leaves ties out as the ranks do.
            above += x[static_cast<size_t>(j)] > x[static_cast<size_t>(i)];
            below += x[static_cast<size_t>(j)] < x[static_cast<size_t>(i)];
        }
        EXPECT_EQ(high[static_cast<size_t>(i)], above) << i;
        EXPECT_EQ(low[static_cast<size_t>(i)], below) << i;
    }
}

}  // namespace
