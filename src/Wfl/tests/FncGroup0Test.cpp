/*
 * Runs short formulas over a few hand-made bars and compares the resulting lines with values
 * worked out by hand. UseBars binds the bars, Run compiles and executes, and Line reads the
 * results; a first valid bar of -1 means the function has no value there. Two tests also call
 * CalcDataKernel directly for function numbers. The lunar table and the wall clock are shared by
 * the whole process, so the tests that set them put them back.
 */
#include "Wfl/FncGroup0.h"

#include <gtest/gtest.h>

#include "RunnerFixture.h"
#include "Wfl/LunarDayTable.h"
#include "Wfl/RunErrors.h"
#include "platform/base/Clock.h"

using namespace wfltest;

namespace {

class FncGroup0Test : public CRunnerTest {
protected:
    // Binds the bars as a history of the period.
    void UseBars(const std::vector<tagHISDATA>& custom, int period = 8)
    {
        // The order matters: the history is built from the stored bars, and the runner gets only a
        // raw pointer to it. Assigning his drops the previous history, so the runner has to be
        // given the new one before the next run.
        bars = custom;
        his = MakeHisData(bars, period);
        runner.SetHisData(his.get());
    }

    float Number(const std::string& source)
    {
        // EXPECT_ and not ASSERT_, since ASSERT_ cannot be used in a function that returns a
        // value. Without a result the -999 makes the caller's comparison fail instead of reading a
        // line that does not exist. Only bar 0 is read.
        EXPECT_EQ(Run("X:" + source + ";"), RUN_OK) << source;
        return runner.GetResultCount() > 0 ? Line(0)[0] : -999.0f;
    }

    int FirstValid(const std::string& source)
    {
        EXPECT_EQ(Run("X:" + source + ";"), RUN_OK) << source;
        // -999 stands apart from -1, which is a proper answer here: the function ran but has no
        // valid bar.
        return runner.GetResultCount() > 0 ? Line(0).GetFirstValid() : -999;
    }
};

TEST_F(FncGroup0Test, CalendarFieldsOfADayBar)
{
    UseBars({MakeBar(MakeTime(20240305, 0), 1, 1, 1, 1, 1), MakeBar(MakeTime(19710101, 0), 1, 1, 1, 1, 1)});
    // Dates are year - 1900, month and day in one number: 20240305 - 19000000 = 1240305, small
    // enough for a float to hold exactly.
    EXPECT_EQ(Number("DATE"), 1240305.0f);
    EXPECT_EQ(Number("TIME"), 0.0f);
    EXPECT_EQ(Number("MINUTE"), 0.0f);
    EXPECT_EQ(Number("YEAR"), 2024.0f);
    EXPECT_EQ(Number("MONTH"), 3.0f);
    EXPECT_EQ(Number("DAY"), 5.0f);
    EXPECT_EQ(Number("WEEKDAY"), 2.0f);
    ASSERT_EQ(Run("X:DAYS1970;"), RUN_OK);
    // 1971-01-01 is 365 days after 1970-01-01, so the count starts at 0.
    EXPECT_EQ(Line(0)[1], 365.0f);
    // Intraday bars keep their clock time.
    UseBars({MakeBar(MakeTime(20240305, 93015), 1, 1, 1, 1, 1)}, 3);
    EXPECT_EQ(Number("TIME"), 93015.0f);
    EXPECT_EQ(Number("MINUTE"), 30.0f);
    EXPECT_EQ(Number("HOUR"), 9.0f);
    // Seconds since midnight: 32400 + 1800 + 15 = 34215, while TIME packs the same moment as
    // 93015.
    EXPECT_EQ(Number("TIME0"), 9 * 3600.0f + 30 * 60 + 15);
}

TEST_F(FncGroup0Test, LunarFieldsNeedTheLunarTable)
{
    // Has to run before the table is installed below: without it the lunar fields are not valid on
    // any bar.
    EXPECT_EQ(FirstValid("LYEAR"), -1);
    // Two days from 2024-03-04: lunar 2024-1-24, the second the day of solar term 3.
    SetLunarDayTable(std::make_shared<CLunarDayTable>(
        MakeTime(20240304, 0), std::vector<tagLUNAR_DAY>{{2024, 1, 24, 0, 0}, {2024, 1, 25, 0, 3}}));
    UseBars({MakeBar(MakeTime(20240304, 0), 1, 1, 1, 1, 1), MakeBar(MakeTime(20240305, 0), 1, 1, 1, 1, 1)});
    ASSERT_EQ(Run("A:LYEAR; B:LMONTH; D:LDAY;"), RUN_OK);
    EXPECT_EQ(Line(0)[0], 2024.0f);
    EXPECT_EQ(Line(1)[0], 1.0f);
    EXPECT_EQ(Line(2)[1], 25.0f);
    // The solar-term number is served to the evaluator that asks the kernel for it.
    tagFNC_CALC calc;
    std::vector<float> out(2);
    calc.nBarCount = 2;
    calc.pBars = bars.data();
    calc.pOut = out.data();
    calc.nFuncId = 52996;
    // The return value is the first valid bar. Bar 0 counts as valid although it is not a
    // solar-term day; its number is simply 0.
    EXPECT_EQ(CalcDataKernel(calc, stk, &data), 0);
    // Taken out again before the last check, so the tests that follow start without a lunar table.
    SetLunarDayTable(nullptr);
    EXPECT_EQ(out, (std::vector<float>{0, 3}));
}

TEST_F(FncGroup0Test, CandlesAndTheTrueRange)
{
    // Open and close differ by about 0.00005 and count as equal; the 0.001 of the second set below
    // does not.
    UseBars({MakeBar(MakeTime(20240305, 0), 10.00005f, 11, 9, 10.0001f, 1)});
    EXPECT_EQ(Number("ISEQUAL"), 1.0f);
    // The true range needs the close of the bar before, so a single bar has none.
    EXPECT_EQ(FirstValid("TR"), -1);
    UseBars({MakeBar(MakeTime(20240305, 0), 10, 11, 9, 10.001f, 1), MakeBar(MakeTime(20240306, 0), 10, 12, 10.5f, 11, 1)});
    EXPECT_EQ(Number("ISEQUAL"), 0.0f);
    EXPECT_EQ(Number("ISUP"), 1.0f);
    ASSERT_EQ(Run("X:TR;"), RUN_OK);
    EXPECT_EQ(Line(0).GetFirstValid(), 1);
    // The gap decides: high 12 less the previous close 10.001 is 1.999, more than the bar's own
    // span of 12 - 10.5 = 1.5.
    EXPECT_FLOAT_EQ(Line(0)[1], 12 - 10.001f);
}

TEST_F(FncGroup0Test, BarPositions)
{
    UseBars({MakeBar(MakeTime(20240305, 0), 1, 1, 1, 1, 1)});
    // A single bar is first and last at once, and the 2 of the last bar wins over the 1 of the
    // first.
    EXPECT_EQ(Number("BARSTATUS"), 2.0f);
    UseBars(MakeDayBars(3));
    ASSERT_EQ(Run("A:BARSTATUS; B:BARPOS; D:ISLASTBAR;"), RUN_OK);
    EXPECT_EQ(std::vector<float>(Line(0).GetData(), Line(0).GetData() + 3), (std::vector<float>{1, 0, 2}));
    EXPECT_EQ(std::vector<float>(Line(1).GetData(), Line(1).GetData() + 3), (std::vector<float>{1, 2, 3}));
    EXPECT_EQ(std::vector<float>(Line(2).GetData(), Line(2).GetData() + 3), (std::vector<float>{0, 0, 1}));
}

TEST_F(FncGroup0Test, FieldsThatDependOnTheSecurity)
{
    std::vector<tagHISDATA> custom = MakeDayBars(30);
    // Trade counts are set from bar 20 on only, which is where QT becomes valid.
    for (int i = 20; i < 30; ++i)
        custom[static_cast<size_t>(i)].counts.nTrades = 100 + i;
    for (tagHISDATA& bar : custom)
        bar.fAmount = 5000;
    UseBars(custom);
    EXPECT_EQ(FirstValid("OPENINT"), -1);
    EXPECT_EQ(FirstValid("QT"), 20);
    EXPECT_EQ(Number("AMOUNT"), 5000.0f);

    const std::shared_ptr<CStk> future = NewStock("TF", "TXF", "台指");
    future->AddFlags(STK_FLAG_FUTURES);
    // For a future the amount field of a bar is read as open interest: the same 5000 moves from
    // AMOUNT, now 0, to OPENINT.
    markets.Get("TF").category.nKind = STK_KIND_FUTURE;
    runner.SetStock(future);
    ASSERT_EQ(Run("A:AMOUNT; B:OPENINT;"), RUN_OK);
    EXPECT_EQ(Line(0)[5], 0.0f);
    EXPECT_EQ(Line(1)[5], 5000.0f);
}

TEST_F(FncGroup0Test, Constants)
{
    // Two decimals make the smallest price step 0.01, and the 1000 is returned as the volume unit.
    markets.Get("TW").category = {STK_KIND_STOCK, 1000, 2};
    EXPECT_FLOAT_EQ(Number("MINDIFF"), 0.01f);
    EXPECT_EQ(Number("VOLUNIT"), 1000.0f);
    EXPECT_EQ(Number("STKTYPE"), static_cast<float>(STK_KIND_STOCK));
    // Nine decimals are set on both the security and its market, yet the step is that of six,
    // 0.000001.
    stk->SetOwnDecimals(9);
    markets.Get("TW").category.nDecimals = 9;
    EXPECT_FLOAT_EQ(Number("MINDIFF"), 0.000001f);
    EXPECT_EQ(Number("ZQDMSUM"), 8.0f);
    EXPECT_EQ(Number("DATATYPE"), 6.0f);
    EXPECT_EQ(Number("ISRUNINCHART"), 0.0f);
    runner.SetChartMode(1);
    EXPECT_EQ(Number("ISRUNINCHART"), 1.0f);
    runner.SetChartMode(0);
    const std::shared_ptr<CStk> etf = NewStock("TW", "0050", "元大台灣50");
    runner.SetStock(etf);
    // The code 0050 is read as a number, so its leading zeros are lost.
    EXPECT_EQ(Number("ZQDMNUM"), 50.0f);
    etf->AddFlags(STK_FLAG_INDEX);
    EXPECT_EQ(Number("ZQDMSUM"), 3.0f);
    EXPECT_EQ(Number("FMTPRICED"), 1.0f);
    EXPECT_EQ(Number("ISSPLIT"), 0.0f);
}

TEST_F(FncGroup0Test, TheClockOfTheRun)
{
    // The clock source delivers milliseconds, hence the factor 1000 on a time in seconds.
    SetWallClockSource([] { return static_cast<LONGLONG>(MakeTime(20240305, 134501)) * 1000; });
    EXPECT_EQ(Number("CURRENTDATE"), 1240305.0f);
    EXPECT_EQ(Number("CURRENTTIME"), 134501.0f);
    SetWallClockSource(nullptr);
}

TEST_F(FncGroup0Test, BreadthOfTheMarketIndex)
{
    const std::shared_ptr<CStk> index = NewStock("TW", "#001", "加權指數");
    index->AddFlags(STK_FLAG_INDEX);
    // The market keeps a weak reference only, so the local pointer has to live to the end of the
    // test.
    markets.Get("TW").indexStk = index;
    // The index is known by now but has no stored history, so there is nothing to take the counts
    // from.
    EXPECT_EQ(FirstValid("ADVANCE"), -1);
    EXPECT_EQ(FirstValid("PINGPAN"), -1);

    // Index bars start at bar 10 and skip bar 15.
    std::vector<tagHISDATA> indexBars;
    for (int i = 10; i < 100; ++i) {
        if (i == 15)
            continue;
        // A copy of the stock's bar keeps its time, and the time is what pairs index bars with
        // stock bars. The advance count equals the bar number, so a shifted pairing shows at once.
        tagHISDATA bar = bars[static_cast<size_t>(i)];
        bar.counts.index.wAdvance = static_cast<WORD>(i);
        bar.counts.index.wDecline = static_cast<WORD>(200 - i);
        bar.fClose = 9000.0f + static_cast<float>(i);
        indexBars.push_back(bar);
    }
    // Stored under period 8, the period of the stock's own bars; under another number the provider
    // would return null.
    data.histories[{index->GetStkLabel(), 8}] = indexBars;
    ASSERT_EQ(Run("A:INDEXADV; B:INDEXC;"), RUN_OK);
    EXPECT_EQ(Line(0).GetFirstValid(), 10);
    EXPECT_EQ(Line(0)[12], 12.0f);
    EXPECT_EQ(Line(1).GetFirstValid(), 10);
    EXPECT_EQ(Line(1)[12], 9012.0f);
    // In a gap the close is carried forward: bar 15 shows 9000 + 14. The count asked from the
    // kernel below is not carried and gives 0 there.
    EXPECT_EQ(Line(1)[15], 9014.0f);  // the index bar before the gap

    tagFNC_CALC calc;
    std::vector<float> out(100, -1.0f);
    calc.nBarCount = 100;
    calc.pBars = bars.data();
    calc.nPeriod = 8;
    calc.pOut = out.data();
    calc.nFuncId = 207;
    // Returns 10, the first stock bar that has an index bar.
    EXPECT_EQ(CalcDataKernel(calc, stk, &data), 10);
    EXPECT_EQ(out[15], 0.0f);  // a bar the index lacks
    EXPECT_EQ(out[16], 16.0f);

    // On the index itself: its own counts, and the quote's unchanged count on the last bar.
    index->GetReport().fBuyVolume[2] = 77.0f;
    UseBars(indexBars);
    runner.SetStock(index);
    ASSERT_EQ(Run("A:ADVANCE; B:PINGPAN;"), RUN_OK);
    // Bar 0 is now the index's own first bar, built from bar 10, so its advance count is 10.
    EXPECT_EQ(Line(0)[0], 10.0f);
    // The unchanged count comes from the live quote and not from the bars, so only the last of the
    // 89 bars has one.
    EXPECT_EQ(Line(1).GetFirstValid(), static_cast<int>(indexBars.size()) - 1);
    EXPECT_EQ(Line(1)[static_cast<int>(indexBars.size()) - 1], 77.0f);
}

TEST_F(FncGroup0Test, TickDirection)
{
    // Day bars carry no trade side, so the function has no value on them.
    EXPECT_EQ(FirstValid("BUYVOL"), -1);
    auto ticks = std::make_unique<CStkHisData>();
    std::vector<tagHISDATA> two = MakeDayBars(2);
    ticks->SetSize(2, true);
    ticks->Append(two.data(), 2);
    ticks->SetKind(2);
    // Only the second tick is marked as a buy. The first keeps its default side and counts as a
    // sell, so its volume goes to SELLVOL and BUYVOL is 0 there.
    ticks->GetExtData()[1].nSide = 1;
    // The runner is lent a raw pointer, so ticks has to outlive the run below.
    runner.SetHisData(ticks.get());
    ASSERT_EQ(Run("A:BUYVOL; B:SELLVOL; D:ISBUYORDER;"), RUN_OK);
    EXPECT_EQ(Line(0)[0], 0.0f);
    EXPECT_EQ(Line(0)[1], two[1].fVolume);
    EXPECT_EQ(Line(1)[0], two[0].fVolume);
    EXPECT_EQ(Line(2)[1], 1.0f);
}

// A futures contract with a night part (15:00-05:00, on the evening before) and a regular part
// (08:45-13:45); the session's trading date is 2024-03-05, its night opened on 2024-03-04.
class NightSessionTest : public FncGroup0Test {
protected:
    NightSessionTest()
    {
        future = NewSessionStock("TF", "TXF", {"15:00-5:00", "8:45-13:45"}, 20240304, 20240305);
        runner.SetStock(future);
    }

    std::shared_ptr<CStk> future;
};

TEST_F(NightSessionTest, TradeDateOfNightBars)
{
    // Friday's regular part, Friday night (into Saturday), then the current night and day.
    UseBars({MakeBar(MakeTime(20240301, 94000), 1, 1, 1, 1, 1), MakeBar(MakeTime(20240301, 160000), 1, 1, 1, 1, 1),
             MakeBar(MakeTime(20240302, 10000), 1, 1, 1, 1, 1), MakeBar(MakeTime(20240304, 90000), 1, 1, 1, 1, 1),
             MakeBar(MakeTime(20240304, 150500), 1, 1, 1, 1, 1), MakeBar(MakeTime(20240305, 90000), 1, 1, 1, 1, 1),
             MakeBar(MakeTime(20240305, 151000), 1, 1, 1, 1, 1)},
            4);
    ASSERT_EQ(Run("D:TRADEDATE; S:TRADEDATESECONDS;"), RUN_OK);
    const std::vector<float> dates(Line(0).GetData(), Line(0).GetData() + 7);
    // Night bars take the date of the day part after them; the last, a night bar on the
    // session's trading date, that date.
    EXPECT_EQ(dates, (std::vector<float>{1240301, 1240304, 1240304, 1240304, 1240305, 1240305, 1240305}));
    // Seconds are counted from midnight of the trading day's early hours, so an evening bar is
    // negative: 57600 - 86400 = -28800 for 16:00. After midnight, 01:00 gives 3600.
    EXPECT_EQ(Line(1)[1], 16 * 3600.0f - 86400);
    EXPECT_EQ(Line(1)[2], 1 * 3600.0f);
    EXPECT_EQ(Line(1)[3], 9 * 3600.0f);
}

TEST_F(NightSessionTest, TheLastNightBarOfTheOpeningNightTakesTheTradingDate)
{
    // No day bar follows the 15:30 bar, so its date cannot come from a later bar; the session's
    // trading date, 2024-03-05, supplies it.
    UseBars({MakeBar(MakeTime(20240304, 90000), 1, 1, 1, 1, 1), MakeBar(MakeTime(20240304, 153000), 1, 1, 1, 1, 1)}, 4);
    ASSERT_EQ(Run("D:TRADEDATE;"), RUN_OK);
    EXPECT_EQ(Line(0)[1], 1240305.0f);
    // A Friday night's last bar belongs to Monday.
    UseBars({MakeBar(MakeTime(20240308, 153000), 1, 1, 1, 1, 1)}, 4);
    ASSERT_EQ(Run("D:TRADEDATE;"), RUN_OK);
    // 2024-03-08 is a Friday. The next calendar day would be a Saturday, so the date moves on to
    // Monday, 2024-03-11.
    EXPECT_EQ(Line(0)[0], 1240311.0f);
}

TEST_F(NightSessionTest, RegularFirstBarOfEachDay)
{
    UseBars({MakeBar(MakeTime(20240304, 91000), 1, 1, 1, 1, 1), MakeBar(MakeTime(20240304, 160000), 1, 1, 1, 1, 1),
             MakeBar(MakeTime(20240305, 40000), 1, 1, 1, 1, 1), MakeBar(MakeTime(20240305, 85000), 1, 1, 1, 1, 1),
             MakeBar(MakeTime(20240305, 90000), 1, 1, 1, 1, 1)},
            4);
    ASSERT_EQ(Run("X:ISREGULARFBAR;"), RUN_OK);
    // Only 08:50 on 2024-03-05 is marked: 16:00 and 04:00 belong to the night part, and 09:00 is
    // the second regular bar. The bar that opens the history reads 0, though it lies in the
    // regular part.
    EXPECT_EQ(std::vector<float>(Line(0).GetData(), Line(0).GetData() + 5), (std::vector<float>{0, 0, 0, 1, 0}));
    UseBars(MakeDayBars(5));
    EXPECT_EQ(FirstValid("ISREGULARFBAR"), -1);
}

TEST_F(FncGroup0Test, TradeDateWithoutSessionsOfItsOwn)
{
    UseBars({MakeBar(MakeTime(20240304, 230000), 1, 1, 1, 1, 1), MakeBar(MakeTime(20240305, 10000), 1, 1, 1, 1, 1),
             MakeBar(MakeTime(20240305, 100000), 1, 1, 1, 1, 1)},
            3);
    ASSERT_EQ(Run("D:TRADEDATE;"), RUN_OK);
    // With the default session the trade date is simply the calendar date of the bar.
    EXPECT_EQ(Line(0)[0], 1240304.0f);
    data.minuteSession.bStartsInEvening = true;
    ASSERT_EQ(Run("D:TRADEDATE;"), RUN_OK);
    EXPECT_EQ(Line(0)[1], 1240304.0f);  // 01:00 belongs to the evening before
    EXPECT_EQ(Line(0)[2], 1240305.0f);
    // A session that closes its day at 13:45 and trades on over midnight: the evening and the
    // early morning belong to the day after.
    data.minuteSession = {true, 13 * 3600 + 45 * 60, false};
    ASSERT_EQ(Run("D:TRADEDATE;"), RUN_OK);
    EXPECT_EQ(Line(0)[0], 1240305.0f);
    EXPECT_EQ(Line(0)[1], 1240305.0f);
    UseBars({MakeBar(MakeTime(20240305, 230000), 1, 1, 1, 1, 1)}, 3);
    ASSERT_EQ(Run("D:TRADEDATE;"), RUN_OK);
    // The evening bar stands alone, so the next date is worked out from the bar's own time and
    // needs no later bar.
    EXPECT_EQ(Line(0)[0], 1240306.0f);
}

}  // namespace
