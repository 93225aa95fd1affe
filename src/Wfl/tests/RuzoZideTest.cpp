// The time pipe: its settings file and a recalculation over the fake provider's day bars with a
// library of stand-in indicator formulas.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "RunnerFixture.h"
#include "Wfl/RuzoZide.h"
#include "Wfl/RuzoZideParam.h"
#include "Wfl/ValueType.h"
#include "foundation/WholeFile.h"
#include "foundation/tests/TestFolder.h"

using namespace wfltest;

namespace {

constexpr int kDayFrame = 2;  // frame -1
constexpr int kDayPeriod = 2;  // the third of the default periods is -1 too

std::string Ints(const std::vector<std::int32_t>& values)
{
    std::string bytes(values.size() * 4, '\0');
    std::memcpy(bytes.data(), values.data(), bytes.size());
    return bytes;
}

// type, version, three selectors, periods 0 .. 5, 13, periods 3 .. 15.
std::string PrmFile(std::int32_t type, std::int32_t version, std::vector<std::int32_t> selectors)
{
    // The file is 25 integers, 100 bytes: 2 + 3 + 6 + 1 + 13, given three selectors. Periods 3 ..
    // 5 are written twice, and the 13 equals the number of values after it.
    std::vector<std::int32_t> ints = {type, version};
    ints.insert(ints.end(), selectors.begin(), selectors.end());
    const std::vector<std::int32_t> periods = {-1, -2, -3, 30, 15, 5, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11};
    ints.insert(ints.end(), periods.begin(), periods.begin() + 6);
    ints.push_back(13);
    ints.insert(ints.end(), periods.begin() + 3, periods.end());
    return Ints(ints);
}

TEST(RuzoZideParam, TheFileRoundTripsByteForByte)
{
    CTestFolder dir;
    const std::string bytes = PrmFile(-101, 256, {1, 2, 0});
    ASSERT_EQ(bytes.size(), 100u);
    ASSERT_TRUE(WriteWholeFile(dir / "RuzoZide.prm", bytes));
    // The object's own path names another file, so Load and Save must work on the path they are
    // given.
    CRuzoZideParam param(dir / "unused.prm");
    ASSERT_TRUE(param.Load(dir / "RuzoZide.prm"));
    EXPECT_EQ(param.Params().nSelectors[1], 2);
    EXPECT_EQ(param.Params().nPeriods[15], 11);
    ASSERT_TRUE(param.Save(dir / "again.prm"));
    std::string again;
    ASSERT_TRUE(ReadWholeFile(dir / "again.prm", again));
    EXPECT_EQ(again, bytes);
}

TEST(RuzoZideParam, ABadFileKeepsTheDefaults)
{
    CTestFolder dir;
    // The rejected files carry selectors of 1 and a period 3 of 30, so anything taken over from
    // them would show against the defaults 0 and 120. Selectors out of range do not reject a file:
    // 5 becomes 2, -1 becomes 0, and the periods are still read.
    const struct {
        const char* what;
        std::string bytes;
        bool loads;
        std::vector<std::int32_t> selectors;
        std::int32_t period3;
    } cases[] = {
        {"version 257", PrmFile(-101, 257, {1, 1, 1}), false, {0, 0, 0}, 120},
        {"another type", PrmFile(-100, 256, {1, 1, 1}), false, {0, 0, 0}, 120},
        {"a short file", PrmFile(-101, 256, {1, 1, 1}).substr(0, 99), false, {0, 0, 0}, 120},
        {"selectors out of range", PrmFile(-101, 256, {5, -1, 1}), true, {2, 0, 1}, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(WriteWholeFile(dir / "RuzoZide.prm", c.bytes));
        // A new object for each case keeps the values of one file from showing up in the next.
        CRuzoZideParam param(dir / "RuzoZide.prm");
        EXPECT_EQ(param.Load(param.GetPath()), c.loads);
        const tagRUZOZIDE_PARAMS& p = param.Params();
        EXPECT_EQ(std::vector<std::int32_t>(p.nSelectors, p.nSelectors + 3), c.selectors);
        EXPECT_EQ(p.nPeriods[3], c.period3);
    }
    CRuzoZideParam missing(dir / "none.prm");
    EXPECT_FALSE(missing.Load(missing.GetPath()));
}

class RuzoZideTest : public CRunnerTest {
protected:
    // The pipe refers to param and param's path lies in dir, so the members must stay declared in
    // the order dir, param, pipe.
    RuzoZideTest() : param(dir / "RuzoZide.prm"), pipe(param)
    {
        pipe.SetServices(&data, &library);
        pipe.SetNotices([this](int position, int range) { progress.emplace_back(position, range); },
                        [this](const std::string& title) { titles.push_back(title); });
        EXPECT_TRUE(pipe.SetStock(stk));
        // Setting the security that is already set reports no change.
        EXPECT_FALSE(pipe.SetStock(stk));
    }

    void AddFormula(const std::string& name, const std::string& source)
    {
        ASSERT_EQ(library.Add(name, 0, source), 0) << source;
    }

    CTestFolder dir;
    CRuzoZideParam param;
    CRuzoZide pipe;
    std::vector<std::pair<int, int>> progress;
    std::vector<std::string> titles;
};

TEST_F(RuzoZideTest, WithoutDayBarsARecalculationOnlyResetsTheResults)
{
    // The first run fills the results. Without it the checks for kNoValue further down would pass
    // even if nothing had been reset.
    data.histories[{stk->GetStkLabel(), 8}] = MakeDayBars(7);
    AddFormula("TPKDJ", "K:C;D:O;");
    std::int32_t keepRunning = 1;
    pipe.Recalc(&keepRunning, false);
    ASSERT_NE(pipe.GetResults().fKdj[kDayFrame][0], kNoValue);
    EXPECT_EQ(keepRunning, 0);

    data.histories.clear();
    progress.clear();
    // A finished run leaves the flag at 0, and a run that starts with 0 stops at once, so it is
    // raised again.
    keepRunning = 1;
    pipe.Recalc(&keepRunning, false);
    const tagRUZOZIDE_RESULTS& r = pipe.GetResults();
    // The results count as computed even though there were no bars to compute from.
    EXPECT_EQ(r.nComputed, 1);
    EXPECT_EQ(r.fKdj[kDayFrame][0], kNoValue);
    EXPECT_EQ(r.fClose[kDayFrame], kNoValue);
    EXPECT_EQ(r.fQuick[kDayPeriod][0], kNoValue);
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{0, 37}}));
    EXPECT_EQ(titles.back(), "2330 台積電");
    EXPECT_EQ(data.quoteRequests.size(), 1u);
}

TEST_F(RuzoZideTest, ASevenBarFrameHasTheFirstTwoProjectionsOnly)
{
    // This local vector hides the fixture's 100 bars. The pipe reads data.histories, keyed by the
    // security's label and period 8.
    std::vector<tagHISDATA> bars = MakeDayBars(7);
    // The halving line checked below starts at the first close, and each later point is the mean
    // of the point before and the new close: (10 + 12) / 2 = 11, and at the end (13 + 15) / 2 =
    // 14.
    const float closes[] = {10, 12, 11, 13, 12, 14, 15};
    for (size_t i = 0; i < bars.size(); ++i)
        bars[i].fClose = closes[i];
    data.histories[{stk->GetStkLabel(), 8}] = bars;
    // A null flag is allowed and means a run that nobody stops. No formula was added, so the
    // values checked here come from the bars alone.
    pipe.Recalc(nullptr, false);
    const float* p = pipe.GetResults().fProjection[kDayFrame];
    // c1 .. c7 are the closes from the last back.
    EXPECT_FLOAT_EQ(p[3], (7 * 15 + 3 * 14 + 3 * 12 - 13 - 11 - 12 - 10) / 9.0f);
    // (60 + 48 - 10) / 7 = 14, while the cell before it is 137 / 9, about 15.22.
    EXPECT_FLOAT_EQ(p[4], (4 * 15 + 4 * 12 - 10) / 7.0f);
    for (int cell : {0, 1, 2, 5})
        EXPECT_EQ(p[cell], kNoValue) << "cell " << cell;
    EXPECT_FLOAT_EQ(pipe.GetResults().fClose[kDayFrame], 15);
    // The halving line 10, 11, 11, 12, 12, 13, 14: two before the end 12 is below the close.
    EXPECT_FLOAT_EQ(pipe.GetResults().fHalving[kDayFrame][0], 12);
    // fQuick is laid out in blocks of RUZOZIDE_PERIODS rows, with kDayPeriod as the row inside a
    // block. The third block stays empty with seven bars and is filled in the test with twelve.
    EXPECT_EQ(pipe.GetResults().fQuick[RUZOZIDE_PERIODS + kDayPeriod][0], 55.0f);
    EXPECT_EQ(pipe.GetResults().fQuick[2 * RUZOZIDE_PERIODS + kDayPeriod][0], kNoValue);
}

TEST_F(RuzoZideTest, AMissingFormulaLeavesOnlyItsOwnCellsEmpty)
{
    const std::vector<tagHISDATA> bars = MakeDayBars(12);
    data.histories[{stk->GetStkLabel(), 8}] = bars;
    // K and D are plain offsets of close and open, so the expected levels can be worked out from
    // the bars. The last bar closes at 105.5 and opens at 104.5, which makes K 5.5 and D 4.5; the
    // bar before gives 5 for both.
    AddFormula("TPKDJ", "INPUT: N(4,1,100,1), M1(2,1,10,1), M2(3,1,10,1); K:C-100; D:O-100;");
    // The three lines are different multiples of the close, so a cell shows which line it was
    // filled from.
    AddFormula("TPMACD", "A:C; B:C*2; E:C*3;");
    AddFormula("TPCDP", "A:H;");
    std::int32_t keepRunning = 1;
    pipe.Recalc(&keepRunning, false);
    const tagRUZOZIDE_RESULTS& r = pipe.GetResults();

    const float* osc = r.fOscillators[kDayFrame];
    EXPECT_EQ(osc[0], kNoValue);  // TPRSI
    EXPECT_EQ(osc[9], kNoValue);
    const tagHISDATA& last = bars.back();
    const tagHISDATA& previous = bars[bars.size() - 2];
    EXPECT_FLOAT_EQ(osc[2], last.fClose);
    EXPECT_FLOAT_EQ(osc[4], 3 * last.fClose);
    EXPECT_FLOAT_EQ(osc[11], previous.fClose);
    EXPECT_EQ(osc[5], kNoValue);  // TPWAMS
    EXPECT_FLOAT_EQ(r.fCdp[kDayFrame][0], last.fHigh);
    // TPCDP has a single line here, so the cell for a second line stays empty although the formula
    // ran.
    EXPECT_EQ(r.fCdp[kDayFrame][1], kNoValue);

    // K and D levels over the last 4 bars (previous values) and the last 3 (last values).
    const float* kdj = r.fKdj[kDayFrame];
    const float k = last.fClose - 100, d = last.fOpen - 100;
    const float kPrev = previous.fClose - 100, dPrev = previous.fOpen - 100;
    // Starting from the last close cannot distort the range, since that bar's own low and high lie
    // beyond it and the loop includes the bar.
    float low = last.fClose, high = last.fClose, lowLast = last.fClose, highLast = last.fClose;
    for (size_t i = bars.size() - 4; i < bars.size(); ++i) {
        low = std::min(low, bars[i].fLow);
        high = std::max(high, bars[i].fHigh);
        if (i >= bars.size() - 3) {
            lowLast = std::min(lowLast, bars[i].fLow);
            highLast = std::max(highLast, bars[i].fHigh);
        }
    }
    // Worked through: the last 4 bars span 102 .. 106.5, so the previous K of 5 lies at 102 + 0.05
    // * 4.5 = 102.225. The last 3 span 103.5 .. 106.5, so K lies at 103.5 + 0.055 * 3 = 103.665,
    // and 2 * D - K = 3.5 at 103.605.
    const float expected[] = {k,
                              d,
                              low + kPrev / 100 * (high - low),
                              low + (2 * dPrev - kPrev) / 100 * (high - low),
                              lowLast + k / 100 * (highLast - lowLast),
                              lowLast + (2 * d - k) / 100 * (highLast - lowLast),
                              kPrev,
                              dPrev};
    for (int cell = 0; cell < 8; ++cell)
        EXPECT_FLOAT_EQ(kdj[cell], expected[cell]) << "cell " << cell;
    EXPECT_FLOAT_EQ(r.fQuick[kDayPeriod][2], kPrev);
    EXPECT_EQ(r.fQuick[2 * RUZOZIDE_PERIODS + kDayPeriod][0], 10.0f);  // closes rise
}

TEST_F(RuzoZideTest, AClearedFlagStopsBeforeTheFirstFrame)
{
    data.histories[{stk->GetStkLabel(), 8}] = MakeDayBars(12);
    AddFormula("TPKDJ", "K:C;D:O;");
    // Bars and formula are both present, so the empty result below can only come from the flag
    // being 0 at the start.
    std::int32_t keepRunning = 0;
    pipe.Recalc(&keepRunning, true);
    EXPECT_EQ(pipe.GetResults().fQuick[kDayPeriod][0], kNoValue);
    // Only the opening notice arrives. Its range is 16 here, against 37 in the run without day
    // bars, which passed false as the second argument.
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{0, 16}}));
    EXPECT_EQ(titles.size(), 1u);
}

}  // namespace
