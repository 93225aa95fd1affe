#include "BaseObject/Stk.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/SessionTime.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkOptions.h"
#include "BaseObject/TradeHours.h"
#include "FakeStkMarket.h"

namespace {

class StkQuoteTest : public ::testing::Test {
protected:
    StkQuoteTest()
    {
        market.tradeTime.nTotalMinutes = 270;
        stk = std::make_shared<CStk>();
    }

    // A stock that traded: previous close 100, five levels of bids and asks.
    void FillStockQuote()
    {
        tagSTK_REPORT& r = stk->GetReport();
        r.fMinutes = 135;
        r.fPrevClose = 100;
        r.fOpen = 101;
        r.fHigh = 105;
        r.fLow = 99;
        r.fLast = 103;
        r.fVolume = 2000;
        r.fAmount = 2000 * 103 * 1000.0f;
        r.fAvgVolume5 = 1000;
        for (int level = 0; level < 3; ++level) {
            r.fBuyVolume[level] = 10;
            r.fSellVolume[level] = 5;
        }
        r.fBuyVolume45[0] = r.fBuyVolume45[1] = 20;
        r.fSellVolume45[0] = r.fSellVolume45[1] = 1;
        r.fBuyPrice[0] = 102.5f;
        r.fSellPrice[0] = 103;
    }

    void SetFloatingShares(float shares, float forecastEps)
    {
        tagFINANCE_DATA finance{};
        finance.fValue[kFinanceFloatShares - 1] = shares;
        finance.fValue[kFinanceForecastEps - 1] = forecastEps;
        stk->SetFinance(finance);
    }

    CFakeStkMarket market;
    std::shared_ptr<CStk> stk;
};

TEST_F(StkQuoteTest, DerivedWordsOfAStock)
{
    FillStockQuote();
    SetFloatingShares(10000, 5);
    stk->CalcDynaDataEx();
    const tagSTK_REPORT& r = stk->GetReport();
    EXPECT_FLOAT_EQ(r.fChange, 3);
    EXPECT_FLOAT_EQ(r.fAmplitude, 6);
    EXPECT_FLOAT_EQ(r.fChangeRate, 3);
    EXPECT_FLOAT_EQ(r.fAvgPrice, 103);
    EXPECT_FLOAT_EQ(r.fVolumeRatio, 4);      // 2000 / (1000 / 270 * 135)
    EXPECT_FLOAT_EQ(r.fTurnover, 20);         // 2000 / 10000 * 100
    EXPECT_FLOAT_EQ(r.fFloatValue, 1030000);
    EXPECT_FLOAT_EQ(r.fTotalValue, 1030000);
    EXPECT_FLOAT_EQ(r.fPE, 20.6f);
    EXPECT_FLOAT_EQ(r.fBestBid, 102.5f);
    EXPECT_FLOAT_EQ(r.fBestAsk, 103);
    EXPECT_FLOAT_EQ(r.fBidVolumeSum, 70);     // five levels: the market shows five
    EXPECT_FLOAT_EQ(r.fAskVolumeSum, 17);
    EXPECT_FLOAT_EQ(r.fBidAskDiff, 53);
    EXPECT_FLOAT_EQ(r.fBidAskRatio, 53.0f / 87 * 100);
}

struct DerivationCase {
    const char* name;
    int flags;
    int depth;
    float prevClose;
    float change;
    float changeRate;
    float volumeRatio;
    float turnover;
    float bidSum;
    float avgPrice;
};

TEST_F(StkQuoteTest, DerivationTable)
{
    const DerivationCase cases[] = {
        // Word 3 zero: the change is the last price, the percentages 0.
        {"zero prev close", 0, 5, 0, 103, 0, 4, 20, 70, 103},
        {"three levels", 0, 3, 100, 3, 3, 4, 20, 30, 103},
        // A spread: the change only (no ratio, no turnover), yet its bid and ask words.
        {"spread", STK_FLAG_FUTURES | STK_FLAG_SPREAD, 5, 100, 3, 0, 0, 0, 70, 7},
        // A future: its average price stays the link's; turnover is the change of open interest.
        {"futures", STK_FLAG_FUTURES, 5, 100, 3, 3, 4, 0, 70, 7},
        // An index: no order-book words, but its turnover.
        {"index", STK_FLAG_INDEX, 5, 100, 3, 3, 4, 20, 0, 103},
    };
    for (const DerivationCase& c : cases) {
        stk = std::make_shared<CStk>();
        FillStockQuote();
        market.depth = c.depth;
        stk->SetFlags(c.flags);
        stk->GetReport().fPrevClose = c.prevClose;
        stk->GetReport().fAvgPrice = 7;
        SetFloatingShares(c.flags & STK_FLAG_FUTURES ? 0 : 10000, 0);
        stk->CalcDynaDataEx();
        const tagSTK_REPORT& r = stk->GetReport();
        EXPECT_FLOAT_EQ(r.fChange, c.change) << c.name;
        EXPECT_FLOAT_EQ(r.fChangeRate, c.changeRate) << c.name;
        EXPECT_FLOAT_EQ(r.fVolumeRatio, c.volumeRatio) << c.name;
        EXPECT_FLOAT_EQ(r.fBidVolumeSum, c.bidSum) << c.name;
        EXPECT_FLOAT_EQ(r.fAvgPrice, c.avgPrice) << c.name;
        if (!(c.flags & STK_FLAG_FUTURES)) {
            EXPECT_FLOAT_EQ(r.fTurnover, c.turnover) << c.name;
        }
    }
}

TEST_F(StkQuoteTest, FuturesTurnoverIsTheChangeOfOpenInterest)
{
    FillStockQuote();
    stk->SetFlags(STK_FLAG_FUTURES);
    stk->GetReport().fAmount = 85000;
    stk->GetReport().fTotalValue = 84000;
    stk->CalcDynaDataEx();
    EXPECT_FLOAT_EQ(stk->GetReport().fTurnover, 1000);
    EXPECT_FLOAT_EQ(stk->GetReport().fTotalValue, 84000);  // yesterday's open interest stays
}

TEST_F(StkQuoteTest, AveragePriceOutsideTheDaysRangeIsZero)
{
    FillStockQuote();
    stk->GetReport().fAmount = 2000 * 110 * 1000.0f;
    stk->CalcDynaDataEx();
    EXPECT_EQ(stk->GetReport().fAvgPrice, 0);
    // Without volume the average is the last price.
    stk->GetReport().fVolume = 0;
    stk->CalcDynaDataEx();
    EXPECT_EQ(stk->GetReport().fAvgPrice, 103);
}

TEST_F(StkQuoteTest, NothingIsDerivedWithoutATrade)
{
    FillStockQuote();
    stk->GetReport().fLast = 0;
    stk->CalcDynaDataEx();
    EXPECT_EQ(stk->GetReport().fChange, 0);
    EXPECT_EQ(stk->GetReport().fBidVolumeSum, 0);
}

TEST_F(StkQuoteTest, ResetKeepsTheFiveDayVolumeAndChoosesThePreviousClose)
{
    FillStockQuote();
    stk->GetReport().fLast = 105;
    stk->SetLastMove(1);
    stk->ResetQuote(true, false);
    EXPECT_EQ(stk->GetReport().fPrevClose, 105);
    EXPECT_EQ(stk->GetReport().fAvgVolume5, 1000);
    EXPECT_EQ(stk->GetReport().fVolume, 0);
    EXPECT_EQ(stk->GetLastMove(), 0);

    stk->ResetQuote(true, false);  // nothing traded: the previous close stays
    EXPECT_EQ(stk->GetReport().fPrevClose, 105);
    stk->GetReport().fLast = 90;
    stk->ResetQuote(false, false);
    EXPECT_EQ(stk->GetReport().fPrevClose, 105);

    stk->GetReport2().fLast = 5;
    stk->ResetQuote(false, true);
    EXPECT_EQ(stk->GetReport2().fLast, 0);
}

TEST_F(StkQuoteTest, AnIndexOfItsMarketResetsTheSharedOrderBook)
{
    stk->AddFlags(STK_FLAG_INDEX);
    stk->ResetQuote(false, false);
    EXPECT_EQ(market.marketEntrustResets, 0);
    market.indexStk = stk;
    stk->ResetQuote(false, false);
    EXPECT_EQ(market.marketEntrustResets, 1);
    market.indexStk.reset();
}

TEST_F(StkQuoteTest, CurrentPriceFallsBackToThePreviousCloseAndThenTen)
{
    EXPECT_EQ(stk->GetCurPrice(), 10);
    stk->GetReport().fPrevClose = 50;
    EXPECT_EQ(stk->GetCurPrice(), 50);
    stk->GetReport().fLast = 51;
    EXPECT_EQ(stk->GetCurPrice(), 51);
}

TEST_F(StkQuoteTest, CapitalFromFinanceOrRecentVolumes)
{
    EXPECT_EQ(stk->GetCapital(false), 5000);  // no finance, no bars
    std::vector<tagHISDATA>& days = market.storedBars[PERIOD_DAY];
    for (int i = 0; i < 5; ++i) days.push_back(MakeBar(MakeTime(20240304 + i, 0), 1, 1, 1, 1, static_cast<float>(i + 1), 0));
    tagSTK_OPTIONS options;
    options.nRecentDays = 3;
    SetStkOptions(options);
    EXPECT_EQ(stk->GetCapital(false), 3 + 4 + 5);
    EXPECT_NE(stk->GetDayHisData(), nullptr);  // the loaded bars stay in the day cache
    options.nRecentDays = 0;                    // below 1: 100 days, at most all bars
    SetStkOptions(options);
    EXPECT_EQ(stk->GetCapital(false), 15);
    SetStkOptions(tagSTK_OPTIONS());
    EXPECT_EQ(stk->GetCapital(true), 0);
    SetFloatingShares(25000, 0);
    EXPECT_EQ(stk->GetCapital(false), 25000);
}

class FiveDayStatsTest : public StkQuoteTest {
protected:
    // Day bars 4..8 March 2024 with volumes 100..500; closes 10..14.
    void StoreDays(int count)
    {
        std::vector<tagHISDATA>& days = market.storedBars[PERIOD_DAY];
        for (int i = 0; i < count; ++i) {
            const float close = 10.0f + i;
            days.push_back(MakeBar(MakeTime(20240304 + i, 0), close - 0.5f, close + 1, close - 1, close, 100.0f * (i + 1),
                                   1000.0f * (i + 1)));
        }
    }
};

TEST_F(FiveDayStatsTest, WithoutBarsNothingIsSeeded)
{
    EXPECT_EQ(stk->GetFiveDayStats(false), 0);
}

TEST_F(FiveDayStatsTest, BarsOfEarlierDaysRebuildTheQuote)
{
    StoreDays(5);
    market.tradeDate = MakeTime(20240311, 0);
    EXPECT_EQ(stk->GetFiveDayStats(false), 1);
    const tagSTK_REPORT& r = stk->GetReport();
    EXPECT_FLOAT_EQ(r.fAvgVolume5, 300);  // the last five bars
    EXPECT_FLOAT_EQ(r.fMinutes, 270);
    // No index security in the market: the quote is the last bar.
    EXPECT_FLOAT_EQ(r.fPrevClose, 13);
    EXPECT_FLOAT_EQ(r.fLast, 14);
    EXPECT_FLOAT_EQ(r.fVolume, 500);
    EXPECT_FLOAT_EQ(r.fChange, 1);
    EXPECT_FLOAT_EQ(r.fVolumeRatio, 500.0f / 300);
}

TEST_F(FiveDayStatsTest, TodaysBarIsLeftOutOfTheAverage)
{
    StoreDays(5);
    market.tradeDate = MakeTime(20240308, 0);
    market.indexStk = std::make_shared<CStk>();
    EXPECT_EQ(stk->GetFiveDayStats(true), 1);
    EXPECT_FLOAT_EQ(stk->GetReport().fAvgVolume5, 250);  // 100..400
    EXPECT_EQ(stk->GetReport().fLast, 0);                // statistics only
}

TEST_F(FiveDayStatsTest, WithAnIndexSecurityEarlierBarsGiveOnlyThePreviousClose)
{
    StoreDays(5);
    market.tradeDate = MakeTime(20240311, 0);
    market.indexStk = std::make_shared<CStk>();
    EXPECT_EQ(stk->GetFiveDayStats(false), 1);
    EXPECT_FLOAT_EQ(stk->GetReport().fPrevClose, 14);
    EXPECT_EQ(stk->GetReport().fLast, 0);
}

TEST_F(FiveDayStatsTest, NoVolumeSecuritiesHaveNoAverage)
{
    StoreDays(5);
    stk->AddFlags(STK_FLAG_NO_VOLUME);
    EXPECT_EQ(stk->GetFiveDayStats(true), 1);
    EXPECT_EQ(stk->GetReport().fAvgVolume5, 0);
    EXPECT_EQ(stk->GetReport().fVolumeRatio, 0);
}

TEST_F(FiveDayStatsTest, FuturesTakeYesterdaysOpenInterest)
{
    StoreDays(3);
    stk->AddFlags(STK_FLAG_FUTURES);
    market.tradeDate = MakeTime(20240306, 0);
    stk->GetReport().fAmount = 3500;
    EXPECT_EQ(stk->GetFiveDayStats(true), 1);
    EXPECT_FLOAT_EQ(stk->GetReport().fTotalValue, 2000);  // the bar before today's
    EXPECT_FLOAT_EQ(stk->GetReport().fTurnover, 1500);
}

TEST_F(StkQuoteTest, LoadRepairsBarsWithoutADateAndKeepsStatistics)
{
    std::vector<tagHISDATA>& days = market.storedBars[PERIOD_DAY];
    days.push_back(MakeBar(MakeTime(20240304, 0), 1, 1, 1, 1, 10, 0));
    days.push_back(MakeBar(0, 1, 1, 1, 1, -5, 0));
    days.push_back(MakeBar(MakeTime(20240306, 0), 1, 1, 1, 1, 30, 0));
    std::unique_ptr<CStkHisData> bars = stk->LoadHisData(PERIOD_DAY, 0);
    ASSERT_NE(bars, nullptr);
    EXPECT_EQ((*bars)[1].time, MakeTime(20240306, 0));
    EXPECT_EQ((*bars)[1].fVolume, 0);
    EXPECT_EQ(bars->GetKind(), PERIOD_DAY);
    EXPECT_EQ(stk->GetLastLoadedKind(), PERIOD_DAY);
    EXPECT_EQ(stk->GetBarStats().nDayCount, 3);
    EXPECT_FLOAT_EQ(stk->GetBarStats().fDayVolume20, 40);

    EXPECT_EQ(stk->LoadHisData(PERIOD_MIN5, 0), nullptr);
    EXPECT_EQ(stk->GetLastLoadedKind(), -1);
}

TEST_F(StkQuoteTest, RecentMinutesHoldAtMostThirtyOne)
{
    // One segment 09:00-13:30 on the day of the test.
    market.tradeTime.nSegments = 1;
    market.tradeTime.wHhmm[0][0] = 900;
    market.tradeTime.wHhmm[0][1] = 1330;
    const time32_t day = MakeTime(20240304, 0);
    CalcTradeTimes(market.tradeTime, day, FALSE, 0);
    const time32_t open = MakeTime(20240304, 90000);
    market.ticks = {{open - 3600, 1}, {open + 60, 2}, {open + 120, 3}};
    stk->AddMinutePrice(open + 180, 4);
    ASSERT_NE(stk->GetMinutePrices(), nullptr);
    // The seed took the day's trades of the last half hour before the latest one.
    EXPECT_EQ(stk->GetMinutePrices()->size(), 3u);
    for (int i = 0; i < 40; ++i) stk->AddMinutePrice(open + 300 + 60 * i, static_cast<float>(i));
    EXPECT_EQ(stk->GetMinutePrices()->size(), 31u);
    EXPECT_EQ(stk->GetMinutePrices()->rbegin()->second, 39);
    stk->ResetQuote(false, false);
    EXPECT_TRUE(stk->GetMinutePrices()->empty());
}

}  // namespace
