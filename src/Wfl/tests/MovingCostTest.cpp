// The chip distribution through the formula functions (COST .. PWINNER on small bar sets of a
// security with a capital of 10 lots, so a volume of 500 is a turnover of 0.5) and through the
// information panel's path.
#include <gtest/gtest.h>

#include <vector>

#include "BaseObject/FinanceData.h"
#include "RunnerFixture.h"
#include "Wfl/MovingCost.h"
#include "foundation/ProgramObject.h"
#include "options/CalcMcParam.h"

using namespace wfltest;

namespace {

constexpr float kCapital = 10;

// A bar spanning low .. high (its close in the middle) with that volume.
tagHISDATA Span(int day, float low, float high, float volume)
{
    return MakeBar(MakeTime(20240102, 0) + day * 86400, low, high, low, (low + high) / 2, volume);
}

// The first bar spans the grid 0 .. 499: 500 rows of one price unit each.
const tagHISDATA kGrid = Span(0, 0, 499, 500);

class MovingCostTest : public CRunnerTest {
protected:
    MovingCostTest()
    {
        tagFINANCE_DATA finance{};
        finance.fValue[kFinanceFloatShares - 1] = kCapital;
        stk->SetFinance(finance);
    }

    // The first line of the formula over the bars.
    const CDataArray& RunOn(const std::vector<tagHISDATA>& on, const std::string& source)
    {
        m_bars = on;
        runner.SetBars(8, m_bars.data(), static_cast<int>(m_bars.size()));
        EXPECT_EQ(Run(source), 0) << source;
        return Line(0);
    }

    float LastOf(const std::vector<tagHISDATA>& on, const std::string& source)
    {
        const CDataArray& line = RunOn(on, source);
        EXPECT_GE(line.GetFirstValid(), 0) << source;
        return line[line.GetSize() - 1];
    }

    std::vector<tagHISDATA> m_bars;
};

TEST_F(MovingCostTest, CostAndWinnerReadTheDistribution)
{
    // Row weights after a heavy one-price bar at row 0: 0.99 (a turnover of 3 is capped) or
    // 0.995 (kept), on top of the grid bar decayed by the same turnover.
    const std::vector<tagHISDATA> capped = {kGrid, Span(1, 0, 0, 3000)};
    const std::vector<tagHISDATA> kept = {kGrid, Span(1, 0, 0, 995)};
    const std::vector<tagHISDATA> nearlyAll = {Span(0, 0, 499, 1), Span(1, 0, 0, 500)};
    const struct {
        const char* what;
        std::vector<tagHISDATA> bars;
        const char* source;
        float expected;
        float tolerance = 1e-5f;
    } cases[] = {
        // One bar over 500 rows: 0.001 a row of a total of 0.5 (positions from sums of 500 floats).
        {"COST(0) as 0.0001", {kGrid}, "X:COST(0);", -0.9995f, 1e-3f},
        {"COST(100) as 99.9999", {kGrid}, "X:COST(100);", 499.9995f, 1e-3f},
        {"COST(50) from the bottom", {kGrid}, "X:COST(50);", 249.0f, 1e-3f},
        {"COST(50.5) from the top", {kGrid}, "X:COST(50.5);", 252.5f, 1e-3f},
        {"WINNER below the lowest low", {kGrid}, "X:WINNER(-0.5);", 0.0f},
        {"WINNER at the highest occupied row", {kGrid}, "X:WINNER(499);", 1.0f},
        {"WINNER above it", {kGrid}, "X:WINNER(700);", 1.0f},
        {"WINNER inside", {kGrid}, "X:WINNER(498.5);", 0.998f},
        {"WINNER never above 0.99999 inside", nearlyAll, "X:WINNER(498.5);", 0.99999f, 0},
        {"turnover 3 counts as 0.99", capped, "X:WINNER(249.5);", (0.99f + 250 * 1e-5f) / 0.995f},
        {"turnover 0.995 stays", kept, "X:WINNER(249.5);", (0.995f + 250 * 5e-6f) / 0.9975f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(LastOf(c.bars, c.source), c.expected, c.tolerance);
    }
}

TEST_F(MovingCostTest, PeriodFunctionsNeedMoreBarsThanTheirPeriod)
{
    std::vector<tagHISDATA> six;
    for (int i = 0; i < 6; ++i)
        six.push_back(Span(i, 10, 20, 100));  // a turnover of 0.1 each
    const std::vector<tagHISDATA> five(six.begin(), six.begin() + 5);

    EXPECT_EQ(RunOn(five, "X:PPART(5);").GetFirstValid(), -1);
    const CDataArray& part = RunOn(six, "X:PPART(5);");
    EXPECT_EQ(part.GetFirstValid(), 5);
    EXPECT_NEAR(part[5], 0.9f * 0.9f * 0.9f * 0.9f * 0.9f, 1e-6f);

    for (const char* source : {"X:PPART(0);", "X:PPART(-3);", "X:LWINNER(0,C);", "X:PWINNER(-1,C);", "X:LWINNER(6,C);"})
        EXPECT_EQ(RunOn(six, source).GetFirstValid(), -1) << source;
}

TEST_F(MovingCostTest, WithoutCapitalNothingHasAValue)
{
    runner.SetStock(nullptr);
    for (const char* source : {"X:COST(50);", "X:WINNER(C);", "X:PPART(1);", "X:LWINNER(1,C);"})
        EXPECT_EQ(RunOn({kGrid, kGrid}, source).GetFirstValid(), -1) << source;
}

TEST_F(MovingCostTest, RecentWinnerCountsOnlyTheLastBarsChips)
{
    // The grid bar's chips leave at once; the second bar spans rows 100 .. 199, closing at 149.5.
    EXPECT_NEAR(LastOf({kGrid, Span(1, 100, 199, 50)}, "X:LWINNER(1,C);"), 0.5f, 1e-5f);
}

TEST_F(MovingCostTest, PastWinnerUsesTheDistributionOfTenBarsBefore)
{
    std::vector<tagHISDATA> bars = {kGrid};
    for (int i = 1; i < 40; ++i)
        bars.push_back(Span(i, static_cast<float>(5 * i), static_cast<float>(5 * i + 60), static_cast<float>(40 + i)));
    const CDataArray past(&RunOn(bars, "X:PWINNER(10,C);"));
    const CDataArray& then = RunOn(bars, "X:REF(WINNER(REFX(C,10)),10);");
    ASSERT_EQ(past.GetFirstValid(), 10);
    for (int i = 10; i < 30; ++i)
        EXPECT_FLOAT_EQ(past[i], then[i]) << "bar " << i;
}

// The panel's computation: three bars of a turnover of 0.5 each, snapshots 2 bars back.
class MovingCostPanel : public ::testing::Test {
protected:
    MovingCostPanel()
    {
        for (int i = 0; i < 3; ++i)
            bars.push_back(Span(i, 10, 12, 500));
        param->m_aPeriods1 = {2};
        param->m_aPeriods2 = {2};
        cost.SetBars(bars.data(), static_cast<int>(bars.size()));
        cost.SetCapital(kCapital);
        cost.SetRange(0, 2);
    }

    float ShareOfSnapshot(int mode)
    {
        cost.SetSnapshotMode(mode);
        cost.LoadSettings();
        cost.Compute();
        EXPECT_TRUE(cost.IsValid());
        EXPECT_EQ(cost.GetPeriodCount(), 1);
        return cost.GetSpanShare(0);
    }

    std::vector<tagHISDATA> bars;
    CInstalledObject<CCalcMcParam> param;
    CMovingCost cost;
};

TEST_F(MovingCostPanel, SnapshotsHoldTheOlderOrTheRecentChips)
{
    // Chips of 0.5 + 0.25 + 0.125 remain; the oldest bar's 0.125 are older than two bars.
    EXPECT_NEAR(ShareOfSnapshot(1), 1.0f / 7, 1e-5f);
    EXPECT_NEAR(ShareOfSnapshot(2), 6.0f / 7, 1e-5f);
    EXPECT_NEAR(cost.GetTotal(), 0.875f, 1e-6f);
}

TEST_F(MovingCostPanel, GridAndFailures)
{
    const std::vector<tagHISDATA> flat = {Span(0, 10, 10, 5), Span(1, 10, 10, 7)};
    cost.SetBars(flat.data(), 2);
    cost.SetRange(0, 1);
    EXPECT_DOUBLE_EQ(cost.GetStep(), 0.01);
    EXPECT_EQ(cost.GetRows(), 2);

    cost.SetCapital(0);
    cost.Compute();
    EXPECT_FALSE(cost.IsValid());
    EXPECT_EQ(cost.GetSpanShare(0), 0.0f);
}

}  // namespace
