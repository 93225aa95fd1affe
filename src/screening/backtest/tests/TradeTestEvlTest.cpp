// The 64 measures: what a security's trades give, what is left at 0 without trades or without a
// year, how the combined evaluation forms every measure, and the stored form of an evaluation.
#include "screening/backtest/TradeTestEvl.h"

#include <gtest/gtest.h>

#include "BackTestFixtures.h"
#include "screening/backtest/TradeTestModel.h"

namespace {

constexpr int kDay = 86400;

// An evaluation as a run leaves it before the model completes it.
struct tagTRADES {
    // A profit of 0 stands for no trade at all, as Evaluated counts it neither as a win nor as a
    // loss.
    float profits[2];  // closing trades, long
    int days = 730;
};

// Fills in the raw sums and counts that FinishMeasures starts from. Only the profits and the
// length vary between tests; the other inputs are fixed numbers chosen to give round results.
std::unique_ptr<CTradeTestEvl> Evaluated(const tagTRADES& t)
{
    auto e = std::make_unique<CTradeTestEvl>();
    int wins = 0, losses = 0;
    float won = 0, lost = 0;
    for (const float p : t.profits) {
        if (p > 0) ++wins, won += p;
        if (p < 0) ++losses, lost += p;
    }
    e->SetFloat(EVL_TOTAL_PROFIT, won);
    e->SetFloat(EVL_TOTAL_LOSS, lost);
    e->SetInt(EVL_TRADES, wins + losses);
    e->SetInt(EVL_WINS, wins);
    e->SetInt(EVL_LOSSES, losses);
    e->SetInt(EVL_LONG_TRADES, wins + losses);
    e->SetInt(EVL_LONG_WINS, wins);
    e->SetFloat(EVL_LONG_PROFIT_SUM, won);
    e->SetFloat(EVL_LONG_LOSS_SUM, lost);
    // A net profit of 60 is 6 % of the 1000 and 12 % of the 500, which is why the two annual
    // returns differ.
    e->SetFloat(EVL_INVESTMENT, 1000);
    e->SetFloat(EVL_EFFECTIVE_INVESTMENT, 500);
    e->SetInt(EVL_SIGNALS, 4);
    e->SetInt(EVL_TEST_BARS, 10);
    e->SetInt(EVL_IDLE_BARS, 4);
    // This measure changes its meaning: it goes in as the sum 250 and comes out of FinishMeasures
    // as the average over 10 bars, 25.
    e->SetFloat(EVL_AVG_POSITION, 250);  // the sums of the bars
    e->SetFloat(EVL_HOLD_RETURN, 21);
    e->m_nSuccessCount = 1;
    e->m_nWin5Days = 2;
    e->m_nHoldBars = 9;
    e->m_nWinHoldBars = 4;
    e->m_nLossHoldBars = 5;
    e->m_tStartTime = 1000000000;
    e->m_tEndTime = 1000000000 + t.days * kDay;
    return e;
}

class TradeTestEvlTest : public ::testing::Test {
protected:
    CBackTestInstall m_install;
};

TEST_F(TradeTestEvlTest, AWinOfAHundredAndALossOfFortyGiveTheirMeasures)
{
    CTradeTestModel model;
    auto e = Evaluated({{100, -40}});
    model.FinishMeasures(e.get());
    // 730 days are two years, so yearly counts are halved (2 trades give 1, 4 signals give 2) and
    // yearly returns take the square root: a hold return of 21 % becomes 10 %. Holding 9 bars over
    // 2 trades gives 4.5, and 1 success in 4 signals gives 25 %.
    const std::pair<int, double> expected[] = {
        {EVL_NET_PROFIT, 60},        {EVL_NET_PROFIT_RATE, 6},   {EVL_WIN_RATE, 50},
        {EVL_TRADES_PER_YEAR, 1},    {EVL_AVG_PROFIT, 100},      {EVL_AVG_LOSS, -40},
        {EVL_AVG_NET, 30},           {EVL_AVG_HOLD_BARS, 4.5},   {EVL_AVG_WIN_HOLD_BARS, 4},
        {EVL_AVG_LOSS_HOLD_BARS, 5}, {EVL_PROFIT_FACTOR, 60.0 / 140}, {EVL_TEST_DAYS, 730},
        {EVL_ANNUAL_RETURN, (std::sqrt(1.06) - 1) * 100}, {EVL_EFFECTIVE_ANNUAL_RETURN, (std::sqrt(1.12) - 1) * 100},
        {EVL_HOLD_ANNUAL_RETURN, 10}, {EVL_AVG_POSITION, 25},    {EVL_IDLE_RATIO, 40},
        {EVL_SUCCESS_RATE, 25},      {EVL_SIGNALS_PER_YEAR, 2},  {EVL_WIN_5_DAYS, 50},
        {EVL_PROFIT_LOSS_RATIO, 2.5}, {EVL_LONG_WIN_RATE, 50},   {EVL_LONG_PROFIT_LOSS_RATIO, 2.5},
        {EVL_LONG_AVG_PROFIT, 100},  {EVL_LONG_AVG_LOSS, -40},   {EVL_SHORT_WIN_RATE, 0},
    };
    for (const auto& [measure, value] : expected)
        EXPECT_NEAR(e->GetValue(measure), value, 1e-4) << measure;
}

TEST_F(TradeTestEvlTest, WithoutClosingTradesOrWithoutADayTheDerivedMeasuresStayZero)
{
    CTradeTestModel model;
    auto none = Evaluated({{0, 0}});
    model.FinishMeasures(none.get());
    EXPECT_EQ(none->GetValue(EVL_NET_PROFIT), 0);
    // Relies on the measures between these two being numbered consecutively. A division by the
    // zero trade count would leave a NaN or an infinity, and both fail the comparison with 0.
    for (int m = EVL_TRADES; m <= EVL_PROFIT_FACTOR; ++m)
        EXPECT_EQ(none->GetValue(m), 0) << m;

    auto shortTest = Evaluated({{100, -40}, 0});
    // One second short of a day, so there are zero whole days to divide by. The win rate doesn't
    // depend on time and must still be formed.
    shortTest->m_tEndTime = shortTest->m_tStartTime + kDay - 1;
    model.FinishMeasures(shortTest.get());
    for (int m : {EVL_TRADES_PER_YEAR, EVL_ANNUAL_RETURN, EVL_EFFECTIVE_ANNUAL_RETURN, EVL_HOLD_ANNUAL_RETURN,
                  EVL_SIGNALS_PER_YEAR})
        EXPECT_EQ(shortTest->GetValue(m), 0) << m;
    EXPECT_EQ(shortTest->GetValue(EVL_WIN_RATE), 50);

    model.FinishMeasures(nullptr);
}

TEST_F(TradeTestEvlTest, LosingMoreThanTheCapitalIsAHundredPercentAYear)
{
    CTradeTestModel model;
    // A loss of 1500 on 1000 leaves a growth factor of -0.5, which has no real square root; the
    // annual return is therefore held at -100 while the plain rate shows -150.
    auto e = Evaluated({{0, -1500}});
    model.FinishMeasures(e.get());
    EXPECT_EQ(e->GetValue(EVL_NET_PROFIT_RATE), -150);
    EXPECT_EQ(e->GetValue(EVL_ANNUAL_RETURN), -100);
}

TEST_F(TradeTestEvlTest, TheCombinedEvaluationFormsEveryMeasureByItsRule)
{
    CTradeTestEvl a, b;
    // With -3 and 5 each rule leaves a different result: sum 2, maximum 5, minimum -3, and 0 for a
    // measure that isn't combined.
    for (int m = 0; m < kMeasureCount; ++m) {
        kMeasures[m].bInt ? a.SetInt(m, -3) : a.SetFloat(m, -3);
        kMeasures[m].bInt ? b.SetInt(m, 5) : b.SetFloat(m, 5);
    }
    CTradeTestEvl overall;
    overall.Combine(a, true);
    overall.Combine(b, false);
    for (int m = 0; m < kMeasureCount; ++m) {
        double expected = 0;
        switch (kMeasures[m].combine) {
        case EMeasureCombine::Sum: expected = 2; break;
        case EMeasureCombine::Max: expected = 5; break;
        case EMeasureCombine::Min: expected = -3; break;
        case EMeasureCombine::None: expected = 0; break;
        }
        EXPECT_EQ(overall.GetValue(m), expected) << m << " " << kMeasures[m].pszName;
    }
    // The loop above takes each rule from the table itself and would agree with a wrong entry.
    // These lists name the measures independently: 19 sums, 7 maxima and 3 minima make 29.
    const int sums[] = {0, 2, 3, 4, 7, 8, 9, 10, 11, 12, 26, 27, 32, 33, 45, 56, 57, 58, 59};
    const int maxima[] = {13, 18, 19, 24, 37, 39, 42};
    const int minima[] = {14, 25, 35};
    int combined = 0;
    for (int m : sums)
        combined += kMeasures[m].combine == EMeasureCombine::Sum;
    for (int m : maxima)
        combined += kMeasures[m].combine == EMeasureCombine::Max;
    for (int m : minima)
        combined += kMeasures[m].combine == EMeasureCombine::Min;
    EXPECT_EQ(combined, 29);
    int ints = 0;
    for (const tagMEASURE_INFO& info : kMeasures)
        ints += info.bInt;
    EXPECT_EQ(ints, 14);
}

TEST_F(TradeTestEvlTest, CombineResultsSortsTheTradesAndTakesTheSmallestLossAndTestBars)
{
    CTradeTestModel model;
    model.m_aStks = {m_install.Stk("TW2330"), m_install.Stk("TW1101")};
    // The combined result has to be added first, because the securities' records start at index 1.
    model.Add(new CTradeTestEvl);
    for (const auto& [loss, bars] : {std::pair{-5.0f, 100}, {-9.0f, 120}}) {
        auto* e = new CTradeTestEvl;
        e->SetFloat(EVL_MAX_LOSS, loss);
        e->SetInt(EVL_TEST_BARS, bars);
        e->SetInt(EVL_TRADES, 1);
        e->m_nHoldBars = 3;
        model.Add(e);
    }
    for (const int t : {30, 10, 20}) {
        SYSTRADE_ITEM trade;
        trade.tTime = t;
        model.m_aTrades.push_back(trade);
    }
    model.CombineResults();
    const CTradeTestEvl& overall = *model.GetOverallResult();
    EXPECT_EQ(overall.GetFloat(EVL_MAX_LOSS), -9);
    EXPECT_EQ(overall.GetInt(EVL_TEST_BARS), 100);
    // Both the hold bars and the trades are summed first, 6 bars over 2 trades, and the average is
    // formed from those sums.
    EXPECT_EQ(overall.GetFloat(EVL_AVG_HOLD_BARS), 3);  // derived after combining
    EXPECT_EQ(model.m_aTrades[0].tTime, 10);
    EXPECT_EQ(model.m_aTrades[2].tTime, 30);
}

TEST_F(TradeTestEvlTest, TheStoredFormKeepsTheKeyAndTheFirstFiftyOneMeasures)
{
    CTradeTestEvl e;
    e.m_pStk = m_install.Stk("TW2330");
    for (int m = 0; m < kMeasureCount; ++m)
        e.SetInt(m, m + 1);
    const std::vector<BYTE> bytes = StoreBytes(e);
    // Version, 18-byte key and 51 measures of 4 bytes; the remaining 13 measures aren't stored.
    ASSERT_EQ(bytes.size(), 4u + 18 + 204);
    // The length 22 is passed explicitly because the literal contains zero bytes, at which the
    // string would otherwise end.
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 22), std::string("\x01\x01\0\0TW2330\0\0\0\0\0\0\0\0\0\0\0\0", 22));
    EXPECT_EQ(bytes[22], 1);
    EXPECT_EQ(bytes[22 + 50 * 4], 51);

    for (const auto& [version, keyBytes] : {std::pair{0x101u, 18}, {0x100u, 12}}) {
        std::vector<BYTE> stored = bytes;
        stored[0] = static_cast<BYTE>(version);
        // Shortens the key to the version's width: for 0x100 the last 6 of its 18 bytes go, for
        // 0x101 the range is empty. The label fits into 12 bytes, so only padding is lost.
        stored.erase(stored.begin() + 4 + keyBytes, stored.begin() + 22);
        CTradeTestEvl loaded;
        ASSERT_TRUE(LoadBytes(stored, loaded)) << version;
        EXPECT_EQ(loaded.m_pStk, m_install.Stk("TW2330"));
        EXPECT_EQ(loaded.GetInt(50), 51);
        EXPECT_EQ(loaded.GetInt(51), 0);
        EXPECT_EQ(loaded.GetInt(63), 0);
    }
    CTradeTestEvl combined;
    const std::vector<BYTE> zeros = StoreBytes(combined);
    EXPECT_EQ(std::vector<BYTE>(zeros.begin() + 4, zeros.begin() + 22), std::vector<BYTE>(18, 0));
}

}  // namespace
