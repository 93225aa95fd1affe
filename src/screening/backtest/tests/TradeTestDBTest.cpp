// The back-test's position store: closes limited to what is held, percentages of holdings and
// of what the funds afford, the price of a repeated order on one bar, contracts the trading
// data does not know, and the valuation of open positions.
#include "screening/backtest/TradeTestDB.h"

#include <gtest/gtest.h>

#include "BackTestFixtures.h"
#include "BaseObject/StkHisData.h"
#include "trading/orderlink/TrustData.h"

namespace {

class TradeTestDBTest : public ::testing::Test {
protected:
    TradeTestDBTest()
    {
        CVarietyInfo contract;
        contract.wispLabel = "2330";
        contract.Unit = 2;
        contract.Touji = 0.1;
        m_trust->AddContract(contract);
        AddBar(100);
        m_db.Begin(100000, m_stk, &m_bars);
    }

    void AddBar(float close)
    {
        tagHISDATA bar{};
        bar.time = 1700000000 + m_bars.GetCount() * 86400;
        bar.fOpen = bar.fHigh = bar.fLow = bar.fClose = close;
        m_bars.Append(&bar, 1);
    }
    bool Order(int sell, int close, double price, int quantity, int percent = 0)
    {
        return m_db.AddOrder(m_stk, 0, sell, close, price, quantity, percent);
    }
    const CTradeTestDB::tagPOSITION& Position() { return *m_db.FindPosition("TW2330"); }

    CBackTestInstall m_install;
    CInstalledObject<CTrustData> m_trust;
    StkHandle m_stk = m_install.Stk("TW2330");
    CStkHisData m_bars;
    CTradeTestDB m_db;
};

TEST_F(TradeTestDBTest, ClosesTakeAtMostWhatIsHeldAndPercentagesOfIt)
{
    ASSERT_TRUE(Order(0, 0, 100, 6));
    EXPECT_FALSE(Order(1, 1, 110, 10));
    EXPECT_EQ(Position().nLong, 6);
    EXPECT_EQ(m_db.GetEquity(), 100000);

    ASSERT_TRUE(Order(0, 0, 100, 1));
    AddBar(110);
    ASSERT_TRUE(Order(1, 1, 110, 50, 1));
    EXPECT_EQ(Position().nLong, 4);                   // 50 % of 7
    EXPECT_EQ(m_db.GetEquity(), 100000 + 10 * 2 * 3);  // (110 - 100) × multiplier × 3
    EXPECT_FALSE(Order(0, 1, 90, 1));                  // no short to close
}

TEST_F(TradeTestDBTest, ASecondOrderOfTheBarTakesTheFirstOnesPrice)
{
    ASSERT_TRUE(Order(0, 0, 100, 2));
    ASSERT_TRUE(Order(0, 0, 104, 2));
    EXPECT_EQ(Position().nLong, 4);
    EXPECT_FLOAT_EQ(Position().fLongAverage, 100);
    ASSERT_EQ(m_db.GetOrders().size(), 1u);
    ASSERT_TRUE(Order(1, 0, 104, 1));  // another side is an order of its own
    EXPECT_FLOAT_EQ(Position().fShortAverage, 104);
    EXPECT_EQ(m_db.GetOrders().size(), 2u);

    AddBar(110);
    ASSERT_TRUE(Order(0, 0, 110, 4));  // a new bar: the old orders go
    EXPECT_FLOAT_EQ(Position().fLongAverage, 105);
    ASSERT_EQ(m_db.GetOrders().size(), 1u);
    EXPECT_EQ(m_db.GetOrders()[0].tTime, m_bars[1].time);
}

TEST_F(TradeTestDBTest, OpensAreLimitedByTheAvailableFunds)
{
    // 100000 / margin 0.1 / price 100 affords 10000 contracts: fewer may be bought, or a percentage.
    EXPECT_FALSE(Order(0, 0, 100, 10000));
    ASSERT_TRUE(Order(0, 0, 100, 10, 1));
    EXPECT_EQ(Position().nLong, 1000);
    // Equity - margin (1000 × 100 × 2 × 0.1) + floating profit at the new close.
    AddBar(101);
    EXPECT_FLOAT_EQ(m_db.GetAvailable(-1), 100000 - 1000 * 101 * 2 * 0.1f + 2 * 1000 * 1);
    EXPECT_FLOAT_EQ(m_db.GetAvailable(5), 100000);  // a bar outside the history counts nothing
}

TEST_F(TradeTestDBTest, AnUnknownContractIsReportedOncePerOrder)
{
    const StkHandle other = m_install.Stk("TW1101");
    GetRecordingUiSink().Clear();
    EXPECT_FALSE(m_db.AddOrder(other, 0, 0, 0, 50, 1, 0));
    EXPECT_FALSE(m_db.AddOrder(other, 0, 1, 1, 50, 1, 0));
    EXPECT_EQ(ShownMessages(), (std::vector<std::string>{"取合約訊息失敗", "取合約訊息失敗"}));
    EXPECT_FALSE(Order(0, 0, 100, 0));  // a quantity below one books nothing, silently
    EXPECT_EQ(ShownMessages().size(), 2u);
}

TEST_F(TradeTestDBTest, ARunAfterTheEndValuesItsPositionsWithItsOwnHistory)
{
    ASSERT_TRUE(Order(0, 0, 100, 5));
    m_db.End();
    EXPECT_EQ(Position().pHisData, nullptr);
    CStkHisData next;
    tagHISDATA bar{};
    bar.time = 1800000000;
    bar.fClose = 120;
    next.Append(&bar, 1);
    m_db.Begin(5000, m_stk, &next);
    EXPECT_EQ(Position().nLong, 5);
    EXPECT_EQ(Position().pHisData, &next);
    EXPECT_FLOAT_EQ(m_db.GetAvailable(-1), 5000 + 2 * 5 * 20 - 5 * 120 * 2 * 0.1f);
}

}  // namespace
