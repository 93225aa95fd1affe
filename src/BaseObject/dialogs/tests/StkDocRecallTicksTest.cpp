// History recall with the history store's own link: a day the close of day recorded shows its
// ticks and its intraday bars again, and recall of a day without a recording ends.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/SessionTime.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/dialogs/StkDoc.h"
#include "history/CloseOfDay.h"
#include "history/HisMarketFiles.h"
#include "history/MarketDayClose.h"
#include "history/tests/TickDayTestSupport.h"
#include "res/StkDocRes.h"

namespace {

constexpr int kRecorded = kTickDate;  // 2024-03-05
constexpr int kToday = 20240306;

// The market's own hours: the live day's move with its trade date, the recalled day's are the
// hours' other day.
class CMarketHoursDay : public TickDayTest {
protected:
    CMarketHoursDay() : TickDayTest(false) {}
};

class StkDocRecallTicksTest : public CWithHisStoreLink<CMarketHoursDay> {
protected:
    StkDocRecallTicksTest()
    {
        m_files = std::make_shared<CHisMarketFiles>(*m_market, MarketFolder());
        m_market->SetHisFiles(m_files);
    }
    ~StkDocRecallTicksTest() override
    {
        m_doc.reset();
        m_link.ResetMarketsRealtime(m_store, 1);
        m_market->SetHisFiles(nullptr);
    }

    // The day's trades, and a quote that takes part in the close.
    void Trade(int date, const std::vector<std::pair<int, LONG>>& trades)
    {
        TradeOn(m_stk, date, trades);
        tagSTK_REPORT& r = m_stk->GetReport();
        r.fOpen = r.fHigh = r.fLow = r.fLast = static_cast<float>(trades.back().second) / 100;
    }
    std::unique_ptr<CStkHisData> Bars(int kind) { return m_stk->GetPeriodData(kind, 0, 0, 0, 0, false, false, false, 0, kind); }
    std::vector<time32_t> TickTimes()
    {
        std::vector<time32_t> times;
        if (const std::unique_ptr<CStkHisData> ticks = Bars(PERIOD_TICK))
            for (int i = 0; i < ticks->GetCount(); ++i) times.push_back((*ticks)[i].time);
        return times;
    }

    std::shared_ptr<CHisMarketFiles> m_files;
    std::unique_ptr<CStkDoc> m_doc;
};

TEST_F(StkDocRecallTicksTest, ARecordedDayShowsItsTicksAndIntradayBarsAgain)
{
    // The recorded day: three trades, kept by the close of day.
    m_market->SetTradeDate(MakeTime(kRecorded, 0));
    Trade(kRecorded, {{90030, 10100}, {90130, 10200}, {91010, 10050}});
    ASSERT_EQ(CloseMarketDay(*m_market, MakeTime(kRecorded, 0), {true, false, false, false}), 0);
    // The next day, live: one trade of its own.
    m_tickStore->ResetAll();
    m_clock.SetLocal(2024, 3, 6, 10, 0, 0);
    m_market->SetTradeDate(MakeTime(kToday, 0));
    Trade(kToday, {{93000, 9900}});
    const std::vector<time32_t> today = {At(93000, kToday)};
    EXPECT_EQ(TickTimes(), today);

    m_doc = std::make_unique<CStkDoc>();
    ASSERT_EQ(m_doc->SetRecallDate(MakeTime(kRecorded, 100000)), 1);
    const std::vector<time32_t> recorded = {At(90030), At(90130), At(91010)};
    EXPECT_EQ(TickTimes(), recorded);
    // The intraday chart's minute bars are the recorded day's session, its trades in their minutes.
    const std::unique_ptr<CStkHisData> trend = Bars(PERIOD_TREND);
    ASSERT_NE(trend, nullptr);
    ASSERT_GE(trend->GetCount(), 11);
    EXPECT_EQ((*trend)[0].time, At(90100));
    EXPECT_FLOAT_EQ((*trend)[0].fVolume, 10);
    EXPECT_FLOAT_EQ((*trend)[1].fClose, 102);
    EXPECT_FLOAT_EQ((*trend)[10].fClose, 100.5f);
    EXPECT_FLOAT_EQ((*trend)[10].fVolume, 10);

    // Live display while recall stays, then a day without a recording ends recall.
    m_doc->OnCmdMsg(ID_RECALL_DISPLAY, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(TickTimes(), today);
    m_doc->OnCmdMsg(ID_RECALL_DISPLAY, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(TickTimes(), recorded);
    EXPECT_EQ(m_doc->SetRecallDate(MakeTime(20240304, 100000)), 0);
    EXPECT_FALSE(m_store.IsHistoryRecall());
    EXPECT_FALSE(m_files->IsOldTickFileOpen(true));
    EXPECT_EQ(TickTimes(), today);
}

}  // namespace
