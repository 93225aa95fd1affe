// The model's calls reach the history store once the link is installed: ticks through the
// market's tick store, day tick prices, dropping a security's ticks and stored bars.
#include "history/HisStoreLink.h"

#include "BaseObject/PeriodKind.h"
#include "BaseObject/StkHisData.h"
#include "history/CloseOfDay.h"
#include "TickTestSupport.h"

namespace {

using HisStoreLinkTest = CWithHisStoreLink<TickStoreTest>;

TEST_F(HisStoreLinkTest, OpenedMarketTakesDriverTicksAndGivesTheirPrices)
{
    m_market->SetTickStore(nullptr);
    m_link.OpenTickStore(*m_market);
    ASSERT_TRUE(m_market->GetTickStore());
    m_tickStore = m_market->GetTickStore();

    for (int i = 0; i < 3; ++i) {
        const stg::struTICK tick = MakeTick(kTickDay + 60 * i, 10000 + 50 * i, 10 * (i + 1));
        m_stk->GetReport().fVolume = static_cast<float>(tick.volume);
        EXPECT_TRUE(m_stk->ApplyTickQuote(tick)) << i;
    }
    EXPECT_EQ(Pending(m_stk).size(), 3u);

    const std::vector<StkTickPrice> prices = m_link.LoadDayTickPrices(m_stk);
    ASSERT_EQ(prices.size(), 3u);
    EXPECT_EQ(prices[2].first, kTickDay + 120);
    EXPECT_FLOAT_EQ(prices[2].second, 101.0f);

    m_link.DropStkTicks(m_stk);
    EXPECT_TRUE(Pending(m_stk).empty());
    EXPECT_TRUE(m_link.LoadDayTickPrices(m_stk).empty());
}

TEST_F(HisStoreLinkTest, SecurityWithoutTickStoreTakesNothing)
{
    m_market->SetTickStore(nullptr);
    EXPECT_FALSE(m_stk->ApplyTickQuote(MakeTick(kTickDay, 10000, 1)));
    EXPECT_TRUE(m_link.LoadDayTickPrices(m_stk).empty());
    m_link.DropStkTicks(m_stk);  // nothing to drop, and no writer to restart
    EXPECT_TRUE(m_writer.IsStopped());
}

TEST_F(HisStoreLinkTest, NoStoredBarsGiveNoArray)
{
    EXPECT_EQ(m_link.LoadStoredHisData(m_stk, PERIOD_DAY, 0), nullptr);
    EXPECT_EQ(m_link.LoadStoredHisData(nullptr, PERIOD_DAY, 0), nullptr);
}

// While the history files are open, the main frame's close of day is the store's.
TEST_F(HisStoreLinkTest, OpenHistoryFilesRunTheCloseOfDay)
{
    tagSTK_REPORT& r = m_stk->GetReport();
    r.fOpen = r.fHigh = r.fLow = r.fLast = 100;
    r.fVolume = 10;
    m_market->SetTradeDate(kTickDay / 86400 * 86400 - GetTimeZoneHours() * 3600);
    const tagCLOSE_SAVE dayOnly{false, false, false, true};
    ASSERT_TRUE(m_link.OpenAllHisFiles(m_store, ""));
    EXPECT_TRUE(RunCloseOfDay(*m_market, m_market->GetTradeDate(), dayOnly));
    EXPECT_TRUE(m_market->m_bCloseDone);
    EXPECT_EQ(m_link.LoadStoredHisData(m_stk, PERIOD_DAY, 0)->GetCount(), 1);
    m_link.CloseAllHisFiles(m_store);
    EXPECT_FALSE(RunCloseOfDay(*m_market, m_market->GetTradeDate(), dayOnly));
}

}  // namespace
