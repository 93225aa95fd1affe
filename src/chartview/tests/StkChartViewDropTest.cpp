// Securities dropped from a quote list onto the chart view.
#include <gtest/gtest.h>

#include "BaseObject/dialogs/tests/DialogTestSupport.h"
#include "chart/StkMainChart.h"
#include "chart/AddedCandlesItem.h"
#include "chartview/tests/ChartViewTestSupport.h"

namespace {

// Both drops go through the same call, ToggleOverlayStock: the first adds the security to m_added,
// the second, with the same handle, finds it there and takes it out again.
TEST(StkChartViewDrop, ADroppedSecurityIsOverlaidOnTheMainChartAndTakenAwayByASecondDrop)
{
    dlgtest::CTestMarket market;
    CViewTestWorld world;
    CChartWindow window{800, 500};
    CStkChartView& view = window.View();
    const StkHandle shown = MakeStk("2330");
    shown->SetMarketIndex(0);
    // The bars come from LoadHistory directly, so the security and m_bStockSet are put in place by
    // hand before it.
    view.SetViewStock(shown);
    view.m_bStockSet = TRUE;
    view.LoadHistory(DayBars(20), FALSE, TRUE, FALSE);
    const CRect main = view.m_pMainChart->GetRect();
    ASSERT_FALSE(main.IsRectEmpty());
    // The hit test takes client coordinates: the chart's centre counts, a point left of and above
    // the window does not.
    EXPECT_TRUE(view.HasChartAt(main.CenterPoint()));
    EXPECT_FALSE(view.HasChartAt(POINT{-5, -5}));

    const StkHandle dropped = MakeStk("2317");
    dropped->SetMarketIndex(0);
    view.ToggleOverlayStock(dropped);
    ASSERT_EQ(view.m_pMainChart->m_added.size(), 1u);
    EXPECT_EQ(view.m_pMainChart->m_added[0]->m_spStk, dropped);
    view.ToggleOverlayStock(dropped);
    EXPECT_TRUE(view.m_pMainChart->m_added.empty());
    EXPECT_EQ(view.GetViewStk(), shown) << "an overlay leaves the shown security";
}

}  // namespace
