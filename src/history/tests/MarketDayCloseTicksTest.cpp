// The close of day's minute bars: the day's ticks become one- and five-minute bars over the
// session up to the last tick, appended in wall-clock time beside the day bar.
#include "history/MarketDayClose.h"

#include "BaseObject/StkHisData.h"
#include "TickDayTestSupport.h"
#include "history/HisBarStore.h"
#include "history/HisMarketFiles.h"

namespace {

class MarketDayCloseTicksTest : public TickDayTest {
protected:
    MarketDayCloseTicksTest() : TickDayTest(false)
    {
        m_files = std::make_shared<CHisMarketFiles>(*m_market, MarketFolder());
        m_market->SetHisFiles(m_files);
        for (int file : {0, 1, 2}) m_files->Files().Open(file);
    }
    ~MarketDayCloseTicksTest() override { m_market->SetHisFiles(nullptr); }
    std::vector<tagHISDATA> Stored(int kind)
    {
        std::unique_ptr<CStkHisData> bars;
        const int n = LoadHisBars(*m_stk, bars, kind, 0);
        return n > 0 ? std::vector<tagHISDATA>(bars->GetData(), bars->GetData() + n) : std::vector<tagHISDATA>{};
    }

    std::shared_ptr<CHisMarketFiles> m_files;
};

TEST_F(MarketDayCloseTicksTest, TheDaysTicksBecomeMinuteBars)
{
    ASSERT_TRUE(Append(m_stk, MakeTick(At(90030), 10100, 10)));
    ASSERT_TRUE(Append(m_stk, MakeTick(At(90610), 10300, 30)));
    tagSTK_REPORT& r = m_stk->GetReport();
    r.fOpen = r.fLow = 101;
    r.fHigh = r.fLast = 103;
    const time32_t date = m_market->GetTradeDate();

    // The builder's bars run from the session's start to the last tick: 7 of a minute, 2 of five.
    EXPECT_EQ(CloseMarketDay(*m_market, date, {false, true, true, true}), 1 + 7 + 2);

    const int zone = GetTimeZoneHours() * 3600;
    const std::vector<tagHISDATA> min1 = Stored(3);
    ASSERT_EQ(min1.size(), 7u);
    EXPECT_EQ(min1[0].time, At(90100) + zone);
    EXPECT_FLOAT_EQ(min1[0].fClose, 101);
    EXPECT_FLOAT_EQ(min1[6].fClose, 103);  // 09:06:10 ends in the 09:07 bar
    const std::vector<tagHISDATA> min5 = Stored(4);
    ASSERT_EQ(min5.size(), 2u);
    EXPECT_EQ(min5[0].time, At(90500) + zone);
    EXPECT_FLOAT_EQ(min5[0].fVolume, 10);
    EXPECT_FLOAT_EQ(min5[1].fVolume, 20);
    ASSERT_EQ(Stored(8).size(), 1u);
    EXPECT_TRUE(m_market->m_bCloseDone);
}

}  // namespace
