// The parameter sweep of a formula and the choice of its best series.
#include <gtest/gtest.h>

#include "TradeSysFixtures.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "screening/tradesys/TradeCriteria.h"
#include "screening/tradesys/TradeSysTest.h"

namespace {

struct tagRANGE {
    float min, max, step;
};

// Sets only the parameter table and leaves the formula without source, as building the series does
// not need a compiled one. The first of the four numbers repeats the minimum, followed by minimum,
// maximum and step.
std::unique_ptr<CTradeSystem> SystemWith(const std::vector<tagRANGE>& ranges)
{
    auto system = std::make_unique<CTradeSystem>();
    system->m_strName = "SWEEP";
    system->m_nParamCount = static_cast<WORD>(ranges.size());
    for (size_t p = 0; p < ranges.size(); ++p)
        system->m_aParam[p] = tagFML_PARAM{ranges[p].min, ranges[p].min, ranges[p].max, ranges[p].step};
    return system;
}

// Reads only the first params values of a series. With 0 parameters a series yields an empty list,
// so one series without parameters compares equal to {{}}.
std::vector<std::vector<float>> SweptValues(const CTradeSysTest& test, int params)
{
    std::vector<std::vector<float>> values;
    for (int i = 0; i < test.GetSeriesCount(); ++i)
        values.emplace_back(test.GetSeries(i)->m_fParams, test.GetSeries(i)->m_fParams + params);
    return values;
}

struct tagSWEEP_CASE {
    const char* name;
    std::vector<tagRANGE> ranges;
    std::vector<std::vector<float>> values;
};

// With step 4 the values run 1, 5, 9, and the next, 13, is cut to 10. With step 3 the last step
// lands on 10 exactly, and the maximum must not appear twice.
const tagSWEEP_CASE kSweeps[] = {
    {"no parameters: one series", {}, {{}}},
    {"1..10 step 3", {{1, 10, 3}}, {{1}, {4}, {7}, {10}}},
    {"1..10 step 4: the last step is cut to the maximum", {{1, 10, 4}}, {{1}, {5}, {9}, {10}}},
    {"the first parameter varies fastest", {{1, 2, 1}, {10, 30, 10}},
     {{1, 10}, {2, 10}, {1, 20}, {2, 20}, {1, 30}, {2, 30}}},
};

}  // namespace

TEST(TradeSysSweep, CombinationTable)
{
    for (const tagSWEEP_CASE& c : kSweeps) {
        SCOPED_TRACE(c.name);
        const auto system = SystemWith(c.ranges);
        CTradeSysTest test;
        test.SetFormula(system.get());
        EXPECT_EQ(test.BuildSeries(), static_cast<int>(c.values.size()));
        EXPECT_EQ(SweptValues(test, static_cast<int>(c.ranges.size())), c.values);
        for (int i = 0; i < test.GetSeriesCount(); ++i)
            EXPECT_EQ(test.GetSeries(i)->m_pFormula, system.get());
    }
}

// 100 x 1000 combinations reach the limit. BuildSeries still returns the number asked for but
// builds none, so a caller cannot take the result for the number of series; the series added
// beforehand is gone too.
TEST(TradeSysSweep, AHundredThousandCombinationsAreRefused)
{
    const auto system = SystemWith({{1, 100, 1}, {1, 1000, 1}});
    CTradeSysTest test;
    test.SetFormula(system.get());
    test.AddSeries(0, nullptr);  // of an earlier sweep
    // The sink is shared, so messages recorded before this point would upset the count of one
    // below.
    GetRecordingUiSink().Clear();
    EXPECT_EQ(test.BuildSeries(), 100000);
    EXPECT_EQ(test.GetSeriesCount(), 0);
    ASSERT_EQ(GetRecordingUiSink().Calls().size(), 1u);
    EXPECT_EQ(GetRecordingUiSink().Calls()[0].text, "間隔太小，測試次數太多\n請減小間隔，否則不能正常測試");
}

namespace {

// A test of series with the given total profits and average losses, all on one history.
class CMeasuredTest {
public:
    // The parameter also numbers the series from 1 and is stored as its winning trades. A best
    // series at index i must therefore report i + 1 in both, which shows that the copied figures
    // come from the same series.
    explicit CMeasuredTest(const std::vector<std::pair<float, float>>& totalsAndLosses, int criterion)
    {
        m_test.m_nBestCriterion = criterion;
        float param = 1;
        for (const auto& [total, loss] : totalsAndLosses) {
            CTradeSeries* s = m_test.AddSeries(1, &param);
            // Without a history a series is passed over by FindBest as long as another one has
            // bars, so all of them borrow the same.
            s->BorrowHisData(m_bars.get());
            s->m_fTotalProfit = total;
            s->m_fAverageLoss = loss;
            s->m_fAnnualProfit = total * 2;
            s->m_nWinningTrades = static_cast<int>(param);
            param += 1;
        }
    }

    // The series only borrow these bars. Declared before m_test, they are destroyed after it, so
    // no series is left with a dangling pointer.
    std::unique_ptr<CStkHisData> m_bars = HisDataOf({10, 11});
    CTradeSysTest m_test;
};

struct tagBEST_CASE {
    const char* name;
    int criterion;
    std::vector<std::pair<float, float>> series;
    int best;
    float value;
};

// When all series lose, the best value is a real one such as -2, so the search cannot start from
// 0. The average loss is judged the other way round: -6 beats -2, and of two equal ones the
// earlier stays.
const tagBEST_CASE kBest[] = {
    {"a tie keeps the earlier", BEST_TOTAL_PROFIT, {{5, 0}, {8, 0}, {8, 0}}, 1, 8},
    {"all losing: the least bad with its own value", BEST_TOTAL_PROFIT, {{-2, 0}, {-5, 0}, {-3, 0}}, 0, -2},
    {"all losing, the first worse", BEST_TOTAL_PROFIT, {{-5, 0}, {-3, 0}}, 1, -3},
    {"the average loss: the smallest", BEST_AVERAGE_LOSS, {{1, -2}, {1, -6}, {1, -6}}, 1, -6},
};

}  // namespace

TEST(TradeSysSweep, BestSeriesTable)
{
    for (const tagBEST_CASE& c : kBest) {
        SCOPED_TRACE(c.name);
        CMeasuredTest t(c.series, c.criterion);
        const CTradeSeries* best = t.m_test.FindBest();
        // The pointer has to be checked first, as best is dereferenced below and FindBest can
        // return null.
        ASSERT_EQ(best, t.m_test.GetSeries(c.best));
        EXPECT_EQ(t.m_test.m_fBestValue, c.value);
        EXPECT_EQ(t.m_test.m_fBestAnnualProfit, best->m_fAnnualProfit);
        EXPECT_EQ(t.m_test.m_nBestWinningTrades, c.best + 1);
        EXPECT_EQ(t.m_test.m_fBestParams[0], static_cast<float>(c.best + 1));
    }
}

TEST(TradeSysSweep, SeriesWithoutHistoryTakeNoPart)
{
    CMeasuredTest t({{50, 0}, {3, 0}}, BEST_TOTAL_PROFIT);
    // Taking the history from the series with 50 leaves only the one with 3, although its own
    // total is unchanged.
    t.m_test.GetSeries(0)->BorrowHisData(nullptr);
    EXPECT_EQ(t.m_test.FindBest(), t.m_test.GetSeries(1));
    CTradeSysTest empty;
    EXPECT_EQ(empty.FindBest(), nullptr);
}

// The place in the list and the criterion code part ways after the third entry: the coefficient is
// code 3 but stands last in the list, at place 5.
TEST(TradeSysSweep, TheCriterionListMapsByMeaning)
{
    const int expected[] = {BEST_TOTAL_PROFIT, BEST_AVERAGE_PROFIT, BEST_NO_LARGEST_WIN,
                            BEST_AVERAGE_WIN,  BEST_AVERAGE_LOSS,   BEST_COEFFICIENT};
    for (int place = 0; place < 6; ++place)
        EXPECT_EQ(CriterionOfListPlace(place), expected[place]) << place;
    CTradeSeries s;
    // The values 1 to 6 are given in the order of the codes, so the value expected for a code is
    // the code plus 1.
    s.m_fTotalProfit = 1, s.m_fAverageProfit = 2, s.m_fProfitNoLargestWin = 3;
    s.m_fCoefficient = 4, s.m_fAverageWin = 5, s.m_fAverageLoss = 6;
    for (int code = 0; code < BEST_CRITERION_COUNT; ++code)
        EXPECT_EQ(s.GetCriterionValue(code), static_cast<float>(code + 1)) << code;
}
