// A chart view on the shared document follows the quotes that the main frame's dispatch hands it.
#include <gtest/gtest.h>

#include "BaseObject/StkTickets.h"
#include "app/ShellMessages.h"
#include "app/WindowRegistry.h"
#include "app/shell/tests/FrameTestSupport.h"
#include "chart/StkMainChart.h"
#include "chartview/ChartViewDefaults.h"
#include "chartview/StkChartView.h"
#include "formulas/FormulaTree.h"
#include "formulas/Indicator.h"
#include "settings/ColorFontSchemes.h"
#include "settings/DisplayFonts.h"

namespace {

class ChartViewFrameTest : public FrameCoreTest {
protected:
    ChartViewFrameTest()
    {
        g_ColorFontSchemes.SetBuiltIn();
        CreateDisplayFonts(g_ColorFontSchemes.GetFonts());
        auto* vol = new CIndicator;
        vol->m_strName = "VOL";
        (*m_library).AddFormula(vol, FML_INDICATOR, FALSE);
        CChartViewDefaults::Get() = CChartViewDefaults();
    }
    CStkChartView& MakeChartView()
    {
        CStkChartView& view = MakeView<CStkChartView>();
        view.MoveWindow(0, 0, 600, 400);
        view.OnInitialUpdate();
        return view;
    }

    CInstalledObject<CFormulaTree> m_library;
};

}  // namespace

TEST_F(ChartViewFrameTest, TheDispatchedQuoteReachesTheShownSecurityOnly)
{
    const StkHandle stk = AddStk("TW", "2330");
    const StkHandle other = AddStk("TW", "2317");
    for (const StkHandle& s : {stk, other}) {
        tagSTK_REPORT& quote = s->GetReport();
        quote.time = 1704270000;
        quote.fPrevClose = quote.fOpen = quote.fHigh = quote.fLow = quote.fLast = 100.0f;
        quote.fVolume = 50.0f;
    }
    CStkChartView& view = MakeChartView();
    view.ChangeStock(stk, TRUE, FALSE);
    PumpPosted();
    ASSERT_TRUE(view.m_bStockSet);
    const int loads = view.m_nFullLoads;
    const int repaints = view.m_nQuoteRepaints;

    other->GetReport().fLast = 90.0f;
    SendQuotes({other});
    Flush();
    EXPECT_EQ(view.m_nFullLoads, loads);
    EXPECT_EQ(view.m_nQuoteRepaints, repaints);

    stk->GetReport().fLast = stk->GetReport().fHigh = 103.5f;
    stk->GetReport().fVolume = 80.0f;
    SendQuotes({stk});
    Flush();
    ASSERT_NE(view.m_pHisData, nullptr);
    EXPECT_EQ(view.m_pHisData->Last().fClose, 103.5f);
    EXPECT_EQ(view.m_pMainChart->GetHisData(), view.m_pHisData);
}

// The frame takes the ticket of a view's change of security, so that none is left waiting.
TEST_F(ChartViewFrameTest, TheFrameTakesTheShownSecuritysTicket)
{
    const StkHandle stk = AddStk("TW", "2330");
    const std::size_t waiting = CStkTickets::GetWaitingCount();
    EXPECT_EQ(Send(WM_STK_SHOWN, 0, CStkTickets::Issue(stk)), 0);
    EXPECT_EQ(CStkTickets::GetWaitingCount(), waiting);
}

// A program linking the chart view has it in the chart template's frame (the registering object
// is kept by the link, not dropped with the unused objects of the library).
TEST(ChartViewRegistration, TheChartTemplateMakesChartViews)
{
    EXPECT_EQ(CWindowRegistry::FindView(EViewSlot::chart), RUNTIME_CLASS(CStkChartView));
}
