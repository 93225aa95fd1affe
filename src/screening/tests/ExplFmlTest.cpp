// The screening engine per security: financial items, AND and OR groups of formula conditions in
// range and single-date mode, the bars it loads, and the order of conditions by period.
#include "screening/ExplFml.h"

#include <gtest/gtest.h>

#include "ExplFixtures.h"
#include "analysis/stats/Pattern.h"
#include "formulas/CandlesForm.h"
#include "formulas/Exploration.h"
#include "formulas/Indicator.h"
#include "formulas/TradeSystem.h"
#include "screening/ConditionGroup.h"
#include "screening/ConditionParam.h"

namespace {

// The engine borrows the eight bars and points to the runner, both owned here; m_engine is
// declared last and so destroyed before them. The range runs from the first bar's time to the last
// one's, so unless a test narrows it, every marked bar can become a hit.
class ExplFmlTest : public ::testing::Test {
protected:
    ExplFmlTest()
    {
        m_engine.m_spStk = m_stk;
        m_engine.m_pRunner = &m_runner;
        m_engine.BorrowHisData(m_bars.get());
        m_engine.m_tStart = (*m_bars)[0].time;
        m_engine.m_tEnd = m_bars->Last().time;
    }

    // A screening formula whose output marks the bars given.
    CCondition* Signal(const std::vector<int>& bars, int period = 8)
    {
        // Every signal gets a formula object of its own, because the runner finds marks by the
        // addresses of security and formula. m_formulas keeps these objects alive for the
        // conditions, which hold plain pointers to them.
        m_formulas.push_back(MakeFormula<CExploration>("訊號", {""}, {}));
        m_runner.m_marks[{m_stk.get(), m_formulas.back().get()}] = bars;
        auto* c = new CCondition;
        c->SetFormula(m_formulas.back().get(), period);
        return c;
    }
    // The item is an index into the fValue array that SetFinance fills. No formula is attached, so
    // the runner has nothing to compute for it.
    static CCondition* Finance(int item, int compare, float first)
    {
        auto* c = new CCondition;
        c->m_nKind = COND_FINANCE;
        c->m_CondParam.m_nLine = item;
        c->m_CondParam.m_nCompare = compare;
        c->m_CondParam.m_fFirst = first;
        return c;
    }
    // Builds a whole record with zeros in all items but one, so a value set by an earlier call is
    // not carried into the new record.
    void SetFinance(int item, float value)
    {
        tagFINANCE_DATA finance{};
        finance.fValue[item] = value;
        m_stk->SetFinance(finance);
    }
    // Translates hit times back into indices of m_bars, so it suits only hits found on the
    // fixture's own bars, not on bars loaded for another period.
    std::vector<int> HitBars() const
    {
        std::vector<int> bars;
        for (const tagEXPL_ENTER_ITEM& hit : m_engine.m_hits)
            bars.push_back(CTradeTest::FindExactTime(*m_bars, hit.time));
        return bars;
    }
    // Sorting works on the condition the engine holds, so SetCondition has to come first. The
    // tests call this again after changing a condition or its groups.
    void Set(CCombineCondition& condition)
    {
        m_engine.SetCondition(condition);
        m_engine.SortConditions();
    }

    std::shared_ptr<CStk> m_stk = std::make_shared<CStk>();
    std::unique_ptr<CStkHisData> m_bars = PricedDayBars(8);
    std::vector<std::unique_ptr<CExploration>> m_formulas;
    CMarksRunner m_runner;
    CExplFml m_engine;
};

TEST_F(ExplFmlTest, EveryConditionKindMarksItsBars)
{
    const auto indicator = MakeFormula<CIndicator>("線", {"L"}, {});
    const auto trading = MakeFormula<CTradeSystem>("系統", {"ENTERLONG"}, {});
    const auto candles = MakeFormula<CCandlesForm>("K線", {""}, {});
    for (CFormula* f : std::initializer_list<CFormula*>{indicator.get(), trading.get(), candles.get()})
        m_runner.m_marks[{m_stk.get(), f}] = {1, 4};
    // Closes alternate 100, 105, 100, 105 and so on, which makes bars 0 to 2 the shape 100, 105,
    // 100. The same shape ends at bars 2, 4 and 6, while windows ending at odd bars run the other
    // way.
    for (int i = 0; i < 8; ++i)
        (*m_bars)[i].fClose = i % 2 ? 105.0f : 100.0f;  // a zigzag the pattern below recurs in
    CPattern pattern;
    pattern.TakeRange(m_stk, *m_bars, 0, 2);
    SetFinance(0, 20);
    const struct {
        const char* name;
        CFormula* formula;
        int kind;
        std::vector<int> hits;
        int selected;
    } cases[] = {
        {"indicator line above 0.5", indicator.get(), COND_INDICATOR, {1, 4}, 1},
        {"screening output", nullptr, COND_EXPLORATION, {1, 4}, 1},
        {"any trading signal", trading.get(), COND_TRADESYSTEM, {1, 4}, 1},
        {"candle pattern", candles.get(), COND_CANDLESFORM, {1, 4}, 1},
        {"financial item", nullptr, COND_FINANCE, {}, 1},
        {"K-line pattern", nullptr, COND_PATTERN, {2, 4, 6}, 1},
        {"combined condition named inside", nullptr, COND_COMBINED, {}, 0},
    };
    // One engine serves all cases, so a run must not inherit hits: the financial case expects none
    // right after a case that left bars 1 and 4.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CCondition* condition = nullptr;
        switch (c.kind) {
        case COND_EXPLORATION: condition = Signal({1, 4}); break;
        case COND_FINANCE: condition = Finance(0, CMP_ABOVE, 10); break;
        case COND_PATTERN: condition = new CCondition; condition->SetPattern(&pattern); break;
        case COND_COMBINED: condition = new CCondition; condition->m_nKind = COND_COMBINED; break;
        default:
            condition = new CCondition;
            condition->SetFormula(c.formula, 8);
            // The indicator's line is compared with 0.5, which separates the runner's marks of 1
            // from its zeros. The trading and candle cases use no comparison.
            condition->m_CondParam.m_nCompare = c.kind == COND_INDICATOR ? CMP_ABOVE : CMP_NONE;
            condition->m_CondParam.m_fFirst = 0.5f;
        }
        CCombineCondition combined;
        combined.AddCondition(condition, 0);
        Set(combined);
        EXPECT_EQ(m_engine.RunStock(), c.selected);
        EXPECT_EQ(HitBars(), c.hits);
        if (c.kind == COND_PATTERN) {  // the result: the degree at the last bar, and its time
            EXPECT_EQ(m_engine.m_nHitTime, m_bars->Last().time);
            // The window ending at the last bar, 7, is 105, 100, 105, the reverse of the pattern.
            // Its degree therefore stays below the default, although the security is selected for
            // its earlier matches.
            EXPECT_LT(m_engine.m_fHitValue, CPattern::kDefaultMatchDegree);
            EXPECT_EQ(m_engine.m_nHitExtra, 3);
        }
    }
}

TEST_F(ExplFmlTest, FinancialConditionsAloneSelectWithoutHits)
{
    const struct {
        const char* name;
        int groupAll;
        float value;
        int selected;
    } cases[] = {
        {"AND, both hold", 1, 12, 1},
        {"AND, one fails", 1, 8, 0},
        {"OR, one holds", 0, 8, 1},
        {"OR, none holds: excluded", 0, 3, 0},  // OR onto a start of 1 never excluded
    };
    // The thresholds are 10 and 5: 12 passes both, 8 passes only the second, and 3 passes neither.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetFinance(3, c.value);
        CCombineCondition condition;
        condition.AddCondition(Finance(3, CMP_ABOVE, 10), 0);
        condition.AddCondition(Finance(3, CMP_ABOVE, 5), 0);
        condition.GetGroup(0)->m_bMatchAll = c.groupAll;
        Set(condition);
        EXPECT_EQ(m_engine.RunStock(), c.selected);
        EXPECT_TRUE(m_engine.m_hits.empty());
    }
    // Counted over all four cases: financial items are decided without a single formula run.
    EXPECT_EQ(m_runner.m_nRuns, 0);
}

TEST_F(ExplFmlTest, TwoAndDayConditionsMustBothHoldAtTheLastBar)
{
    const struct {
        std::vector<int> first, second;
        int selected;
    } cases[] = {
        {{7}, {7}, 1},
        {{7}, {6}, 0},
        {{6}, {6}, 0},  // both held, but not at the tested bar
        {{}, {7}, 0},
    };
    // Mode 0 tests a single date instead of a range, so only marks at the bar that m_tEnd leads to
    // can select.
    m_engine.m_nRangeMode = 0;
    // An hour past the last bar still resolves to that bar, index 7, as the end index checked
    // below shows.
    m_engine.m_tEnd = m_bars->Last().time + 3600;
    for (const auto& c : cases) {
        CCombineCondition condition;
        condition.AddCondition(Signal(c.first), 0);
        condition.AddCondition(Signal(c.second), 0);
        Set(condition);
        EXPECT_EQ(m_engine.RunStock(), c.selected) << c.first.size() << " " << c.second.size();
        EXPECT_EQ(m_engine.m_nEndIndex, 7);
    }
}

TEST_F(ExplFmlTest, AndGroupsIntersectTheirHitDaysOrGroupsUniteThem)
{
    const struct {
        std::vector<int> first, second;
        int matchAll;
        int selected;
        std::vector<int> hits;
    } cases[] = {
        {{2, 3}, {5, 6}, 1, 0, {}},
        {{2, 3}, {3, 5}, 1, 1, {3}},
        {{2, 3}, {5, 6}, 0, 1, {2, 3, 5, 6}},
        {{2, 3}, {3, 5}, 0, 1, {2, 3, 5}},
        {{}, {5}, 0, 1, {5}},
    };
    for (const auto& c : cases) {
        CCombineCondition condition;
        condition.AddCondition(Signal(c.first), 0);
        condition.AddCondition(Signal(c.second), 1);
        // This flag joins the groups with each other; the conditions inside a group are joined by
        // the group's own flag. The signals sit in groups 0 and 1, so only this one matters. For
        // {2, 3} and {3, 5}, AND leaves bar 3, and OR gives 2, 3, 5 with the shared bar listed
        // once.
        condition.m_bMatchAll = c.matchAll;
        Set(condition);
        EXPECT_EQ(m_engine.RunStock(), c.selected) << c.matchAll;
        EXPECT_EQ(HitBars(), c.hits) << c.matchAll;
    }
}

TEST_F(ExplFmlTest, AnOrGroupHoldsByOneOfItsConditions)
{
    CCombineCondition condition;
    condition.AddCondition(Signal({2}), 0);
    condition.AddCondition(Signal({4}), 0);
    condition.GetGroup(0)->m_bMatchAll = 0;
    Set(condition);
    EXPECT_EQ(m_engine.RunStock(), 1);
    EXPECT_EQ(HitBars(), (std::vector<int>{2, 4}));
    // AND: each later condition keeps the hits where it holds too.
    condition.GetGroup(0)->m_bMatchAll = 1;
    Set(condition);
    // Bars {2} and {4} have no bar in common, so the intersection is empty and nothing is
    // selected.
    EXPECT_EQ(m_engine.RunStock(), 0);
}

TEST_F(ExplFmlTest, AnEndBeforeTheFirstBarOrAFailedRunSelectsNothing)
{
    CCombineCondition condition;
    condition.AddCondition(Signal({0, 1, 2}), 0);
    Set(condition);
    // The end lies three days before the first bar, so no bar is in range and the run must stop
    // before asking the runner for anything.
    m_engine.m_tEnd = (*m_bars)[0].time - 3 * 86400;
    EXPECT_EQ(m_engine.RunStock(), 0);
    EXPECT_EQ(m_runner.m_nRuns, 0);
    m_engine.m_tEnd = m_bars->Last().time;
    m_runner.m_nError = 5;
    EXPECT_EQ(m_engine.RunStock(), 0);
    // The runner's error code is passed on through m_nLastError, which tells a failed run from one
    // that found nothing. The next successful run must reset it to 0.
    EXPECT_EQ(m_engine.m_nLastError, 5);
    EXPECT_TRUE(m_engine.m_hits.empty());
    m_runner.m_nError = 0;
    EXPECT_EQ(m_engine.RunStock(), 1);
    EXPECT_EQ(m_engine.m_nLastError, 0);
}

TEST_F(ExplFmlTest, BarsOfAnotherPeriodAreLoadedAndTheCallersKept)
{
    // The runner hands out copies of these bars when asked for period 9. The mark {1} below counts
    // in them, not in the day bars.
    m_runner.m_bars[{m_stk.get(), 9}] = PricedDayBars(4, 9);
    const time32_t week2 = (*m_runner.m_bars[{m_stk.get(), 9}])[1].time;
    CCombineCondition condition;
    condition.AddCondition(Signal({1}, 9), 0);
    Set(condition);
    m_engine.m_nSplitMode = 1;
    // Opens the range at its start, leaving only the end to limit the period 9 bars.
    m_engine.m_tStart = 0;
    m_engine.m_tEnd = week2 + 3600;
    EXPECT_EQ(m_engine.RunStock(), 1);
    ASSERT_EQ(m_runner.m_loads.size(), 1u);
    EXPECT_EQ(m_runner.m_loads[0].nPeriod, 9);
    EXPECT_EQ(m_runner.m_loads[0].nSplitMode, 1);
    // The end reaches the loader exactly as set, not rounded to a bar's time.
    EXPECT_EQ(m_runner.m_loads[0].tEnd, week2 + 3600);
    ASSERT_EQ(m_engine.m_hits.size(), 1u);
    EXPECT_EQ(m_engine.m_hits[0].time, week2);
    // The loaded bars serve only the run; afterwards the engine must point to the caller's bars
    // again.
    EXPECT_EQ(m_engine.m_pHisData, m_bars.get());
    // A security without bars of the period is not selected.
    m_runner.m_bars.clear();
    // With the map empty LoadBars returns null, and the run ends unselected instead of reusing the
    // bars loaded before.
    EXPECT_EQ(m_engine.RunStock(), 0);
}

TEST_F(ExplFmlTest, AFormulaWithoutBarsHitsTheEndsTradingDay)
{
    CCombineCondition condition;
    CCondition* c = Signal({0});
    m_runner.m_barless.insert(c->m_pFormula);
    condition.AddCondition(c, 0);
    Set(condition);
    // Without bars the runner computes a single value, at index 0, which is the one marked above.
    // The run must neither need bars nor load any, as the empty load list confirms.
    m_engine.BorrowHisData(nullptr);
    EXPECT_EQ(m_engine.RunStock(), 1);
    ASSERT_EQ(m_engine.m_hits.size(), 1u);
    EXPECT_TRUE(m_runner.m_loads.empty());
}

// A condition of the period, its line telling it apart.
CCondition* OfPeriod(int period)
{
    auto* c = new CCondition;
    c->m_nPeriod = period;
    // The line number has no part in the ordering; it is a tag by which the test reads the
    // sequence after sorting.
    c->m_CondParam.m_nLine = period;
    return c;
}

TEST(ExplFml, ConditionsRunShortestPeriodFirst)
{
    CExplFml engine;
    // These counts feed the periods of variable length: 3 gives period 12 its 3 * 86400 seconds,
    // 45 gives period 13 its 45 * 60 or 45 * 3600 depending on the unit, and 20 gives period 14
    // its 20.
    engine.m_periods.nMultiDayCount = 3;
    engine.m_periods.nMultiMinCount = 45;
    engine.m_periods.nMultiSecCount = 20;
    const struct {
        int period;
        int minuteUnit;
        int seconds;
    } periods[] = {
        {1, 0, 0}, {2, 0, 0}, {3, 0, 60}, {4, 0, 300}, {5, 0, 900}, {6, 0, 1800}, {7, 0, 3600},
        {8, 0, 86400}, {9, 0, 604800}, {10, 0, 2592000}, {11, 0, 31536000}, {12, 0, 3 * 86400},
        {13, 0, 45 * 60}, {13, 1, 45 * 3600}, {13, 2, 0}, {14, 0, 20}, {15, 0, 7862400}, {16, 0, 15724800},
        {17, 0, 0},
    };
    for (const auto& p : periods) {
        // The unit matters only for period 13, where units 0 and 1 scale the count and unit 2
        // gives 0.
        engine.m_periods.nMultiMinUnit = p.minuteUnit;
        EXPECT_EQ(engine.PeriodSeconds(p.period), p.seconds) << p.period << " unit " << p.minuteUnit;
    }
    CCombineCondition condition;
    // The lengths in this order are 86400, 300, 0, 31536000, 0 and 60 seconds. Period 2 is added
    // before 1, so the expected order also needs a stable sort.
    for (int period : {8, 4, 2, 11, 1, 3})
        condition.AddCondition(OfPeriod(period), 0);
    engine.SetCondition(condition);
    engine.SortConditions();
    std::vector<int> order;
    // The order is read from the engine's m_condition, since that is what SortConditions arranges.
    const CConditionGroup* group = engine.m_condition.GetFirstGroup();
    for (int i = 0; i < group->GetSize(); ++i)
        order.push_back(group->GetCondition(i)->m_CondParam.m_nLine);
    // Equal lengths (2 and 1 are both 0) keep their order.
    EXPECT_EQ(order, (std::vector<int>{2, 1, 3, 4, 8, 11}));
}

}  // namespace

namespace {

// The shortcuts outside the bars give what the bars' calendar gives.
TEST(TradeTest, RangeIndicesAgreeWithTheBarsCalendar)
{
    const auto bars = PricedDayBars(5);
    const time32_t first = (*bars)[0].time;
    const time32_t last = bars->Last().time;
    // The times cover both sides of each branch: before the first bar, exactly on a bar, between
    // bars, and after the last one by an hour and by days.
    for (const time32_t t : {first - 3 * 86400, first - 3600, first, (*bars)[2].time - 14 * 3600, (*bars)[2].time + 3600,
                             last, last + 3600, last + 5 * 86400}) {
        // FindTime serves as the reference, so no indices are written out. Its second argument is
        // FALSE for the start of a range and TRUE for the end, and the two must not be swapped.
        EXPECT_EQ(CTradeTest::FindStart(*bars, t), bars->FindTime(t, FALSE, FALSE)) << t - first;
        EXPECT_EQ(CTradeTest::FindEnd(*bars, t), bars->FindTime(t, TRUE, FALSE)) << t - first;
    }
}

}  // namespace
