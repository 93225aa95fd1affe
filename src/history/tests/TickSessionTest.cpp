/*
 * Checks how the store treats ticks around a trading day: which cached ticks come back on loading,
 * and what happens to the day files when the date moves. Both tests bind the security to a class
 * with a session first, since that session defines the day. They then act on the store and look at
 * pending ticks, stored ticks and the files on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "TickDayTestSupport.h"
#include "history/TickSideFiles.h"

namespace {

namespace fs = std::filesystem;

// The class of codes "23..." trades 09:00-13:30 (session group 1).
class TickSessionTest : public TickStoreTest {
protected:
    TickSessionTest() { ConfigureMarket(*m_market, *m_stk, kStockDayConfig); }
};

TEST_F(TickSessionTest, CachedTicksMustBelongToTheTradingDay)
{
    ASSERT_NE(m_stk->GetTradeSession(kTickDate), nullptr);
    const StkHandle early = AddStk("2303");
    early->SetClassBinding(std::make_shared<std::pair<int, int>>(0, 1));
    const StkHandle late = AddStk("2308");
    late->SetClassBinding(std::make_shared<std::pair<int, int>>(0, 1));
    // Append takes all three ticks; the session is checked only when the cache is loaded. Four
    // minutes before the open still counts, six minutes before does not, and neither does the
    // close itself.
    ASSERT_TRUE(Append(m_stk, MakeTick(kTickDay - 4 * 60, 5000, 1)));  // 08:56
    ASSERT_TRUE(Append(early, MakeTick(kTickDay - 6 * 60, 5000, 1)));  // 08:54
    ASSERT_TRUE(Append(late, MakeTick(kTickDay + 4 * 3600 + 30 * 60, 5000, 1)));  // 13:30
    ASSERT_TRUE(m_tickStore->SaveCache());
    for (const StkHandle& stk : {m_stk, early, late}) {
        // Emptied under the lock, so whatever is pending afterwards came from the file.
        CMyCriticalSection guard(stk->GetTickLock());
        stk->GetTickSummary().clear();
    }
    EXPECT_TRUE(m_tickStore->LoadCache());
    EXPECT_EQ(Pending(m_stk).size(), 1u);
    EXPECT_TRUE(Pending(early).empty());
    EXPECT_TRUE(Pending(late).empty());
}

TEST_F(TickSessionTest, SessionTicksMoveToTheNewDayAndUnusedDaysGo)
{
    const TickList earlier = {MakeTick(kTickDay - 86400, 5000, 3), MakeTick(kTickDay - 86399, 5001, 4)};
    {
        // The inner scope lets go of the old day's storage before the store is asked to remove its
        // file.
        const std::shared_ptr<stg::CStorage> old = m_tickStore->GetStorage(kTickDate - 1, true);
        ASSERT_NE(old, nullptr);
        ASSERT_EQ(old->Write(CTickStore::MakeKey(*m_stk), 0, reinterpret_cast<const BYTE*>(earlier.data()),
                             static_cast<DWORD>(earlier.size() * sizeof(stg::struTICK)), false, true),
                  stg::EWriteResult::stored);
    }
    m_tickStore->OnTradeDateMoved(1, kTickDate, kTickDate - 1);
    EXPECT_TRUE(SameTicks(Stored(m_stk, kTickDate), earlier));
    EXPECT_FALSE(fs::exists(MarketFolder() + "/tick20240304.qdb")) << "no security trades on the day any more";
    EXPECT_TRUE(fs::exists(MarketFolder() + "/tick20240305.qdb"));

    m_tickStore->OpenDay(kTickDate);
    // Moving the quote to the next day leaves no security on 2024-03-05, so its file goes too.
    m_stk->GetReport().time = kTickDay + 86400;
    m_tickStore->OnSessionChanged();
    EXPECT_FALSE(fs::exists(MarketFolder() + "/tick20240305.qdb"));
}

}  // namespace
