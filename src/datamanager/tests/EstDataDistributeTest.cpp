// The distribution of a formula line over securities: the statistics and bins of a day from
// given dated values, the gap modes, and RunAll over a stand-in evaluator.
#include "datamanager/EstDataDistribute.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <numeric>

#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "formulas/Formula.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"

namespace {

StkHandle Stock(const char* code)
{
    auto stk = std::make_shared<CStk>();
    stk->SetCode(code);
    stk->SetName(code);
    return stk;
}

// One security per value, each valued on the day 20260105 only.
CEstDataDistribute DayOf(const std::vector<float>& values, StkArray* stocks = nullptr)
{
    CEstDataDistribute d;
    StkArray list;
    for (size_t i = 0; i < values.size(); ++i)
        list.push_back(Stock(("S" + std::to_string(i)).c_str()));
    d.SetStocks(list);
    for (size_t i = 0; i < values.size(); ++i)
        d.SetValues(list[i], {{20260105, values[i]}});
    // CalcDay comes last, because it works the statistics out from the values already handed over
    // for that day.
    d.CalcDay(20260105);
    if (stocks != nullptr)
        *stocks = list;
    return d;
}

// Comparing this sum with the number of values shows whether one was lost outside the bins or
// counted twice.
int BinTotal(const CEstDataDistribute& d)
{
    return std::accumulate(std::begin(d.m_nBins), std::end(d.m_nBins), 0);
}

}  // namespace

TEST(EstDataDistribute, StatisticsOfASmallBlock)
{
    StkArray stocks;
    const CEstDataDistribute d = DayOf({3, 9, 1, 9, 1, 7}, &stocks);
    EXPECT_EQ(d.m_nValidCount, 6);
    EXPECT_FLOAT_EQ(d.m_fMax, 9);
    EXPECT_FLOAT_EQ(d.m_fMin, 1);
    EXPECT_EQ(d.m_pMaxStk, stocks[1]);  // the first of equal values wins
    EXPECT_EQ(d.m_pMinStk, stocks[2]);
    EXPECT_FLOAT_EQ(d.m_fSum, 30);
    EXPECT_FLOAT_EQ(d.m_fMean, 5);
    // Sorted 1 1 3 7 9 9: the mean of the two middle values.
    EXPECT_FLOAT_EQ(d.m_fMedian, 5);
    // The squared deviations are divided by the number of values, 6, not by 5: 72 / 6 = 12, so the
    // deviation is about 3.46.
    EXPECT_FLOAT_EQ(d.m_fStdDev, std::sqrt((4 + 16 + 16 + 16 + 16 + 4) / 6.0f));
    // The range from 1 to 9 is split into 50 bins of 0.16. The maximum would come out as bin 50,
    // one past the end, so it has to be drawn back into bin 49.
    EXPECT_FLOAT_EQ(d.m_fBinWidth, 8.0f / 50);
    EXPECT_EQ(d.m_nBins[0], 2);
    EXPECT_EQ(d.m_nBins[12], 1);   // (3 - 1) / 0.16 = 12.5
    EXPECT_EQ(d.m_nBins[37], 1);   // (7 - 1) / 0.16 = 37.5
    EXPECT_EQ(d.m_nBins[49], 2);   // the max itself falls in the last bin
    EXPECT_EQ(d.m_nMaxBinCount, 2);
    EXPECT_EQ(BinTotal(d), 6);
    EXPECT_TRUE(d.IsValid());
}

// The values come in unsorted. An odd count takes the middle one, so 2 4 8 gives 4; an even count
// takes the mean of the middle two, so 1 2 3 10 gives 2.5.
TEST(EstDataDistribute, Medians)
{
    const struct {
        std::vector<float> values;
        float median;
    } cases[] = {
        {{5}, 5},
        {{4, 1}, 2.5f},
        {{8, 2, 4}, 4},
        {{10, 1, 3, 2}, 2.5f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(DayOf(c.values).m_fMedian, c.median) << c.values.size() << " values";
}

// Equal values have a range of zero, which would make the bin width zero and the bin number a
// division by zero. The range is therefore widened by 0.0001 on both sides.
TEST(EstDataDistribute, EqualValuesWidenTheRangeAndStillFillTheBins)
{
    for (float v : {2.5f, -40.0f, 1.0e6f}) {
        const CEstDataDistribute d = DayOf({v, v, v});
        EXPECT_GT(d.m_fBinWidth, 0.0f) << v;
        // The tolerance grows with the value, because neighbouring floats near 1.0e6 are 0.0625
        // apart and cannot hold the extra 0.0001. The bin width must still be above zero there.
        EXPECT_NEAR(d.m_fMax, v + 0.0001, std::abs(v) * 1e-7) << v;
        EXPECT_NEAR(d.m_fMin, v - 0.0001, std::abs(v) * 1e-7) << v;
        EXPECT_EQ(BinTotal(d), 3) << v;
        EXPECT_EQ(d.m_nMaxBinCount, 3) << v;
        EXPECT_TRUE(d.IsValid()) << v;
    }
}

TEST(EstDataDistribute, ADayWithoutValuesHasNone)
{
    const CEstDataDistribute d = DayOf({});
    EXPECT_EQ(d.m_nValidCount, 0);
    // FLT_MIN is the smallest positive normal float, not the most negative one, and serves here as
    // the mark for no value. It is compared exactly because it is a mark, not a result.
    for (float stat : {d.m_fMax, d.m_fMin, d.m_fMean, d.m_fMedian, d.m_fStdDev, d.m_fSum})
        EXPECT_EQ(stat, FLT_MIN);
    EXPECT_EQ(d.m_pMaxStk, nullptr);
    EXPECT_FALSE(d.IsValid());
}

TEST(EstDataDistribute, GapModes)
{
    CEstDataDistribute d;
    const StkHandle daily = Stock("A"), gappy = Stock("B");
    d.SetStocks({daily, gappy});
    d.SetValues(daily, {{20260102, 1}, {20260105, 2}, {20260106, 3}});
    d.SetValues(gappy, {{20260102, 10}});
    // On 20260105 the second security has no value. Leaving it out gives {2}; taking its latest
    // earlier value, the 10 of 20260102, gives {2, 10}. Nothing can be carried to a day before the
    // first value.
    const struct {
        int mode;
        int day;
        std::vector<float> values;
    } cases[] = {
        {CEstDataDistribute::kLeaveOut, 20260105, {2}},
        {CEstDataDistribute::kUsePrevious, 20260105, {2, 10}},
        {CEstDataDistribute::kUsePrevious, 20260101, {}},   // before every value
        {CEstDataDistribute::kLeaveOut, 20260102, {1, 10}},
        {CEstDataDistribute::kUsePrevious, 20260110, {3, 10}},
    };
    for (const auto& c : cases) {
        // The gap mode takes effect in CalcDay, so it can be changed between days without handing
        // the values over again.
        d.m_nGapMode = c.mode;
        d.CalcDay(c.day);
        EXPECT_EQ(d.m_aValues, c.values) << c.mode << " " << c.day;
        EXPECT_EQ(d.m_nValidCount, static_cast<int>(c.values.size()));
    }
}

TEST(EstDataDistribute, RunAllKeepsEachSecuritysValuesUnlessCancelled)
{
    CFormula formula;
    formula.m_strName = "MA";
    CEstDataDistribute d;
    const StkArray stocks = {Stock("A"), Stock("B")};
    CStkBlock block("測試", 0);
    for (const StkHandle& stk : stocks) block.AddStk(stk, true);
    // The evaluator takes the place of a formula run and gives one dated value per security: 1 for
    // the first, 4 for the other.
    const auto evaluator = [&](CFncRunner&, const StkHandle& stk, int, std::vector<tagDATED_VALUE>& values) {
        values.push_back({20260105, stk == stocks[0] ? 1.0f : 4.0f});
        return true;
    };
    // A run needs both blocks and a formula. With either one absent RunAll returns 0, as the next
    // two calls show one after the other.
    EXPECT_EQ(d.RunAll(evaluator), 0);  // no blocks, no formula
    d.m_aBlocks = {&block};
    EXPECT_EQ(d.RunAll(evaluator), 0);
    d.m_pFormula = &formula;

    GetRecordingUiSink().Clear();
    GetRecordingUiSink().SetCancelled(true);
    EXPECT_EQ(d.RunAll(evaluator), 0);
    // A cancelled run must leave no partial values behind, so the day counts none.
    d.CalcDay(20260105);
    EXPECT_EQ(d.m_nValidCount, 0);

    // The sink is reached through a global function, so the cancel flag would stay set for the
    // next run if it were not taken back.
    GetRecordingUiSink().SetCancelled(false);
    EXPECT_EQ(d.RunAll(evaluator), 1);
    EXPECT_EQ(d.GetStocks(), stocks);
    d.CalcDay(20260105);
    EXPECT_EQ(d.m_aValues, (std::vector<float>{1, 4}));
    bool titled = false;
    for (const auto& call : GetRecordingUiSink().Calls())
        titled = titled || (call.kind == CRecordingUiSink::Kind::BeginProgress && call.text == "計算-MA-日線...");
    EXPECT_TRUE(titled);
}
