// A chart window in history recall shows the recorded day: the information panel's ticks and the
// intraday chart come from the day's quote file, not from today's tick store.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/SessionTime.h"
#include "BaseObject/dialogs/StkDoc.h"
#include "chart/StkDynaChart.h"
#include "chartview/infopanel/StkInfoPanel.h"
#include "chartview/tests/ChartViewTestSupport.h"
#include "history/DatedQuoteFile.h"
#include "history/HisMarketFiles.h"
#include "history/RecallTicks.h"
#include "history/tests/TickDayTestSupport.h"

namespace {

constexpr int kToday = 20240306;

class StkChartViewRecallTest : public CWithHisStoreLink<TickDayTest> {
protected:
    StkChartViewRecallTest()
    {
        m_files = std::make_shared<CHisMarketFiles>(*m_market, MarketFolder());
        m_market->SetHisFiles(m_files);
    }
    ~StkChartViewRecallTest() override
    {
        m_link.ResetMarketsRealtime(m_store, 1);
        m_market->SetHisFiles(nullptr);
    }
    // The day's ticks kept in its dated quote file as the close of day keeps them.
    void Record(int date)
    {
        CStkTickData ticks(0);
        ASSERT_GT(LoadStkTicks(m_stk, ticks, false), 0);
        CDatedQuoteFile day(*m_files, date, 1);
        ASSERT_TRUE(day.Begin());
        ASSERT_TRUE(day.Add(*m_stk, ticks));
        ASSERT_TRUE(day.Commit());
    }

    std::shared_ptr<CHisMarketFiles> m_files;
};

std::vector<time32_t> TimesOf(const CStkHisData* bars)
{
    std::vector<time32_t> times;
    for (int i = 0; bars && i < bars->GetCount(); ++i) times.push_back((*bars)[i].time);
    return times;
}

TEST_F(StkChartViewRecallTest, ThePanelAndTheIntradayChartShowTheRecalledDay)
{
    m_stk->GetReport().fPrevClose = 100;
    TradeOn(m_stk, kTickDate, {{90030, 10100}, {91530, 10400}, {100010, 9900}, {110000, 10250}});
    Record(kTickDate);
    m_tickStore->ResetAll();
    m_clock.SetLocal(2024, 3, 6, 10, 0, 0);
    TradeOn(m_stk, kToday, {{93000, 9800}});

    CViewTestWorld world;
    CStkDoc doc;
    ASSERT_EQ(doc.SetRecallDate(MakeTime(kTickDate, 100000)), 1);
    CChartWindow window(800, 500, &doc);
    CStkChartView& view = window.View();
    view.SetViewStock(m_stk);
    view.m_bStockSet = TRUE;
    view.SetPeriod(PERIOD_DAY, TRUE);
    // The panel beside the bars lists the recorded day's trades.
    CStkTickData& panelTicks = view.GetInfoPanel()->GetTickArray();
    ASSERT_EQ(panelTicks.GetCount(), 4);
    const auto lastTickTime = panelTicks[3].time;  // the tick record is packed: compare a copy
    EXPECT_EQ(lastTickTime, At(110000));

    view.SetPeriod(PERIOD_TREND, TRUE);
    ASSERT_TRUE(view.m_bDyna);
    PumpUiEvents();

    // The recorded day's session, its four trades in their minutes: none of today's.
    const CStkHisData* bars = view.m_pDynaChart->GetHisData();
    ASSERT_NE(bars, nullptr);
    ASSERT_GE(bars->GetCount(), 120);
    EXPECT_EQ((*bars)[0].time, At(90100));
    EXPECT_FLOAT_EQ((*bars)[15].fClose, 104);
    EXPECT_FLOAT_EQ((*bars)[15].fVolume, 10);
    EXPECT_FLOAT_EQ((*bars)[60].fClose, 99);

    view.Redraw(nullptr, TRUE);
    PumpUiEvents();
    EXPECT_FALSE(window.Grab("recalled-intraday").empty());
}

}  // namespace
