#include "BaseObject/Stk.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BaseObject/ClockText.h"
#include "BaseObject/MktCfgV6.h"
#include "BaseObject/PeriodKind.h"
#include "BaseObject/SessionTime.h"
#include "BaseObject/TradeHours.h"
#include "BaseObject/TradeSession.h"
#include "FakeStkMarket.h"

namespace {

// A session template of one or two lists of "h:m-h:m" segments.
CTradeSession MakeTemplate(BYTE id, const std::vector<std::string>& lists)
{
    CTradeSession session;
    session.m_id = id;
    for (const std::string& text : lists) {
        CTradeSession::SessionList list;
        list.definitions.push_back(ParseClockRange(text));
        session.m_lists.push_back(list);
    }
    return session;
}

class StkTradeTimeTest : public ::testing::Test {
protected:
    StkTradeTimeTest()
    {
        // The market trades 09:00-13:30 (270 minutes).
        market.tradeTime.nSegments = 1;
        market.tradeTime.wHhmm[0][0] = 900;
        market.tradeTime.wHhmm[0][1] = 1330;
        CalcTradeTimes(market.tradeTime, MakeTime(20240304, 0), FALSE, 0);
        stk = std::make_shared<CStk>();
    }

    // A configuration whose one class uses session 1 (08:45-13:45), with 2 (a night list and a
    // day list) and 3 (08:45-13:30) as further templates.
    void Configure(bool isStatic)
    {
        market.config = std::make_shared<MKTCFG_V6>();
        market.config->m_static = isStatic ? 1 : 0;
        market.config->m_sessions = {MakeTemplate(1, {"8:45-13:45"}), MakeTemplate(2, {"15:00-5:00", "8:45-13:45"}),
                                     MakeTemplate(3, {"8:45-13:30"})};
        CMktBlockCfg block;
        CMktClassCfg cls;
        cls.m_id = 1;
        cls.m_sessionId = 1;
        cls.m_specialSessionId = 3;
        block.m_classes.push_back(cls);
        market.config->m_blocks.push_back(block);
        stk->SetClassBinding(std::make_shared<std::pair<int, int>>(0, 1));
    }

    CMktClassCfg& Class() { return market.config->m_blocks[0].m_classes[0]; }

    CFakeStkMarket market;
    std::shared_ptr<CStk> stk;
};

TEST_F(StkTradeTimeTest, WithoutClassTheMarketsHoursApply)
{
    ASSERT_NE(stk->GetTradeTime(), nullptr);
    EXPECT_EQ(stk->GetTradeTime().get(), &market.tradeTime);
    EXPECT_EQ(stk->GetTradeMinutes(), 270);
    EXPECT_EQ(stk->GetDayTradeMinutes(), 270);
    EXPECT_EQ(stk->GetSegmentCount(), 1);
    EXPECT_FALSE(stk->HasTwoSessions());
    EXPECT_EQ(stk->GetTradeSession(), nullptr);
    EXPECT_EQ(stk->GetElapsedMinutes(93001), 31);
    EXPECT_EQ(stk->GetElapsedMinutes(80000), 1);
    EXPECT_EQ(stk->GetElapsedMinutes(140000), 270);  // never more than the day has
    EXPECT_EQ(stk->GetBarMinutes(1240304, 100000, PERIOD_MIN5), 60);
    EXPECT_EQ(stk->GetBarMinutes(1240304, 100000, PERIOD_DAY), 270);
    EXPECT_EQ(stk->GetBarMinutes(1240304, 100000, 15), 0);

    tagTRADE_TIME own{};
    own.nTotalMinutes = 45;
    stk->SetOwnTradeTime(own);
    EXPECT_EQ(stk->GetTradeMinutes(), 45);
}

TEST_F(StkTradeTimeTest, ACustomIndexUsesItsFirstRealComponent)
{
    auto index = std::make_shared<CStk>();
    index->SetCode("MYIDX");
    index->AddFlags(STK_FLAG_CUSTOM_INDEX);
    auto inner = std::make_shared<CStk>();
    inner->AddFlags(STK_FLAG_CUSTOM_INDEX);
    auto member = std::make_shared<CStk>();
    tagTRADE_TIME own{};
    own.nTotalMinutes = 300;
    member->SetOwnTradeTime(own);

    market.customMembers["MYIDX"] = {nullptr, inner};
    EXPECT_EQ(index->GetTradeMinutes(), 270);  // only custom indexes: its own market's hours
    market.customMembers["MYIDX"] = {inner, member};
    EXPECT_EQ(index->GetTradeMinutes(), 300);
}

TEST_F(StkTradeTimeTest, SessionsOfTheDayAreBuiltOnceAndShared)
{
    Configure(false);
    stk->GetReport().time = MakeTime(20240304, 100000);
    const std::shared_ptr<CTradeSession> session = stk->GetTradeSession();
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->m_tradeDate, 20240304);
    EXPECT_EQ(session->m_stamp, 84500);
    EXPECT_EQ(stk->GetTradeSession(), session);
    ASSERT_EQ(market.config->m_tradeDays.size(), 1u);
    EXPECT_EQ(market.config->m_tradeDays.begin()->first, std::make_pair(BYTE{1}, 20240304));

    // The security reads the hours of its session now.
    EXPECT_EQ(stk->GetTradeTime().get(), &session->m_tradeTime);
    EXPECT_EQ(stk->GetTradeMinutes(), 300);
    EXPECT_EQ(stk->GetDayTradeMinutes(), 300);
    EXPECT_EQ(stk->GetSegmentCount(), 1);
    EXPECT_EQ(stk->GetElapsedMinutes(90001), 16);

    // Another security of the class shares it; a purged entry stays with its holders.
    CStk other;
    other.SetClassBinding(stk->GetClassBinding());
    other.GetReport().time = MakeTime(20240304, 110000);
    EXPECT_EQ(other.GetTradeSession(), session);
    market.config->m_tradeDays.clear();
    EXPECT_EQ(stk->GetTradeMinutes(), 300);
    EXPECT_NE(stk->GetTradeSession(20240305), session);
}

TEST_F(StkTradeTimeTest, TwoListSessions)
{
    Configure(false);
    Class().m_sessionId = 2;
    stk->GetReport().time = MakeTime(20240305, 100000);
    EXPECT_TRUE(stk->HasTwoSessions());
    EXPECT_EQ(stk->GetDayTradeMinutes(), 840 + 300);
    EXPECT_EQ(stk->GetSegmentCount(), 2);
    // Built with its first date on the trading date, the session leaves its night list out.
    EXPECT_EQ(stk->GetBarMinutes(1240305, 140000, PERIOD_DAY), 300);
}

TEST_F(StkTradeTimeTest, StaticConfigurationsUseTheTemplates)
{
    Configure(true);
    const std::shared_ptr<CTradeSession> normal = stk->GetTradeSession();
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(normal->m_id, 1);
    EXPECT_EQ(normal.get(), &market.config->m_sessions[0]);
    EXPECT_TRUE(market.config->m_tradeDays.empty());
    EXPECT_EQ(stk->GetTradeTime().get(), &market.tradeTime);  // the cache is not touched

    // Without a date the special session wins when it was built for a later day.
    market.config->m_sessions[0].m_tradeDate = 20240304;
    market.config->m_sessions[2].m_tradeDate = 20240305;
    EXPECT_EQ(stk->GetTradeSession()->m_id, 3);

    // With date and time: the special session at its clear job (one day on at a weekend).
    market.config->m_sessions[2].m_clearJob = ParseClockTime("14:50");
    EXPECT_EQ(stk->GetTradeSession(20240304, 145012)->m_id, 3);
    EXPECT_EQ(stk->GetTradeSession(20240304, 150000)->m_id, 1);
    market.config->m_sessions[2].m_clearJob = ParseClockTime("5:50");
    EXPECT_EQ(stk->GetTradeSession(20240309, 45000)->m_id, 3);
    // Day bars: the total when the date's session was built for that date, else today's minutes.
    EXPECT_EQ(stk->GetBarMinutes(1240304, 100000, PERIOD_DAY), 270);
    EXPECT_EQ(stk->GetBarMinutes(1240306, 100000, PERIOD_DAY), 285);

    // Special weekdays choose by the date's weekday alone.
    Class().m_specialWeekdays = {3};
    EXPECT_EQ(stk->GetTradeSession(20240306, 100000)->m_id, 3);  // a Wednesday
    EXPECT_EQ(stk->GetTradeSession(20240305, 100000)->m_id, 1);
}

}  // namespace
