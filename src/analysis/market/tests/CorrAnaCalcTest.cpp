// The two computations over fixture histories with indicators that read DATA2: the values they
// give, the securities and dates that give none, a stop after the first cell, and the progress.
#include "analysis/market/CorrAna.h"

#include <gtest/gtest.h>

#include <functional>

#include "CorrTestSupport.h"
#include "analysis/market/CorrValue.h"
#include "platform/ui/ProgressCtrl.h"
#include "platform/ui/Wnd.h"

namespace {

using namespace corrtest;

constexpr float kNone = kCorrNoValue;

// Pumping calls the test's hook, as a stop button's message would reach the window.
class CPumpHookSink : public CRecordingUiSink {
public:
    // The sink is installed for the object's lifetime and the destructor puts the previous one
    // back, so nested sinks must end in the reverse order of their start. m_hook is set before
    // SetUiSink, so no pump meets an empty hook.
    explicit CPumpHookSink(std::function<void()> hook) : m_hook(std::move(hook)) { m_previous = SetUiSink(this); }
    ~CPumpHookSink() override { SetUiSink(m_previous); }
    // A copy would put the previous sink back a second time, at the end of its own lifetime.
    CPumpHookSink(const CPumpHookSink&) = delete;
    CPumpHookSink& operator=(const CPumpHookSink&) = delete;

    void PumpWaitingMessages() override
    {
        ++pumps;
        m_hook();
    }
    int pumps = 0;

private:
    std::function<void()> m_hook;
    CUiSink* m_previous = nullptr;
};

// The base 1000 closes 100..109 on days 0..9. Against it: 2330 on the same days (50, 52 ..),
// 2317 on days 5..14 (20 ..), 2454 on days 0..8 (10 ..) lacking day 9, 1101 on days 20..29
// (no common day) and 9999 without bars. 2454 takes its day-8 close on day 9.
class CorrAnaCalcTest : public CCorrTest {
protected:
    CorrAnaCalcTest()
    {
        // The overlaps decide the expected values: the base ends at 109 on day 9, when 2330 closes
        // at 68, 2317 at 24 and 2454 still stands at 18.
        base = AddStk("1000", 0, Rising(10, 100));
        sameDays = AddStk("2330", 0, Rising(10, 50, 2));
        later = AddStk("2317", 5, Rising(10, 20));
        gap = AddStk("2454", 0, Rising(9, 10));
        apart = AddStk("1101", 20, Rising(10, 70));
        none = AddStk("9999");
        close = AddIndicator("D2C", "X:DATA2.C;");
        diff = AddIndicator("DIFF", "X:C-DATA2.C;");
        average = AddIndicator("MAD2", "X:MA(DATA2.C,N);", {5.0f});
        model.m_spBaseStk = base;
    }

    void SetColumns(std::initializer_list<std::pair<CFormula*, int>> columns)
    {
        model.m_aColumns.clear();
        for (const auto& [formula, line] : columns)
            model.m_aColumns.push_back(ConditionOf(formula, line));
    }
    // Every row's values in list order.
    std::vector<std::vector<float>> Values() const
    {
        std::vector<std::vector<float>> rows;
        for (int i = 0; i < model.GetRowCount(); ++i) {
            std::vector<float> row;
            for (int k = 0; k < model.m_nMatrixCols; ++k)
                row.push_back(model.GetValue(model.GetRow(i), k));
            rows.push_back(row);
        }
        return rows;
    }

    StkHandle base, sameDays, later, gap, apart, none;
    CFormula* close = nullptr;
    CFormula* diff = nullptr;
    CFormula* average = nullptr;
    CCorrAna model;
};

TEST_F(CorrAnaCalcTest, ColumnsHoldEachIndicatorWithTheBaseAsItsOwnSecurityAndTheRowAsData2)
{
    model.m_aStks = {sameDays, later, gap, apart, none};
    // DATA2's close, the base's close less it, a five-day average that starts at the fifth
    // common day, and a line the indicator does not have.
    SetColumns({{close, 0}, {diff, 0}, {average, 0}, {close, 3}});
    // At day 9 the last five values of 2454 are 15, 16, 17, 18 and the carried 18, which average
    // 16.8. On day 6 2317 has two common days, 20 and 21, too few for the average, while its
    // difference is already 106 - 21 = 85. The extra 3600 seconds show that a time within the day
    // still finds that day's bar.
    const struct {
        const char* what;
        int useDate;
        time32_t date;
        std::vector<std::vector<float>> values;
    } cases[] = {
        {"at the last bar", 0, 0,
         {{68, 41, 64, kNone}, {24, 85, 22, kNone}, {18, 91, 16.8f, kNone}, {kNone, kNone, kNone, kNone},
          {kNone, kNone, kNone, kNone}}},
        {"at a given day", 1, Day(6) + 3600,
         {{62, 44, 58, kNone}, {21, 85, kNone, kNone}, {16, 90, 14, kNone}, {kNone, kNone, kNone, kNone},
          {kNone, kNone, kNone, kNone}}},
        {"at a day after the last bar", 1, Day(40), {{68, 41, 64, kNone}, {24, 85, 22, kNone}, {18, 91, 16.8f, kNone},
                                                     {kNone, kNone, kNone, kNone}, {kNone, kNone, kNone, kNone}}},
        {"before the base's first bar", 1, Day(-3),
         {{kNone, kNone, kNone, kNone}, {kNone, kNone, kNone, kNone}, {kNone, kNone, kNone, kNone},
          {kNone, kNone, kNone, kNone}, {kNone, kNone, kNone, kNone}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        model.m_bUseDate = c.useDate;
        model.m_tDate = c.date;
        // Set before each run, because a computation that finds the flag cleared gives up.
        model.m_bRunning = 1;
        EXPECT_EQ(model.CalcColumns(nullptr), 1);
        EXPECT_EQ(model.m_bHasResult, 1);
        ASSERT_EQ(model.GetRowCount(), 5);
        EXPECT_EQ(model.GetRow(3).spStk, apart);
        EXPECT_EQ(Values(), c.values);
    }
}

TEST_F(CorrAnaCalcTest, WithoutBarsOfTheBaseThereAreNoValues)
{
    model.m_aStks = {sameDays};
    SetColumns({{close, 0}});
    // The base may have no bars or be a null handle: the run still finishes with 1, and the row
    // stays in the list with a blank cell.
    for (const StkHandle& missing : {none, StkHandle()}) {
        model.m_spBaseStk = missing;
        model.m_bRunning = 1;
        EXPECT_EQ(model.CalcColumns(nullptr), 1);
        EXPECT_EQ(Values(), (std::vector<std::vector<float>>{{kNone}}));
    }
}

TEST_F(CorrAnaCalcTest, CrossCellsHoldTheRowAsItsOwnSecurityAndTheColumnAsData2AtTheRowsDate)
{
    // In a cell the row gives the dates and C, the column gives DATA2. 2317 ends on day 14, so the
    // lower left cell of the third case is 29 - 109 = -80, and the upper right one is 109 - 24 =
    // 85. Carrying a close on needs a common day: 1101 starts on day 20, after 2330 has ended, and
    // gets no value from it.
    const struct {
        const char* what;
        CFormula* indicator;
        StkArray list;
        std::vector<std::vector<float>> values;
    } cases[] = {
        {"one security is its own DATA2", close, {sameDays}, {{68}}},
        {"itself less itself", diff, {sameDays}, {{0}}},
        // The base at its day 9 less 2317 there; 2317 at its day 14 less the base's day-9 close
        // carried on.
        {"the order matters", diff, {base, later}, {{0, 85}, {-80, 0}}},
        {"a security without bars has neither row nor column", close, {sameDays, none}, {{68, kNone}, {kNone, kNone}}},
        {"no common day", close, {sameDays, apart}, {{68, kNone}, {kNone, 79}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        model.m_aStks = c.list;
        model.m_CrossCond = *ConditionOf(c.indicator);
        model.m_bRunning = 1;
        EXPECT_EQ(model.CalcCross(nullptr), 1);
        EXPECT_EQ(model.m_bHasResult, 1);
        EXPECT_EQ(Values(), c.values);
    }
}

TEST_F(CorrAnaCalcTest, ClearingTheRunningFlagStopsAfterTheFirstCellAndKeepsNoResult)
{
    model.m_aStks = {sameDays, later, gap};
    SetColumns({{close, 0}, {diff, 0}});
    model.m_CrossCond = *ConditionOf(close);
    const std::function<int(CCorrAna&)> computations[] = {
        [](CCorrAna& m) { return m.CalcColumns(nullptr); },
        [](CCorrAna& m) { return m.CalcCross(nullptr); },
    };
    for (const auto& compute : computations) {
        model.m_bRunning = 1;
        // This run comes before the sink is installed, since the hook would clear the flag at its
        // first pump. With a full result in place, the blanks checked below must come from the
        // stopped run.
        ASSERT_EQ(compute(model), 1);  // a result to lose
        // The sink lives for one pass of the loop; left installed, it would also stop the next
        // computation's first run.
        CPumpHookSink sink([&] { model.m_bRunning = 0; });
        model.m_bRunning = 1;
        EXPECT_EQ(compute(model), 0);
        // One pump, where a full run has six cells for the columns and nine for the cross table,
        // shows that the flag is looked at again before the second cell.
        EXPECT_EQ(sink.pumps, 1);
        EXPECT_EQ(model.m_bRunning, 0);
        EXPECT_EQ(model.m_bHasResult, 0);
        EXPECT_EQ(model.GetValue(model.GetRow(0), 0), kNone);
    }
}

// What the window lets through while a computation runs changes nothing the computation reads.
TEST_F(CorrAnaCalcTest, AListChangedWhileMessagesAreLetThroughLeavesNoResult)
{
    model.m_aStks = {sameDays, later};
    SetColumns({{close, 0}});
    // The size check makes the hook change the list once, at the first pump. Both cells of the old
    // two-row list are still computed, hence two pumps and a return of 1, but the values no longer
    // belong to the list and are not offered as a result.
    CPumpHookSink sink([&] {
        if (model.m_aStks.size() == 2)
            model.m_aStks = {later};
    });
    model.m_bRunning = 1;
    EXPECT_EQ(model.CalcColumns(nullptr), 1);
    EXPECT_EQ(sink.pumps, 2);
    EXPECT_EQ(model.m_bHasResult, 0);
}

TEST_F(CorrAnaCalcTest, TheProgressBarCountsEveryCellSecuritiesWithoutBarsIncluded)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, nullptr, WS_POPUP, CRect(0, 0, 200, 50), nullptr, 0));
    CProgressCtrl bar;
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 20), &parent, 1034));
    model.m_aStks = {sameDays, none, apart, later};
    SetColumns({{close, 0}, {diff, 0}, {average, 0}});
    model.m_CrossCond = *ConditionOf(close);
    // The range counts cells, not rows: four securities by three columns make 12, four by four 16.
    // 9999 has no bars and 1101 no common day with the others, yet the bar must reach its end.
    const struct {
        const char* what;
        std::function<int()> compute;
        int cells;
    } cases[] = {
        {"columns", [&] { return model.CalcColumns(&bar); }, 4 * 3},
        {"cross", [&] { return model.CalcCross(&bar); }, 4 * 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        model.m_bRunning = 1;
        ASSERT_EQ(c.compute(), 1);
        int lower = -1, upper = -1;
        bar.GetRange(lower, upper);
        EXPECT_EQ(lower, 0);
        EXPECT_EQ(upper, c.cells);
        EXPECT_EQ(bar.GetPos(), c.cells);
    }
    parent.DestroyWindow();
}

TEST_F(CorrAnaCalcTest, RowsSortByOneValueWithRowsWithoutOneLastAndTheListOrderComesBack)
{
    // The closes in list order are none, 18, 68, none, 24, and the differences none, 91, 41, none,
    // 85. Sorting puts the highest first, and 1101 and 9999 stay in list order at the end.
    model.m_aStks = {apart, gap, sameDays, none, later};
    SetColumns({{close, 0}, {diff, 0}});
    model.m_bRunning = 1;
    ASSERT_EQ(model.CalcColumns(nullptr), 1);
    auto order = [&] {
        StkArray rows;
        for (int i = 0; i < model.GetRowCount(); ++i)
            rows.push_back(model.GetRow(i).spStk);
        return rows;
    };
    model.SortRows(0);
    EXPECT_EQ(order(), (StkArray{sameDays, later, gap, apart, none}));
    model.SortRows(1);
    EXPECT_EQ(order(), (StkArray{gap, later, sameDays, apart, none}));
    // Values are still found through the row after sorting: the top row is 2454 with 109 - 18 =
    // 91, though it is second in the list.
    EXPECT_EQ(model.GetValue(model.GetRow(0), 1), 91.0f);
    // BuildRows lays the rows out from m_aStks again, which undoes the sort.
    model.BuildRows(CORR_COLUMNS);
    EXPECT_EQ(order(), model.m_aStks);
}

TEST_F(CorrAnaCalcTest, ClearingAColumnBlanksItOnlyAndAddingOrRemovingOneHidesAll)
{
    model.m_aStks = {sameDays, later};
    SetColumns({{close, 0}, {diff, 0}});
    model.m_bRunning = 1;
    ASSERT_EQ(model.CalcColumns(nullptr), 1);
    // Blanking leaves the matrix width alone, so 41 and 85 stay in column 1. The later call with 0
    // sets the width to 0 instead, after which GetValue finds nothing at an index that held a
    // value before.
    model.ClearColumn(0, CORR_BLANK_COLUMN);
    EXPECT_EQ(Values(), (std::vector<std::vector<float>>{{kNone, 41}, {kNone, 85}}));
    model.ClearColumn(1, 0);
    EXPECT_EQ(model.m_nMatrixCols, 0);
    EXPECT_EQ(model.GetValue(model.GetRow(0), 1), kNone);
    // Without a result nothing changes.
    model.m_bHasResult = 0;
    // The width is put back by hand, so a call that cleared it without a result would show.
    model.m_nMatrixCols = 2;
    model.ClearColumn(1, 0);
    EXPECT_EQ(model.m_nMatrixCols, 2);
}

}  // namespace
