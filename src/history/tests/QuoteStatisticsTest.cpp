// Rise speed from the recent minute prices, and the minute refresh of the securities that had
// no trade for a minute: which markets and securities it takes and what it writes.
#include "history/QuoteStatistics.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "BaseObject/TradeHours.h"
#include "TickDayTestSupport.h"
#include "history/HisBarOptions.h"

namespace {

// The market's hours 09:00-13:30; the clock at 10:00 (trading minute 60).
class QuoteStatisticsTest : public TickDayTest {
protected:
    QuoteStatisticsTest() : TickDayTest(false) { SetNow(100000); }

    // The map goes from trading minute to price and replaces the one the security had.
    static void SetPrices(CStk& stk, std::map<int, float> prices)
    {
        stk.SetMinutePrices(std::make_shared<std::map<int, float>>(std::move(prices)));
    }
};

TEST_F(QuoteStatisticsTest, RiseSpeedAgainstThePriceOfThePeriodBefore)
{
    m_stk->GetReport().fOpen = 100;
    // The reference is the last price at or before the latest minute less 5. For minutes 2, 4 and
    // 9 the start is 4, with price 102, and the speed is 3 / 102 in percent. When the start is
    // minute 0 the day's open serves, so 110 against 100 gives 10 and the 90 of minute 1 is
    // ignored.
    const struct {
        const char* name;
        std::map<int, float> prices;
        // 0 takes the last minute in the map. 09:49:30 belongs to minute 50, so the start is 45;
        // its price comes from minute 40, but 45 is the minute kept.
        time32_t at;
        float speed;
        float reference;  // kept in the security (-1: left as it was)
        int referenceMinute;
    } cases[] = {
        {"the latest minute 3 is too early", {{2, 100}, {3, 101}}, 0, 0, -1, 0},
        {"minute 5 compares with the open", {{1, 90}, {5, 110}}, 0, 10, 100, 0},
        {"the last price at or before the start", {{2, 100}, {4, 102}, {9, 105}}, 0, 3 / 102.0f * 100, 102, 4},
        {"a time gives the latest minute", {{40, 100}, {50, 104}}, At(94930), 4, 100, 45},
        {"every price after the start", {{7, 100}, {9, 105}}, At(91030), 0, -1, 0},
        {"a reference of 0", {{1, 0}, {8, 105}}, 0, 0, 0, 3},
        {"no change", {{1, 100}, {8, 100}}, 0, 0, 100, 3},
        {"one minute only", {{8, 100}}, 0, 0, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // -1 marks the reference as unwritten. A price of 0 is kept as a reference, yet gives
        // speed 0 because nothing can be divided by it.
        m_stk->SetRiseRef(-1, -1);
        SetPrices(*m_stk, c.prices);
        EXPECT_FLOAT_EQ(CalcRiseSpeed(m_stk, c.at), c.speed);
        EXPECT_FLOAT_EQ(m_stk->GetRiseRefPrice(), c.reference);
        if (c.reference >= 0)
            EXPECT_EQ(m_stk->GetRiseRefTime(), TradeMinuteToTime(*m_stk->GetTradeTime(), c.referenceMinute, FALSE));
    }
    SetPrices(*m_stk, {{1, 90}, {5, 110}});
    // The same prices gave 10 above, so the flag alone brings the speed to 0.
    m_stk->AddFlags(STK_FLAG_NO_VOLUME);
    EXPECT_FLOAT_EQ(CalcRiseSpeed(m_stk, 0), 0) << "no volume, no rise speed";
}

// A second market stands for the custom index market, which the refresh leaves out.
class QuoteRefreshTest : public QuoteStatisticsTest {
protected:
    QuoteRefreshTest()
    {
        auto last = std::make_unique<CStkMarket>(m_store);
        last->SetCode("UI");
        m_lastMarket = m_store.AddMarket(std::move(last));
        // The same hours as the first market, so being closed cannot be why this one is passed
        // over.
        SetMarketHours(*m_lastMarket, 900, 1330, kTickDay);
    }

    // A security quiet for `quiet` seconds with volume 100 against a five-day average of 2700.
    StkHandle Quiet(const std::string& code, time32_t quiet, CStkMarket* market = nullptr)
    {
        auto stk = std::make_shared<CStk>();
        stk->SetCode(code);
        CStkMarket& home = market ? *market : *m_market;
        stk->SetMarketIndex(home.GetMarketIndex());
        tagSTK_REPORT& r = stk->GetReport();
        r.tickTime = At(100000) - quiet;
        r.fVolume = 100;
        r.fAvgVolume5 = 2700;
        // The refresh writes no -1, so a field still at -1 was left alone.
        r.fMinutes = -1;
        r.fVolumeRatio = -1;
        r.fRiseSpeed = -1;
        m_store.InsertStk(stk, home);
        // From minute 60 the start is 55, where the price of minute 50 still holds: 110 against
        // 100 is a speed of 10.
        SetPrices(*stk, {{50, 100}, {60, 110}});
        return stk;
    }

    CStkMarket* m_lastMarket = nullptr;
};

TEST_F(QuoteRefreshTest, QuietSecuritiesGetTheirStatisticsOfNow)
{
    // 59 seconds is just too recent, and the 60 of the next security is enough.
    const StkHandle recent = Quiet("1101", 59);
    const StkHandle quiet = Quiet("1102", 60);
    const StkHandle noVolume = Quiet("1103", 600);
    noVolume->AddFlags(STK_FLAG_NO_VOLUME);
    // Comes after a skipped security to show that the skip does not end the pass.
    const StkHandle afterIt = Quiet("1104", 600);
    const StkHandle flatAverage = Quiet("1105", 600);
    // An average this small gives no ratio, while the minutes and the speed are still written.
    flatAverage->GetReport().fAvgVolume5 = 1;
    const StkHandle noMinutes = Quiet("1106", 600);
    // Without trading hours the minutes become 1 and the speed 0, and the ratio is not written.
    noMinutes->SetOwnTradeTime(tagTRADE_TIME{});
    const StkHandle customIndex = Quiet("I001", 600, m_lastMarket);

    RefreshQuoteStatistics();
    // An average of 2700 over 270 trading minutes is 10 a minute, so 600 are expected after 60
    // minutes and 100 traded gives about 0.167.
    const float ratio = 100 / (2700.0f / 270 * 60);
    const struct {
        StkHandle stk;
        float minutes, ratio, speed;
    } cases[] = {
        {recent, -1, -1, -1},      {quiet, 60, ratio, 10},     {noVolume, -1, -1, -1},
        {afterIt, 60, ratio, 10},  {flatAverage, 60, -1, 10},  {noMinutes, 1, -1, 0},
        {customIndex, -1, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stk->GetCode());
        const tagSTK_REPORT r = c.stk->CopyReport();
        EXPECT_FLOAT_EQ(r.fMinutes, c.minutes);
        EXPECT_FLOAT_EQ(r.fVolumeRatio, c.ratio);
        EXPECT_FLOAT_EQ(r.fRiseSpeed, c.speed);
    }
}

TEST_F(QuoteRefreshTest, MarketsLongClosedAreLeftAlone)
{
    const StkHandle quiet = Quiet("1102", 600);
    // Five minutes and one second after the close is too late; exactly five minutes still counts.
    // The late time is tried first, because a refresh that runs would overwrite the -1 this check
    // relies on.
    SetNow(133501);
    RefreshQuoteStatistics();
    EXPECT_FLOAT_EQ(quiet->CopyReport().fMinutes, -1);
    SetNow(133500);
    RefreshQuoteStatistics();
    EXPECT_FLOAT_EQ(quiet->CopyReport().fMinutes, 270);
}

TEST_F(QuoteRefreshTest, MessagesArePumpedEveryTwoHundredSecurities)
{
    // Makes the security at position 0 too recent to be refreshed, so that no pump is due there.
    m_stk->GetReport().tickTime = At(100000);
    for (int i = 0; i < 400; ++i) Quiet(std::to_string(3000 + i), 600);
    // Drops calls recorded during the setup, so that only those of the refresh are counted.
    GetRecordingUiSink().Clear();
    RefreshQuoteStatistics();
    int pumps = 0;
    for (const auto& call : GetRecordingUiSink().Calls()) pumps += call.kind == CRecordingUiSink::Kind::Pump;
    EXPECT_EQ(pumps, 2) << "after the securities at 200 and 400; the first, at 0, traded just now";
}

}  // namespace
