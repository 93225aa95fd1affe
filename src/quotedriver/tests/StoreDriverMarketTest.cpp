// A store market as the V6 decoders see it: the order statistics asked for again when the first
// trade of the session finds only their pre-open records, and the rise speed of quote word 24.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "BaseObject/SessionTime.h"
#include "StkDrvListSupport.h"
#include "history/Timestamp.h"
#include "quotedriver/DriverPackets.h"
#include "quotedriver/StoreDriverMarket.h"

namespace {

constexpr int kDay = 20240506;

class StoreDriverMarketTest : public CStkDrvListTest {
protected:
    StoreDriverMarketTest()
    {
        SendList({Info("TW", "2330", "台積電", "ST", kDay)});
        m_stk = Find("TW2330");
    }

    // A current entry of the driver before the open: the book's first record, marked pre-open.
    void SendPreOpen(int traded)
    {
        tagV6_TICKS_HEAD head {};
        WriteCp950Field(head.szMarket, "TW");
        WriteCp950Field(head.szCode, "2330");
        tagV6_ENTRUST_STAT entry {kDay, 85500, {1, 2, 3, 4, 5, traded, 0, 0}};
        std::vector<BYTE> bytes;
        AppendWire(bytes, head);
        AppendWire(bytes, entry);
        m_drv.OnEntrustStatV6(1, bytes.data(), static_cast<int>(bytes.size()));
    }
    CEntrust* Book() { return m_stk->GetEntrustObject().get(); }

    StkHandle m_stk;
    CStoreDriverMarket m_market {**m_store, Market("TW")};
};

TEST_F(StoreDriverMarketTest, AnOpeningTradeClearsThePreOpenStatistics)
{
    SendPreOpen(0);
    ASSERT_NE(Book(), nullptr);
    ASSERT_TRUE(m_link.m_preOpen[Book()]);
    EXPECT_FALSE(m_market.TakePreOpenEntrust(m_stk, MakeTimestamp(kDay, 90101))) << "after the first minute";
    EXPECT_TRUE(m_market.TakePreOpenEntrust(m_stk, MakeTimestamp(kDay, 90100)));
    EXPECT_FALSE(m_link.m_preOpen[Book()]);
    EXPECT_EQ(m_link.m_snapshots[Book()], (std::array<BYTE, 40> {}));
    EXPECT_FALSE(m_market.TakePreOpenEntrust(m_stk, MakeTimestamp(kDay, 90030))) << "asked once";
}

TEST_F(StoreDriverMarketTest, TradedPreOpenStatisticsAreKept)
{
    SendPreOpen(20);
    EXPECT_FALSE(m_market.TakePreOpenEntrust(m_stk, MakeTimestamp(kDay, 90000)));
    EXPECT_TRUE(m_link.m_preOpen[Book()]);
}

TEST_F(StoreDriverMarketTest, TheSpeedOfChangeIsTheRiseSpeedOfTheMinutePrices)
{
    m_stk->GetReport().fOpen = 100;
    m_stk->SetMinutePrices(std::make_shared<std::map<int, float>>(std::map<int, float> {{1, 90}, {5, 110}}));
    EXPECT_FLOAT_EQ(m_market.GetSpeedOfChange(m_stk, 0), 10) << "five minutes after the open";
}

TEST_F(StoreDriverMarketTest, TheBackfillCutOffAndTheSessionCloseComeFromTheSecuritysSession)
{
    // 9:00-13:30 with the clear job (8:00) before the close job (14:00): the day starts after
    // the previous day's close job.
    m_stk->GetReport().time = MakeTime(kDay, 100000);
    EXPECT_EQ(m_market.GetBackfillCutoff(m_stk), MakeTimestamp(kDay - 1, 140000));
    EXPECT_EQ(m_market.GetSessionCloseTime(m_stk, MakeTime(kDay, 100000)), MakeTime(kDay, 133000));
    EXPECT_EQ(m_market.GetAllStks(), Market("TW").GetStks());
}

// The bars of a day the feed plays later than the clock end at the feed's time, not at now.
TEST_F(StoreDriverMarketTest, AQuoteTimeRaisedByTheFeedNotesWhenItArrived)
{
    EXPECT_EQ(Market("TW").GetQuoteArrival(), 0);
    m_market.RaiseLatestQuoteTime(MakeTime(kDay - 3, 100000));
    EXPECT_EQ(Market("TW").GetLatestQuoteTime(), MakeTime(kDay - 3, 100000));
    EXPECT_EQ(Market("TW").GetQuoteArrival(), Time32Now());
}

TEST_F(StoreDriverMarketTest, TheBackfillPositionIsKeptWithTheMarketForTheTickStore)
{
    m_driverStore.m_driverMarkets["TW"] = &m_market;
    tagDRV_BACKFILL_HEAD head {};
    WriteCp950Field(head.szMarket, "TW");
    head.nProgress = kDrvBackfillPosition;
    std::vector<BYTE> report;
    AppendWire(report, head);
    AppendWire<std::int64_t>(report, 202405061015LL);
    m_drv.OnPackagePacket(DRV_PKT_BACKFILL, report.data(), static_cast<int>(report.size()));
    const tagDRV_FEED_STATE& kept = Market("TW").m_feedState;
    EXPECT_EQ(kept.bBackfilling, 1);
    EXPECT_EQ(kept.nBackfillDate, kDay);
    EXPECT_EQ(kept.nBackfillTime, 101500);
    m_driverStore.m_driverMarkets.erase("TW");
}

}  // namespace
