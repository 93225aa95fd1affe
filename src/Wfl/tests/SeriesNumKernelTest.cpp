/*
 * Checks the kernel for functions of one series and one number, mostly through a table of small
 * cases that run in one loop. Each case gives the function id, the series with its first valid
 * index, the number, and the expected first valid index and values, where -1 means no value. The
 * separate tests after the table cover what does not fit it: results that need a tolerance or are
 * not a number, blocks with wrong inputs, and values before the first valid bar.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "KernelFixture.h"
#include "Wfl/FncIds.h"
#include "Wfl/SeriesNumKernel.h"

namespace {

// The series has ties on purpose: 1 stands at bars 1 and 3, and 3 and 5 come twice. The single
// highest value is the 9 at bar 5.
const std::vector<float> kTen = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3};

struct tagSERIES_NUM_CASE {
    const char* pszName;
    int nId;
    std::vector<float> x;
    int nFirst;
    // Passed on as a float, because DMA takes a fraction here and a period may be slightly off a
    // whole number: 4.92 works as 5.
    float fNumber;
    // -1 when the function has no value; expect is then empty.
    int nExpectFirst;
    std::vector<float> expect;  // from the expected first valid index on
};

TEST(SeriesNumKernel, Cases)
{
    // Some expected values worked out: MA(X,5) at bar 4 is (3 + 1 + 4 + 1 + 5) / 5 = 2.8. EMA(X,3)
    // weighs the new item by 2 / (3 + 1), so 4, 8, 8, 0 gives 4, 6, 7, 3.5. CROSS(X,4) is 1 at bar
    // 2 because reaching 4 from below is enough. As a float 9.53 lies just below 9.53, so its
    // digits are 9, 5 and 2, which add up to 16. MOD drops the fraction first, so 5.9 by 3 leaves
    // 2.
    const tagSERIES_NUM_CASE cases[] = {
        {"MA(X,5) from bar 4", FNC_MA, kTen, 0, 5, 4, {2.8f, 4.0f, 4.2f, 4.6f, 5.4f, 5.0f}},
        {"MA(X,11) over 10 bars", FNC_MA, kTen, 0, 11, -1, {}},
        {"MA(X,0)", FNC_MA, kTen, 0, 0, -1, {}},
        {"SUM(X,0) from fv", FNC_SUM, kTen, 6, 0, 6, {2, 8, 13, 16}},
        {"SUM(X,3)", FNC_SUM, kTen, 0, 3, 2, {8, 6, 10, 15, 16, 17, 13, 14}},
        {"COUNT(X,0)", FNC_COUNT, {0, 1, 0, 2, 3}, 1, 0, 1, {1, 1, 2, 3}},
        {"COUNT(X,2)", FNC_COUNT, {0, 1, 0, 2, 3}, 0, 2, 1, {1, 1, 1, 2}},
        {"period 4.92 counts as 5", FNC_MA, kTen, 0, 4.92f, 4, {2.8f, 4.0f, 4.2f, 4.6f, 5.4f, 5.0f}},
        {"HHV(X,3) from fv", FNC_HHV, kTen, 1, 3, 1, {1, 4, 4, 5, 9, 9, 9, 6, 6}},
        {"LLV(X,3)", FNC_LLV, kTen, 0, 3, 0, {3, 1, 1, 1, 1, 1, 2, 2, 2, 3}},
        {"HHV(X,1) is X, also before fv", FNC_HHV, kTen, 5, 1, 5, {9, 2, 6, 5, 3}},
        {"HHVBARS window: the older of two maxima", FNC_HHVBARS, {1, 5, 2, 5, 3}, 0, 5, 4, {3}},
        {"HHVBARS(X,0): the newer", FNC_HHVBARS, {1, 5, 2, 5, 3}, 0, 0, 0, {0, 0, 1, 0, 1}},
        {"LLVBARS(X,3)", FNC_LLVBARS, {4, 2, 2, 7, 1}, 0, 3, 2, {1, 2, 0}},
        {"REF(X,0) is a copy", FNC_REF, kTen, 2, 0, 2, {4, 1, 5, 9, 2, 6, 5, 3}},
        {"REF(X,2)", FNC_REF, kTen, 0, 2, 2, {3, 1, 4, 1, 5, 9, 2, 6}},
        {"REF(X,n-fv)", FNC_REF, kTen, 2, 8, -1, {}},
        {"REFX(X,2) repeats the last value", FNC_REFX, kTen, 0, 2, 0, {4, 1, 5, 9, 2, 6, 5, 3, 3, 3}},
        {"EMA with fv at the last bar", FNC_EMA, kTen, 9, 3, -1, {}},
        {"EMA(X,3)", FNC_EMA, {4, 8, 8, 0}, 0, 3, 0, {4, 6, 7, 3.5f}},
        {"DMA(X,1.5) copies X", FNC_DMA, kTen, 0, 1.5f, 0, kTen},
        {"DMA(X,-0.2) holds the first value", FNC_DMA, kTen, 0, -0.2f, 0, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3}},
        {"DMA(X,0.5)", FNC_DMA, {4, 8, 0}, 0, 0.5f, 0, {4, 6, 3}},
        {"MD with N = n - fv", FNC_MD, kTen, 0, 10, -1, {}},
        {"CROSS(X,4)", FNC_CROSS, kTen, 0, 4, 0, {0, 0, 1, 0, 1, 0, 0, 1, 0, 0}},
        {"FILTER(X,2)", FNC_FILTER, {1, 1, 1, 1, 0, 1}, 0, 2, 0, {1, 0, 0, 1, 0, 0}},
        {"FILTER with a negative period", FNC_FILTER, {1, 1, 1}, 0, -2, -1, {}},
        {"FILTERX(X,2) keeps the later", FNC_FILTERX, {1, 0, 1, 0, 0, 1}, 0, 2, 0, {0, 0, 1, 0, 0, 1}},
        {"BACKSET(X,2)", FNC_BACKSET, {0, 0, 1, 0, 0, 1}, 0, 2, 0, {0, 1, 1, 0, 1, 1}},
        {"BACKSET(X,0)", FNC_BACKSET, {0, 1}, 0, 0, -1, {}},
        {"SUMBARS(X,10)", FNC_SUMBARS, {5, 5, 5, 5, 20}, 0, 10, 1, {2, 2, 2, 1}},
        {"SUMBARS never reached from the last bar", FNC_SUMBARS, {1, 1, 1}, 0, 10, -1, {}},
        {"NUMBERSUM(9.53,2) is 16", FNC_NUMBERSUM, {9.53f}, 0, 2, 0, {16}},
        {"NUMBERSUM of a negative", FNC_NUMBERSUM, {-12.0f, 123.0f}, 0, 0, 0, {0, 6}},
        {"MOD(X,0) sets every item", FNC_MOD, {7, -7, 5}, 1, 0, 1, {0, 0}},
        {"MOD keeps the dividend's sign", FNC_MOD, {7, -7, 5.9f}, 0, 3, 0, {1, -1, 2}},
        {"MAX(X,4)", FNC_MAX, kTen, 0, 4, 0, {4, 4, 4, 4, 5, 9, 4, 6, 5, 4}},
        {"MIN(X,4)", FNC_MIN, kTen, 0, 4, 0, {3, 1, 4, 1, 4, 4, 2, 4, 4, 3}},
        {"POW(X,3) of a negative base", FNC_POW, {-2, 2}, 0, 3, 0, {-8, 8}},
        {"POW caps at the largest float", FNC_POW, {10}, 0, 39, 0, {3.40282347e+38f}},
        {"WXGX(X,1)", FNC_WXGX, {0, 2}, 0, 1, 0, {1, 4}},
        {"WUXING(X,0) of stems", FNC_WUXING, {0, 6, 9}, 0, 0, 0, {2, 0, 1}},
        {"STD with N = 1 has no value", FNC_STD, kTen, 0, 1, -1, {}},
        {"VAR with N = 1 has no value", FNC_VAR, kTen, 0, 1, -1, {}},
        {"SLOPE with N = 1 has no value", FNC_SLOPE, kTen, 0, 1, -1, {}},
        {"FORCAST with N = 1 has no value", FNC_FORCAST, kTen, 0, 1, -1, {}},
        {"STDP with N = 1 is 0", FNC_STDP, kTen, 0, 1, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"an unknown id", FNC_IF, kTen, 0, 3, -1, {}},
    };
    for (const tagSERIES_NUM_CASE& c : cases) {
        SCOPED_TRACE(c.pszName);
        const int n = static_cast<int>(c.x.size());
        const tagKERNEL_RUN run =
            CKernelBlock(n).Id(c.nId).X(c.x, c.nFirst).NumY(c.fNumber).Run(CalcSeriesNumKernel);
        // ASSERT stops at a wrong index, because the values would then be compared at shifted bars
        // or read at -1. The trace set above names the case.
        ASSERT_EQ(run.first, c.nExpectFirst);
        // For a case without a value the list is empty, so the index -1 is never used.
        for (size_t i = 0; i < c.expect.size(); ++i)
            EXPECT_FLOAT_EQ(run.out[static_cast<size_t>(run.first) + i], c.expect[i]) << "item " << i;
    }
}

TEST(SeriesNumKernel, PowerOfTwentyThousandIsTakenAsTenThousand)
{
    const std::vector<float> x = {1.0001f, -1.0f};
    const tagKERNEL_RUN run = CKernelBlock(2).Id(FNC_POW).X(x, 0).NumY(20000.0f).Run(CalcSeriesNumKernel);
    // The cap shows in the size of the result: about 2.72 for the power 10000, while 20000 would
    // give about 7.39.
    EXPECT_FLOAT_EQ(run.out[0], static_cast<float>(std::pow(1.0001f, 10000.0)));
    EXPECT_EQ(run.out[1], 1.0f);
}

TEST(SeriesNumKernel, RealPowerOfANegativeBaseIsNotANumber)
{
    const std::vector<float> x = {-8.0f};
    // A third root of -8 is not returned as -2: a negative base with a fractional exponent gives
    // NaN, which is passed on to the output. Whole exponents do work on negative bases, as in the
    // table's POW(X,3).
    const tagKERNEL_RUN run = CKernelBlock(1).Id(FNC_POW).X(x, 0).NumY(1.0f / 3.0f).Run(CalcSeriesNumKernel);
    EXPECT_TRUE(std::isnan(run.out[0]));
}

TEST(SeriesNumKernel, RefusesIncompleteBlocks)
{
    const std::vector<float> x = kTen;
    // Three blocks that do not fit: one lacks the number, one brings a second number that this
    // kernel does not take, and one has a series without any valid bar. All of them give -1
    // instead of a partial result.
    CKernelBlock noNumber(10);
    noNumber.Id(FNC_MA).X(x, 0);
    EXPECT_EQ(noNumber.Run(CalcSeriesNumKernel).first, -1);
    CKernelBlock third(10);
    third.Id(FNC_MA).X(x, 0).NumY(3).NumZ(1);
    EXPECT_EQ(third.Run(CalcSeriesNumKernel).first, -1);
    CKernelBlock noFirst(10);
    noFirst.Id(FNC_MA).X(x, -1).NumY(3);
    EXPECT_EQ(noFirst.Run(CalcSeriesNumKernel).first, -1);
}

TEST(SeriesNumKernel, AdaptiveAverageSeedsAtTheWindowEnd)
{
    const std::vector<float> x = {10, 11, 12, 13, 14};
    const tagKERNEL_RUN run = CKernelBlock(5).Id(FNC_MD).X(x, 0).NumY(2).Run(CalcSeriesNumKernel);
    ASSERT_EQ(run.first, 2);
    // A straight rise has efficiency 1: c = 0.6667, each step closes c^2 of the gap.
    const double c = 0.602150559425354 + 0.06451612710952759;
    const double at2 = 11 + c * c * (12 - 11);
    EXPECT_NEAR(run.out[2], at2, 1e-5);
    EXPECT_NEAR(run.out[3], at2 + c * c * (13 - at2), 1e-5);
}

TEST(SeriesNumKernel, FourierModeOneRebuildsTheSeries)
{
    std::vector<float> x = RandomSeries(300, 5);
    const tagKERNEL_RUN run = CKernelBlock(300).Id(FNC_FFT).X(x, 20).NumY(1).Run(CalcSeriesNumKernel);
    ASSERT_EQ(run.first, 20);
    // The bars before the first valid one are compared as well: they carry the value of bar 20.
    // The tolerance covers the rounding of the transform there and back.
    for (int i = 0; i < 300; ++i)
        EXPECT_NEAR(run.out[static_cast<size_t>(i)], x[static_cast<size_t>(i < 20 ? 20 : i)], 1e-4) << i;
}

}  // namespace
