// The functions of one argument: number and series forms where they differ, ex-rights events,
// the order book, the daily tables and the settlement days.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "RunnerFixture.h"
#include "Wfl/FncIds.h"
#include "Wfl/RunErrors.h"
#include "Wfl/ValueType.h"
#include "history/HisDataBuf.h"

using namespace wfltest;

namespace {

// Calls built-ins directly on the runner's stack through CallNumber and CallSeries, and runs whole
// formulas where the bars matter.
class FncGroup1Test : public CRunnerTest {
protected:
    // The function of one number; the slot it leaves.
    const tagSTACK_SLOT& CallNumber(int id, float x)
    {
        // Popping whatever earlier calls left makes the result the sole slot. The returned
        // reference points into the stack, so read it before the next CallNumber or CallSeries
        // pops it.
        runner.Pop(runner.GetUsedSlots());
        runner.PushNumber(x);
        runner.CallInnerFunc(static_cast<unsigned>(id));
        EXPECT_EQ(runner.GetRunError(), RUN_OK);
        return runner.SlotFromTop(0);
    }

    // The function over a series of bar-count items all equal to x: its item at the last bar.
    float CallSeries(int id, float x)
    {
        runner.Pop(runner.GetUsedSlots());
        CDataArray series(runner.GetBarCount(), 0);
        series.Fill(x, 0);
        runner.PushSeries(&series);
        runner.CallInnerFunc(static_cast<unsigned>(id));
        const tagSTACK_SLOT& slot = runner.SlotFromTop(0);
        EXPECT_EQ(slot.nKind, VT_SERIES);
        // kNoValue stands for a series without a valid item, so a test can tell a missing result
        // from a computed 0.
        return slot.pSeries != nullptr && slot.pSeries->GetFirstValid() >= 0 ? (*slot.pSeries)[runner.GetBarCount() - 1]
                                                                            : kNoValue;
    }

    // SetWallClockSource is a free function, so a fixed clock would outlast the test that set it.
    // TearDown also runs when an ASSERT ends a test early.
    void TearDown() override
    {
        runner.Pop(runner.GetUsedSlots());
        SetWallClockSource(nullptr);
    }

    // A daily table of the stock with one record of value in column on each of the bars.
    void StoreTable(int kind, int recordSize, int column, const std::vector<std::pair<int, float>>& barValues,
                    std::uint32_t key = 1)
    {
        // A record is a 4-byte time followed by 4-byte floats, with column counted from 0. Column
        // 13 lies at byte 4 + 4 * 13 = 56 and is column 14 in a formula; recordSize must leave
        // room for it.
        auto records = std::make_shared<CHisDataBuf>(recordSize, 0);
        for (const auto& [bar, value] : barValues) {
            std::vector<BYTE> record(static_cast<size_t>(recordSize), 0);
            std::memcpy(record.data(), &bars[static_cast<size_t>(bar)].time, 4);
            std::memcpy(record.data() + 4 + 4 * column, &value, 4);
            records->InsertAt(records->GetCount(), record.data(), 1);
        }
        CFakeDataProvider::tagTABLE table;
        // This word tells a replaced table from the earlier one: the reload test stores new
        // records under key 2 and expects a second load, while runs under an unchanged key expect
        // none.
        table.key.dwWord[0] = key;
        table.records = records;
        data.tables[{stk->GetStkLabel(), kind}] = table;
    }
};

// Runs each case as a number and as a constant series, because the two forms may disagree: EXP of
// 50 is an ordinary value as a number but the largest float over a series.
TEST_F(FncGroup1Test, NumberAndSeriesFormsOfTheMathematicalFunctions)
{
    struct tagCASE {
        int id;
        float x;
        float number;
        float series;  // the item of a series of x
    };
    // Some rows worked out: 3725 seconds are 1 h 2 min 5 s, written 10205; ROUND takes -2.5 away
    // from zero to -3, while INTPART cuts -2.7 to -2; SGN treats 0.00004 as 0 but -0.0001 as
    // negative.
    const tagCASE cases[] = {
        {FNC_SGN, 0.00004f, 0, 0},
        {FNC_SGN, -0.0001f, -1, -1},
        {FNC_NOT, 0.5f, 1, 0},  // a number truncates, a series item counts as true
        {FNC_NOT, 0, 1, 1},
        {FNC_EXP, 50, 5.18470553e21f, 3.4028235e38f},
        {FNC_EXP, 81, 3.4028235e38f, 3.4028235e38f},
        {FNC_LOG, 0, -100, -100},
        {FNC_LN, -1, -100, -100},
        {FNC_ROUND, -2.5f, -3, -3},
        {FNC_INTPART, -2.7f, -2, -2},
        {FNC_FRACPART, -2.7f, -0.7f, -0.7f},
        {FNC_ASIN, 2, std::asin(1.0f), std::asin(1.0f)},
        {FNC_SQRT, -4, 0, 0},
        {FNC_T0TOTIME, 3725, 10205, 10205},
        {FNC_TIMETOT0, 10205, 3725, 3725},
        {FNC_T0TOTIME, 3724.8f, 10205, 10205},  // rounded, and truncated after adding 0.3
        {FNC_D1970TODATE, 0, 700102, 700102},  // at least one day after 1970-01-01
    };
    for (const tagCASE& c : cases) {
        const tagSTACK_SLOT& number = CallNumber(c.id, c.x);
        EXPECT_EQ(number.nKind, VT_NUMBER) << c.id;
        // The tolerance has a relative part for values near 3.4e38 and an absolute part of 1e-6,
        // without which an expected 0 would demand exact equality.
        EXPECT_NEAR(number.fValue, c.number, std::fabs(c.number) * 1e-6f + 1e-6f) << c.id << " of " << c.x;
        EXPECT_NEAR(CallSeries(c.id, c.x), c.series, std::fabs(c.series) * 1e-6f + 1e-6f) << c.id << " over " << c.x;
    }
}

// RAND works on the truncated magnitude: -6.4 draws whole numbers from 1 to 6, and 0 still gives
// 1.
TEST_F(FncGroup1Test, RandomNumbersStayInTheirRange)
{
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(CallNumber(FNC_RAND, 0).fValue, 1.0f);
        const float r = CallNumber(FNC_RAND, -6.4f).fValue;
        EXPECT_TRUE(r >= 1 && r <= 6 && r == std::trunc(r)) << r;
    }
    EXPECT_EQ(CallSeries(FNC_RAND, 6), kNoValue) << "a series has no random form";
}

// Bars 2, 5 and 8 are true, so the count restarts there: bar 4 gives 2 and bar 5 gives 0. Bars
// before the first true one have no value.
TEST_F(FncGroup1Test, BarsSinceTheLastTrueBar)
{
    ASSERT_EQ(Run("X:BARSLAST(C>O);"), RUN_OK);
    const CDataArray& line = Line(0);
    ASSERT_EQ(line.GetFirstValid(), 2) << "bars i % 3 == 2 close above their open";
    for (int i = 2; i < 10; ++i)
        EXPECT_EQ(line[i], static_cast<float>((i - 2) % 3)) << i;
    runner.PushNumber(1);
    runner.CallInnerFunc(FNC_BARSLAST);
    EXPECT_EQ(runner.SlotFromTop(0).pSeries->GetFirstValid(), -1) << "a number has no bars";
}

// The argument counts events back from the latest one as seen from each bar, so its meaning shifts
// as events pass: SPLIT(1) is still 1 on bar 29 and becomes the factor of bar 10's event on bar
// 30.
TEST_F(FncGroup1Test, ExRightsEvents)
{
    // Newest first: 5 cash with 0.5 bonus shares at 20 on bar 30; ten for ten on bar 10.
    stk->SetSplits({{bars[30].time, 0, 0.5f, 20, 5}, {bars[10].time, 1, 0, 0, 0}});
    runner.SetStock(stk);
    ASSERT_EQ(Run("A:SPLIT(0); B:SPLIT(1); D:DIVIDEND(0); S:SPLITBARS(1); N:SPLITDATA(2); U:SPLITDATA(-4);"), RUN_OK);
    EXPECT_EQ(Line(0)[9], 1.0f) << "before any event";
    EXPECT_FLOAT_EQ(Line(0)[10], 0.5f) << "ten new shares per ten";
    const float close = bars[29].fClose;
    // The factor is the price after the event over the close before it: add the bonus shares at
    // their price, take off the cash, spread the sum over 1.5 shares. With a close of 130 that is
    // (130 + 10 - 5) / 1.5 = 90, and 90 / 130 is about 0.692.
    EXPECT_FLOAT_EQ(Line(0)[30], ((close + 0.5f * 20 - 5) / 1.5f) / close);
    EXPECT_EQ(Line(1)[29], 1.0f);
    EXPECT_FLOAT_EQ(Line(1)[30], 0.5f) << "the event before the latest";
    EXPECT_EQ(Line(2)[29], 0.0f);
    EXPECT_EQ(Line(2)[30], 5.0f);
    // Bar 30 is the first bar with two events behind it. On bar 35 the count runs from bar 10: 35
    // - 10 = 25.
    EXPECT_EQ(Line(3).GetFirstValid(), 30);
    EXPECT_EQ(Line(3)[35], 25.0f) << "bars since the second latest event";
    EXPECT_EQ(Line(4)[30], 5.0f) << "bonus shares per ten";
    EXPECT_EQ(Line(5)[99], 0.0f) << "no upcoming event";

    const float cached[2] = {130.0f, 80.0f};  // the closes before the events, newest first
    // assign makes two entries, then the bytes of the floats are copied over them. Entry 0 belongs
    // to the newest event, the same order as in SetSplits.
    stk->GetSplitPrevCloses().assign({0, 0});
    std::memcpy(stk->GetSplitPrevCloses().data(), cached, sizeof cached);
    runner.SetStock(stk);
    ASSERT_EQ(Run("A:SPLIT(0);"), RUN_OK);
    EXPECT_FLOAT_EQ(Line(0)[30], ((130.0f + 0.5f * 20 - 5) / 1.5f) / 130.0f) << "the cached close before the event";
    stk->GetSplitPrevCloses().clear();
}

TEST_F(FncGroup1Test, OrderBookLevels)
{
    // The bid prices are 1, 11, 21, 31 and 41 from the first level to the fifth, so the value read
    // tells which level it came from.
    std::vector<tagHISDATA_EXT> ext(bars.size());
    for (size_t i = 0; i < ext.size(); ++i)
        for (int k = 0; k < 5; ++k)
            ext[i].fBuyPrice[k] = static_cast<float>(10 * k + 1);
    runner.SetBars(8, bars.data(), static_cast<int>(bars.size()), ext.data());
    ASSERT_EQ(Run("A:BIDPRICE(5); B:BIDPRICE(0); K:ASKVOL(1);"), RUN_OK);
    EXPECT_EQ(Line(0)[0], 21.0f) << "level 5 reads level 3";
    EXPECT_EQ(Line(1)[0], 1.0f) << "level 0 reads level 1";
    EXPECT_EQ(Line(2).GetFirstValid(), 0);
    runner.SetHisData(his.get());
    ASSERT_EQ(Run("A:BIDPRICE(1);"), RUN_OK);
    EXPECT_EQ(Line(0).GetFirstValid(), -1) << "bars without order books";
}

// A table is found by stock label and kind, and the runner keeps it between runs: two LONDATA
// calls and a second run cost one load.
TEST_F(FncGroup1Test, DailyTablesOnDayBarsReloadWhenTheStoredRangeChanges)
{
    StoreTable(8, 68, 13, {{3, 7}, {5, 9}});
    ASSERT_EQ(Run("A:LONDATA(20); B:LONDATA(1);"), RUN_OK);
    EXPECT_EQ(Line(0).GetFirstValid(), 3);
    EXPECT_EQ((std::vector<float>{Line(0)[3], Line(0)[4], Line(0)[5]}), (std::vector<float>{7, 7, 9}))
        << "column 20 reads column 14, which carries its value over days without a record";
    EXPECT_EQ(Line(1)[4], 0.0f) << "column 1 does not carry";
    EXPECT_EQ(data.tableLoads, 1) << "the runner keeps the table";
    ASSERT_EQ(Run("A:LONDATA(14);"), RUN_OK);
    EXPECT_EQ(data.tableLoads, 1);
    StoreTable(8, 68, 13, {{3, 8}}, 2);
    ASSERT_EQ(Run("A:LONDATA(14);"), RUN_OK);
    EXPECT_EQ(data.tableLoads, 2);
    EXPECT_EQ(Line(0)[3], 8.0f);

    runner.SetStock(NewStock("TW", "2303", "聯電"));
    ASSERT_EQ(Run("A:LONDATA(14);"), RUN_OK);
    EXPECT_EQ(Line(0).GetFirstValid(), -1) << "another security does not see this one's table";

    runner.SetStock(stk);
    // The minute bar lies 33000 seconds (9 h 10 min) after the time of bar 3, which had a record
    // in both tables, so the missing value comes from the kind of bars and not from the date.
    const std::vector<tagHISDATA> minutes = {MakeBar(bars[3].time + 33000, 1, 1, 1, 1, 1)};
    runner.SetBars(3, minutes.data(), 1);
    ASSERT_EQ(Run("A:LONDATA(14);"), RUN_OK);
    EXPECT_EQ(Line(0).GetFirstValid(), -1) << "minute bars";
}

// The clock counts milliseconds and stands still between changes: two runs at one instant ask
// once, and a run 301 seconds later asks again.
TEST_F(FncGroup1Test, ChartRunsAskForADailyTableOncePerSpacing)
{
    SetWallClockSource([] { return static_cast<LONGLONG>(1709600000) * 1000; });
    StoreTable(9, 52, 0, {{3, 1}});
    runner.SetChartMode(1);
    ASSERT_EQ(Run("A:GALDATA(1); B:GALDATA(2);"), RUN_OK);
    ASSERT_EQ(Run("A:GALDATA(1);"), RUN_OK);
    ASSERT_EQ(data.dataRequests.size(), 1u);
    EXPECT_EQ(data.dataRequests[0].nKind, 53) << "the request type of the institutional table";
    SetWallClockSource([] { return static_cast<LONGLONG>(1709600000 + 301) * 1000; });
    ASSERT_EQ(Run("A:GALDATA(1);"), RUN_OK);
    EXPECT_EQ(data.dataRequests.size(), 2u);
    runner.SetChartMode(0);
    // 1000 seconds is well past the spacing, so the unchanged count is due to chart mode 0 and not
    // to the clock.
    SetWallClockSource([] { return static_cast<LONGLONG>(1709600000 + 1000) * 1000; });
    ASSERT_EQ(Run("A:GALDATA(1);"), RUN_OK);
    EXPECT_EQ(data.dataRequests.size(), 2u) << "only chart runs ask";
}

// A settlement day still belongs to its own contract month: bar 11, on January 17, gives that day,
// and bar 12 moves on to February 21. Dates read as (year - 1900) * 10000 + month * 100 + day, so
// 1240117 is 2024-01-17.
TEST_F(FncGroup1Test, SettlementDaysOfFuturesContracts)
{
    const auto midnight = [](int ymd) { return MakeTime(ymd, 0); };
    data.settlementDays = {midnight(20240117), midnight(20240221), midnight(20240320), midnight(20240417)};
    std::shared_ptr<CStk> future = NewStock("TF", "MTXH", "小台03");  // H: the March contract
    markets.Get("TF").category = tagSTK_CATEGORY{7, 1, 0};
    const auto dates = [&](const std::string& source) {
        EXPECT_EQ(Run(source), RUN_OK) << source;
        return std::vector<float>{Line(0)[0], Line(0)[11], Line(0)[12], Line(0)[45]};  // Jan 2, Jan 17, Jan 18, Mar 5
    };
    EXPECT_EQ(dates("X:OPTIONLASTDAY('');"), (std::vector<float>{1240117, 1240117, 1240221, 1240320}));
    runner.SetStock(future);
    EXPECT_EQ(dates("X:OPTIONLASTDAY('');"), (std::vector<float>{1240320, 1240320, 1240320, 1240320}))
        << "the March contract settles in March";
    EXPECT_EQ(Run("X:SGXMSCILASTDAY('');"), RUN_OK);
    EXPECT_EQ(Line(0).GetFirstValid(), -1) << "no SGX settlement for a TAIFEX contract";
    runner.SetStock(stk);
    // The runner's stock is no longer the future, so the March days come from the text: the market
    // label TF followed by the code MTXH.
    EXPECT_EQ(dates("X:OPTIONLASTDAY('TFMTXH');"), (std::vector<float>{1240320, 1240320, 1240320, 1240320}));
}

}  // namespace
