// A chart view on the shared document follows the quotes that the main frame's dispatch hands it.
#include <gtest/gtest.h>

#include "BaseObject/StkTickets.h"
#include "app/ShellMessages.h"
#include "app/WindowRegistry.h"
#include "app/shell/tests/FrameTestSupport.h"
#include "chart/ChartColors.h"
#include "Wfl/FncDrawItem.h"
#include "chart/StkMainChart.h"
#include "chart/tests/ScriptedRunner.h"
#include "chartview/ChartViewDefaults.h"
#include "chartview/ChartViewMessages.h"
#include "chartview/StkChartBrowse.h"
#include "chartview/StkChartView.h"
#include "chartview/infopanel/StkInfoPanel.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/VirtualKeys.h"
#include "quotedriver/DriverRecords.h"
#include "settings/ColorEntries.h"
#include "formulas/FormulaTree.h"
#include "formulas/Indicator.h"
#include "settings/ColorFontSchemes.h"
#include "settings/DisplayFonts.h"

// Last: Qt's keywords clash with the platform records above.
#include <QImage>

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

// The panel beside the charts shows the view's security, takes the clicks and the wheel that
// fall on it, and tells the frame which page it shows.
TEST_F(ChartViewFrameTest, TheInformationPanelFollowsTheViewsSecurityAndTakesItsInput)
{
    const StkHandle stk = AddStk("TW", "2330");
    const StkHandle next = AddStk("TW", "2317");
    for (const StkHandle& s : {stk, next}) {
        tagSTK_REPORT& quote = s->GetReport();
        quote.time = 1704270000;
        quote.fPrevClose = quote.fOpen = quote.fHigh = quote.fLow = quote.fLast = 100.0f;
    }
    CStkChartView& view = MakeChartView();
    view.SetPageList(nullptr, {stk, next});
    view.ChangeStock(stk, TRUE, FALSE);
    PumpPosted();
    CStkInfoPanel* panel = view.GetInfoPanel();
    ASSERT_TRUE(panel && view.m_bInfoPanel);
    EXPECT_EQ(panel->GetStock(), stk);
    EXPECT_EQ(panel->GetPanelRect(), view.m_rcInfo);
    {
        CClientDC dc(&view);
        view.OnDraw(&dc);
    }
    bool title = false;
    for (const tagCHART_TEXT& text : panel->m_arrTexts)
        title = title || text.text == "2330 ";
    EXPECT_TRUE(title);
    // Between the two cells of the book's last row, where no text falls.
    const int gap = (panel->m_rcQuote.left + panel->m_rcQuote.right) / 2 - 4;
    const QRgb back = view.GetBackingImage()->pixel(gap, panel->m_rcQuote.bottom - 3);
    EXPECT_EQ(RGB(qRed(back), qGreen(back), qBlue(back)), ChartColor(CLR_CHART_BACK));

    // A click on the tab of page 2.
    const int width = panel->m_rcTabRow.Width() / static_cast<int>(panel->m_arrPages.size());
    const CPoint tab(panel->m_rcTabRow.left + 2 * width + width / 2, panel->m_rcTabRow.top + 3);
    EXPECT_TRUE(view.PanelMouse(WM_LBUTTONDOWN, 0, tab));
    EXPECT_EQ(panel->m_nPage, CStkInfoPanel::PAGE_LEVELS);
    EXPECT_EQ(view.GetInfoPanelPage(), CStkInfoPanel::PAGE_LEVELS);
    EXPECT_FALSE(view.PanelMouse(WM_LBUTTONDOWN, 0, CPoint(view.m_rcCharts.left + 5, view.m_rcCharts.top + 5)));
    // The same through the window's own button messages, and the '+' key cycling back.
    const CPoint first(panel->m_rcTabRow.left + width / 2, panel->m_rcTabRow.top + 3);
    view.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(first.x, first.y));
    view.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(first.x, first.y));
    EXPECT_EQ(panel->m_nPage, panel->m_arrPages.front());
    view.SendMessage(WM_CHAR, '+', 0);
    EXPECT_NE(panel->m_nPage, panel->m_arrPages.front());

    // The wheel over the panel scrolls its list; over the charts it pages the security.
    CPoint inPanel(panel->m_rcList.left + 5, panel->m_rcList.top + 5);
    view.ClientToScreen(&inPanel);
    view.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), MAKELPARAM(inPanel.x, inPanel.y));
    EXPECT_EQ(view.m_stock, stk);
    CPoint inCharts(view.m_rcCharts.left + 5, view.m_rcCharts.top + 5);
    view.ClientToScreen(&inCharts);
    view.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), MAKELPARAM(inCharts.x, inCharts.y));
    PumpPosted();
    EXPECT_EQ(view.m_stock, next);
    EXPECT_EQ(panel->GetStock(), next);
}

// The panel's commentary page reads the view's own charts: what their formulas say at the bar
// the view's cursor stands on, following the cursor.
TEST_F(ChartViewFrameTest, TheCommentaryPageFollowsTheViewsChartsAndCursor)
{
    constexpr int kBars = 30;
    const StkHandle stk = AddStk("TW", "2330");
    CStkChartView& view = MakeChartView();
    view.ChangeStock(stk, TRUE, FALSE);
    PumpPosted();
    CScriptedRunner runner;  // every formula group of the view says this
    CFncDrawItem said;
    said.m_nKind = DRAW_EXPLAIN;
    said.Series(0).SetSize(kBars, 0);
    said.Series(1).SetSize(kBars, 0);
    said.Series(0)[kBars - 1] = 1.0f;  // on the newest bar only
    said.m_nFirstValid = 0;
    said.m_strText = "量增價漲";
    runner.AddDrawing(said);
    auto bars = std::make_unique<CStkHisData>(kBars, 8);
    for (int i = 0; i < kBars; ++i) {
        (*bars)[i] = tagHISDATA{};
        (*bars)[i].time = 1704182400 + 86400 * i;
        (*bars)[i].fOpen = (*bars)[i].fHigh = (*bars)[i].fLow = (*bars)[i].fClose = 50.0f + i;
        (*bars)[i].fVolume = 1000.0f;
    }
    view.LoadHistory(std::move(bars), FALSE, TRUE, FALSE);
    CStkInfoPanel* panel = view.GetInfoPanel();
    ASSERT_TRUE(panel && view.m_bInfoPanel);
    panel->SetPage(CStkInfoPanel::PAGE_COMMENTARY, FALSE);
    std::string titled;
    for (CStkChart* chart : view.m_charts)
        if (!chart->GetFirstGroupName().empty())
            titled = chart->GetFirstGroupName();
    ASSERT_FALSE(titled.empty()) << "the view's charts carry formulas";

    view.PanelFollowsCursor(kBars - 1);
    EXPECT_NE(panel->GetCommentaryText().find(titled + "\r\n量增價漲\r\n"), std::string::npos)
        << panel->GetCommentaryText();
    view.PanelFollowsCursor(kBars - 2);
    EXPECT_EQ(panel->GetCommentaryText().find("量增價漲"), std::string::npos) << "the cursor's bar says nothing";
}

// In browse mode the frame's dispatch queues the changed securities and its flush repaints their
// cells only.
TEST_F(ChartViewFrameTest, ABrowseGridRepaintsTheCellsOfChangedQuotesAtTheFlush)
{
    const StkArray list = {AddStk("TW", "2330"), AddStk("TW", "2317"), AddStk("TW", "1101")};
    for (const StkHandle& s : list) {
        tagSTK_REPORT& quote = s->GetReport();
        quote.time = 1704270000;
        quote.fPrevClose = quote.fOpen = quote.fHigh = quote.fLow = quote.fLast = 100.0f;
    }
    CStkChartView& view = MakeChartView();
    view.m_requestBatch = [](const tagDRV_BATCH_LIST&) {};
    view.m_requestList = [](const tagDRV_MIXED_LIST&) {};
    view.SetPageList(this, list);
    view.ChangeStock(list[0], TRUE, FALSE);
    view.SendMessage(WM_COMMAND, ID_BROWSE_MODE, 0);
    PumpPosted();
    ASSERT_TRUE(view.IsBrowseMode());
    const CStkChartBrowse& grid = *view.GetBrowseGrid();
    ASSERT_EQ(grid.GetCellsInUse(), 3);
    const int paints[] = {grid.GetPaintCount(0), grid.GetPaintCount(1), grid.GetPaintCount(2)};

    list[2]->GetReport().fLast = 101.0f;
    list[1]->GetReport().fLast = 99.0f;
    SendQuotes({list[2], list[1]});
    PumpPosted();
    EXPECT_EQ(grid.GetPaintCount(1), paints[1]);  // nothing before the flush
    Flush();
    EXPECT_EQ(grid.GetPaintCount(0), paints[0]);
    EXPECT_EQ(grid.GetPaintCount(1), paints[1] + 1);
    EXPECT_EQ(grid.GetPaintCount(2), paints[2] + 1);
}
