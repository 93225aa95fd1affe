/*
 * Checks how a security loads its stored bars, repairs them, sums day statistics and merges the
 * running quote, with a fake market standing in for storage. A test typically fills
 * market.storedBars, calls LoadHisData or MergeHisData on the fixture's one security, then reads
 * back the bars, the statistics or the recorded message boxes. The UI sink and the options are
 * reached through global accessors, so the fixture clears the one on entry and restores the other
 * on exit.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/SessionTime.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkOptions.h"
#include "FakeStkMarket.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"

namespace {

// Looks at the kind of each recorded call, so that other UI calls do not disturb the tests that
// expect an exact number of boxes.
int ShownMessageCount()
{
    int count = 0;
    for (const CRecordingUiSink::Call& call : GetRecordingUiSink().Calls())
        count += call.kind == CRecordingUiSink::Kind::MessageBox ? 1 : 0;
    return count;
}

class StoredBars : public ::testing::Test {
protected:
    StoredBars() : stk(std::make_shared<CStk>())
    {
        stk->SetName("台積電");
        GetRecordingUiSink().Clear();
    }
    // The issue-price test switches bIssuePriceBar on; without this reset it would stay on for the
    // tests that run after it.
    ~StoredBars() override { SetStkOptions(tagSTK_OPTIONS()); }

    // The date first is written yyyymmdd. Bars follow at steps of 86400 seconds, so weekends are
    // not left out, and every price is 10, which leaves time and volume to tell bars apart.
    void StoreDays(int first, int count, float volume = 1)
    {
        for (int i = 0; i < count; ++i)
            market.storedBars[PERIOD_DAY].push_back(MakeBar(MakeTime(first, 0) + i * 86400, 10, 10, 10, 10, volume, 0));
    }
    // High and low follow from open and last: SetQuote(11, 12, 50) gives high 12, low 11 and
    // amount 600.
    void SetQuote(float open, float last, float volume)
    {
        tagSTK_REPORT& r = stk->GetReport();
        r.fOpen = open;
        r.fHigh = std::max(open, last);
        r.fLow = std::min(open, last);
        r.fLast = last;
        r.fVolume = volume;
        r.fAmount = volume * last;
    }

    CFakeStkMarket market;
    std::shared_ptr<CStk> stk;
};

TEST_F(StoredBars, BarsWithoutADateAreRepairedAndReportedOnce)
{
    std::vector<tagHISDATA>& days = market.storedBars[PERIOD_DAY];
    days.push_back(MakeBar(MakeTime(20240304, 0), 1, 1, 1, 1, 1, 0));
    days.push_back(MakeBar(0, 1, 1, 1, 1, 1, 0));
    // 3600 is not zero but lies within the first day of 1970, so it too counts as no date. Both
    // bad bars take the time of the next good one, 7 March.
    days.push_back(MakeBar(3600, 1, 1, 1, 1, 1, 0));
    days.push_back(MakeBar(MakeTime(20240307, 0), 1, 1, 1, 1, 1, 0));
    std::unique_ptr<CStkHisData> bars = stk->LoadHisData(PERIOD_DAY, 0);
    ASSERT_NE(bars, nullptr);
    EXPECT_EQ((*bars)[1].time, MakeTime(20240307, 0));
    EXPECT_EQ((*bars)[2].time, MakeTime(20240307, 0));
    ASSERT_EQ(ShownMessageCount(), 1);
    EXPECT_NE(GetRecordingUiSink().Calls()[0].text.find("台積電"), std::string::npos);
    EXPECT_NE(GetRecordingUiSink().Calls()[0].text.find("數據存在無效時間"), std::string::npos);
}

TEST_F(StoredBars, DayStatisticsSumTheLastTwentyAndTwoHundred)
{
    StoreDays(20240101, 25, 2);
    ASSERT_NE(stk->LoadHisData(PERIOD_DAY, 0), nullptr);
    EXPECT_EQ(stk->GetBarStats().nDayCount, 25);
    // Of 25 bars with volume 2 the last 20 give 40. With fewer than 200 stored, the longer sum
    // takes what there is: 25 * 2 = 50.
    EXPECT_FLOAT_EQ(stk->GetBarStats().fDayVolume20, 40);
    EXPECT_FLOAT_EQ(stk->GetBarStats().fDayVolume200, 50);
    EXPECT_EQ(stk->GetBarStats().nLastDayTime, MakeTime(20240101, 0) + 24 * 86400);
    EXPECT_EQ(ShownMessageCount(), 0);
    // A load that finds nothing must also reset the statistics, or the totals of the earlier load
    // would pass for current ones.
    market.storedBars.clear();
    EXPECT_EQ(stk->LoadHisData(PERIOD_DAY, 0), nullptr);
    EXPECT_EQ(stk->GetBarStats().nDayCount, 0);
    EXPECT_FLOAT_EQ(stk->GetBarStats().fDayVolume200, 0);
    EXPECT_EQ(stk->GetBarStats().nLastDayTime, 0);
}

TEST_F(StoredBars, HistoryOffLoadsOnlyMinuteBarsExceptForCustomIndices)
{
    StoreDays(20240304, 2);
    market.storedBars[PERIOD_MIN1] = market.storedBars[PERIOD_DAY];
    market.historyOff = true;
    EXPECT_EQ(stk->LoadHisData(PERIOD_DAY, 0), nullptr);
    // The refusal comes before the market is asked: no load is counted and no kind is noted as
    // loaded.
    EXPECT_EQ(stk->GetLastLoadedKind(), -1);
    EXPECT_EQ(market.loads, 0);
    EXPECT_NE(stk->LoadHisData(PERIOD_MIN1, 0), nullptr);
    stk->AddFlags(STK_FLAG_CUSTOM_INDEX);
    EXPECT_NE(stk->LoadHisData(PERIOD_DAY, 0), nullptr);
}

TEST_F(StoredBars, IssuePriceBarComesBeforeTheFirstTradingDay)
{
    StoreDays(20240311, 2);  // from a Monday
    market.categories[7] = tagSTK_CATEGORY{STK_KIND_STOCK, 1000, 2};
    stk->SetCategoryKey(7);
    tagFINANCE_DATA finance{};
    finance.fValue[51 - 1] = 20;    // issue price
    finance.fValue[52 - 1] = 1000;  // shares issued, ten thousands
    stk->SetFinance(finance);
    EXPECT_EQ(stk->LoadHisData(PERIOD_DAY, 0)->GetCount(), 2);  // the option is off

    tagSTK_OPTIONS options;
    options.bIssuePriceBar = 1;
    SetStkOptions(options);
    std::unique_ptr<CStkHisData> bars = stk->LoadHisData(PERIOD_DAY, 0);
    ASSERT_EQ(bars->GetCount(), 3);
    const tagHISDATA& issue = (*bars)[0];
    EXPECT_EQ(issue.time, MakeTime(20240308, 0));  // the Sunday before goes back to Friday
    EXPECT_FLOAT_EQ(issue.fOpen, 20);
    EXPECT_FLOAT_EQ(issue.fClose, 20);
    // 1000 ten thousands are 10,000,000 shares. Divided by the category's 1000 they give the
    // volume 10000; times the price 20 they give the amount 2e8.
    EXPECT_FLOAT_EQ(issue.fVolume, 10000);
    EXPECT_FLOAT_EQ(issue.fAmount, 2e8f);
}

TEST_F(StoredBars, TheQuoteBecomesTodaysBar)
{
    StoreDays(20240304, 2);  // Monday, Tuesday
    CStkHisData bars;
    // Loads afresh for each case, because the merge changes bars in place and a day appended by
    // one case would spoil the next.
    auto load = [&] {
        bars.CopyFrom(stk->LoadHisData(PERIOD_DAY, 0).get());
        return bars.GetCount();
    };
    struct Case {
        int tradeDate;
        float last;
        int count;         // bars after the merge
        float lastVolume;  // of the last bar
    };
    // Volume 50 marks the quote's bar and 1 a stored one. Only this tells a replaced bar from an
    // untouched one, since both leave two bars.
    const Case cases[] = {
        {20240306, 0, 2, 1},    // nothing traded today
        {20240306, 12, 3, 50},  // a new day is appended
        {20240305, 12, 2, 50},  // the same day is replaced
        {20240304, 12, 2, 1},   // the stored bars reach beyond the trading date
    };
    for (const Case& c : cases) {
        ASSERT_EQ(load(), 2);
        market.tradeTime.tDayStart = MakeTime(c.tradeDate, 0);
        SetQuote(11, c.last, 50);
        stk->MergeHisData(bars);
        ASSERT_EQ(bars.GetCount(), c.count) << c.tradeDate << " " << c.last;
        EXPECT_FLOAT_EQ(bars.Last().fVolume, c.lastVolume) << c.tradeDate << " " << c.last;
    }
    EXPECT_EQ(bars.Last().time, MakeTime(20240305, 0));
}

TEST_F(StoredBars, TheMarketIndexKeepsItsMemberCounts)
{
    market.tradeTime.tDayStart = MakeTime(20240304, 0);
    market.indexStk = stk;
    stk->AddFlags(STK_FLAG_INDEX);
    SetQuote(100, 101, 5);
    // For the market index the first buy and sell slots hold member counts, which the merge
    // carries into the bar's wAdvance and wDecline.
    stk->GetReport().fBuyVolume[0] = 300;   // rising members
    stk->GetReport().fSellVolume[0] = 120;  // falling members
    // Starts empty, so the merge has to create the bar itself.
    CStkHisData bars(0, PERIOD_DAY);
    stk->MergeHisData(bars);
    ASSERT_EQ(bars.GetCount(), 1);
    EXPECT_EQ(bars[0].counts.index.wAdvance, 300);
    EXPECT_EQ(bars[0].counts.index.wDecline, 120);
    EXPECT_EQ(bars[0].time, MakeTime(20240304, 0));
}

TEST_F(StoredBars, FreeingReleasesOnlyTheCachesOfItsKind)
{
    StoreDays(20240304, 3);
    stk->SetDayHisData(stk->LoadHisData(PERIOD_DAY, 0));
    stk->SetMin5HisData(std::make_unique<CStkHisData>(1, PERIOD_MIN5));
    stk->FreePeriodData(PERIOD_MIN1);
    EXPECT_NE(stk->GetDayHisData(), nullptr);
    EXPECT_EQ(stk->GetBarStats().nDayCount, 3);
    // The day statistics go with the day bars, while the five-minute cache stays until its own
    // kind is freed.
    stk->FreePeriodData(PERIOD_DAY);
    EXPECT_EQ(stk->GetDayHisData(), nullptr);
    EXPECT_EQ(stk->GetBarStats().nDayCount, 0);
    EXPECT_EQ(stk->GetBarStats().nLastDayTime, 0);
    EXPECT_NE(stk->GetMin5HisData(), nullptr);
    stk->FreePeriodData(PERIOD_MIN5);
    EXPECT_EQ(stk->GetMin5HisData(), nullptr);
}

}  // namespace
