/*
 * Runs the two-series kernel over a table of small hand-worked inputs and compares both the first
 * valid index and the values from there on. Each case builds a fresh block from two series with
 * their own start bars and selects the function by its id. A result of -1 stands for no value at
 * all, be it for an unusable period, a start bar past the end or a function without a two-series
 * form. A separate test covers the function that depends on a service outside the kernel.
 */
#include <gtest/gtest.h>

#include <vector>

#include "KernelFixture.h"
#include "Wfl/FncIds.h"
#include "Wfl/TwoSeriesKernel.h"

namespace {

// Both series of a case need the same number of items, as the bar count is taken from x alone.
struct tagTWO_SERIES_CASE {
    const char* pszName;
    int nId;
    std::vector<float> x;
    int nFirstX;
    std::vector<float> y;
    int nFirstY;
    int nExpectFirst;
    std::vector<float> expect;  // from the expected first valid index on
};

TEST(TwoSeriesKernel, Cases)
{
    const std::vector<float> ramp = {1, 2, 3, 4, 5, 6};
    // In the COUNT case 1e-7 counts as a signal while the period is 0, giving 1 and 2, but not
    // inside a two-bar window, giving 1 and 1. In the HHV case the last period 2.5 rounds to 3, so
    // the window 3, 1, 0 still holds the 3; two bars would give 1. In the MA case with both series
    // starting at bar 1, bar 2 could have a mean, but the five-bar window of bar 3 reaches too far
    // back, so the result starts at bar 4 with (4 + 5) / 2 = 4.5.
    const tagTWO_SERIES_CASE cases[] = {
        {"TIMEADD(235959,1) is 0", FNC_TIMEADD, {235959}, 0, {1}, 0, 0, {0}},
        {"TIMEADD(10,-20) is 235950", FNC_TIMEADD, {10}, 0, {-20}, 0, 0, {235950}},
        {"TIMEADD(93000,300)", FNC_TIMEADD, {93000, 93000}, 0, {300, 300}, 0, 0, {93500, 93500}},
        {"DATEDIFF(1130101,1130201) is 31", FNC_DATEDIFF, {1130101, 1130201}, 0, {1130201, 1130101}, 0, 0, {31, -31}},
        {"COUNT mixes cumulative and window counts", FNC_COUNT, {1e-7f, 1, 1e-7f, 1}, 0, {0, 0, 2, 2}, 0, 0, {1, 2, 1, 1}},
        {"SUM cuts the window at the first valid item", FNC_SUM, ramp, 2, {5, 5, 5, 5, 5, 5}, 0, 2, {3, 7, 12, 18}},
        {"SUM(X,0) runs from the start bar", FNC_SUM, ramp, 0, {0, 0, 0, 0, 0, 0}, 3, 3, {4, 9, 15}},
        {"HHV(X,N) rounds periods half up", FNC_HHV, {5, 1, 2, 3, 1, 0}, 0, {0, 1, 1.5f, 1.6f, 2.4f, 2.5f}, 0, 0, {5, 1, 2, 3, 3, 3}},
        {"HHVBARS ties go to the earliest bar", FNC_HHVBARS, {3, 1, 3, 2}, 0, {4, 4, 4, 4}, 0, 0, {0, 1, 2, 3}},
        {"HHVBARS(X,0) ties go to the latest", FNC_HHVBARS, {3, 1, 3, 2}, 0, {0, 0, 0, 0}, 0, 0, {0, 1, 0, 1}},
        {"MA with a first period of 0 has no value", FNC_MA, ramp, 0, {0, 2, 2, 2, 2, 2}, 0, -1, {}},
        {"MA with a series period", FNC_MA, ramp, 0, {2, 2, 3, 3, 3, 1}, 0, 1, {1.5f, 2, 3, 4, 6}},
        {"MA skips windows before the first valid item", FNC_MA, ramp, 1, {2, 2, 2, 5, 2, 2}, 1, 4, {4.5f, 5.5f}},
        {"STD of a one-bar window is 0", FNC_STD, ramp, 0, {1, 1, 2, 2, 2, 2}, 0, 0, {0, 0, 0.70710677f, 0.70710677f, 0.70710677f, 0.70710677f}},
        {"SLOPE of a ramp", FNC_SLOPE, ramp, 0, {3, 3, 3, 3, 3, 3}, 0, 2, {1, 1, 1, 1}},
        {"FORCAST of a ramp", FNC_FORCAST, ramp, 0, {3, 3, 3, 3, 3, 3}, 0, 2, {3, 4, 5, 6}},
        {"REF past the first valid item", FNC_REF, ramp, 1, {0, 1, 5, 1, 1, 1}, 1, 3, {3, 4, 5}},
        {"REFX past the last bar", FNC_REFX, ramp, 0, {2, 2, 2, 2, 2, 2}, 0, 0, {3, 4, 5, 6, 6, 6}},
        {"BACKSET with period 0 marks nothing, 1 the bar", FNC_BACKSET, {1, 0, 1, 0, 1}, 0, {0, 0, 0, 0, 1}, 0, 0, {0, 0, 0, 0, 1}},
        {"BACKSET(X,2)", FNC_BACKSET, {0, 0, 1, 0, 0}, 0, {2, 2, 2, 2, 2}, 0, 0, {0, 1, 1, 0, 0}},
        {"ALTFILTER keeps the first of two buys", FNC_ALTFILTER, {1, 0, 1, 0, 1}, 0, {0, 0, 0, 1, 0}, 0, 0, {1, 0, 0, 0, 1}},
        {"EVERY(X,5) with fewer bars behind is 0", FNC_EVERY, {1, 1, 1, 1, 1, 1}, 0, {5, 5, 5, 5, 5, 5}, 0, 0, {0, 0, 0, 0, 1, 1}},
        {"EXIST(X,2)", FNC_EXIST, {0, 1, 0, 0, 1}, 0, {2, 2, 2, 2, 2}, 0, 0, {0, 1, 1, 0, 1}},
        {"FILTER(X,N) with a series period", FNC_FILTER, {1, 1, 1, 1, 1}, 0, {1, 1, 1, 1, 1}, 0, 0, {1, 0, 1, 0, 1}},
        {"FILTERX(X,N) clears the earlier signal", FNC_FILTERX, {1, 0, 1, 1}, 0, {0, 0, 2, 0}, 0, 0, {0, 0, 1, 1}},
        {"CROSS(A,B)", FNC_CROSS, {1, 3, 2, 4}, 0, {2, 2, 3, 3}, 0, 0, {0, 1, 0, 1}},
        {"SUMBARS(X,A)", FNC_SUMBARS, {5, 5, 5, 5}, 0, {1, 10, 10, 12}, 0, 0, {1, 2, 2, 3}},
        {"MAX and MIN", FNC_MAX, {1, 5}, 0, {3, 2}, 0, 0, {3, 5}},
        {"MOD with a zero divisor", FNC_MOD, {7, 7}, 0, {0, -4}, 0, 0, {0, 3}},
        {"POW(X,Y)", FNC_POW, {2, 9}, 0, {10, 0.5f}, 0, 0, {1024, 3}},
        {"DZGX(0,6) clash", FNC_DZGX, {0, 0, 0}, 0, {6, 7, 3}, 0, 0, {3, 4, 5}},
        {"DMA clips the factor", FNC_DMA, {4, 8, 0, 2}, 0, {0, 2, 0.5f, -1}, 0, 0, {4, 8, 4, 4}},
        {"EMA has no two-series form", FNC_EMA, ramp, 0, ramp, 0, -1, {}},
        {"no start bar", FNC_SUM, ramp, 0, ramp, 9, -1, {}},
    };
    for (const tagTWO_SERIES_CASE& c : cases) {
        SCOPED_TRACE(c.pszName);
        const int n = static_cast<int>(c.x.size());
        const tagKERNEL_RUN run =
            CKernelBlock(n).Id(c.nId).X(c.x, c.nFirstX).Y(c.y, c.nFirstY).Run(CalcTwoSeriesKernel);
        // This has to stop the test on a mismatch, because the index below is built from
        // run.first. Cases that expect -1 list no values, so the loop is not entered for them.
        ASSERT_EQ(run.first, c.nExpectFirst);
        for (size_t i = 0; i < c.expect.size(); ++i)
            EXPECT_FLOAT_EQ(run.out[static_cast<size_t>(run.first) + i], c.expect[i]) << "item " << i;
    }
}

TEST(TwoSeriesKernel, OpeningMinutesComeFromTheInstalledService)
{
    // Dates are written as the year less 1900, then month and day, so both bars are on 2024-03-05,
    // at 09:00 and 09:30.
    const std::vector<float> date = {1240305, 1240305};
    const std::vector<float> time = {90000, 93000};
    CKernelBlock block(2);
    block.Id(FNC_OPENMINUTES).X(date, 0).Y(time, 0);
    EXPECT_EQ(block.Run(CalcTwoSeriesKernel).first, -1) << "no security, no service";
}

}  // namespace
