// A chart window in browse mode, driven by its commands, keys, clicks and the frame's updates.
#include <gtest/gtest.h>

#include <QImage>

#include <memory>
#include <string>
#include <vector>

#include "BaseObject/PeriodKind.h"
#include "app/LayoutItem.h"
#include "chart/ChartColors.h"
#include "chart/StkBrowseChart.h"
#include "chartview/ChartViewMessages.h"
#include "chartview/StkChartBrowse.h"
#include "chartview/tests/ChartViewTestSupport.h"
#include "formulas/FormulaTree.h"
#include "formulas/Indicator.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/Menu.h"
#include "platform/ui/PrintInfo.h"
#include "platform/ui/MenuDefs.h"
#include "platform/ui/VirtualKeys.h"
#include "quotedriver/DriverRecords.h"
#include "settings/ColorEntries.h"

namespace {

// A window paging through a list of securities, its driver batches and menus recorded.
class CBrowseBed {
public:
    // Puts the view on the first of count securities, coded from 1000 upwards, so twenty of them
    // run from 1000 to 1019. Tests that start elsewhere change m_nPageIndex before entering browse
    // mode.
    explicit CBrowseBed(int count = 20) : window(600, 420)
    {
        // The crosshair switch is static and shared by all views, so it is cleared here and again
        // on destruction.
        CStkChartView::s_bCrossOn = FALSE;
        for (int i = 0; i < count; ++i)
            list.push_back(MakeStk(std::to_string(1000 + i).c_str()));
        // These three callbacks replace the way out to the driver and to the real menu. A batch is
        // remembered by its kind and a menu by its number, so a test can check what was asked for
        // and in which order.
        View().m_requestBatch = [this](const tagDRV_BATCH_LIST& batch) { batches.push_back(batch.nKind); };
        View().m_requestList = [](const tagDRV_MIXED_LIST&) {};
        View().m_openMenu = [this](int menu, CPoint) { menus.push_back(menu); };
        // The first argument marks where the list came from; the bed passes its own address as
        // that source.
        View().SetPageList(this, list);
        View().SetViewStock(list[0]);
        View().m_bStockSet = TRUE;
        View().m_nPageIndex = 0;
    }
    ~CBrowseBed() { CStkChartView::s_bCrossOn = FALSE; }
    CStkChartView& View() { return window.View(); }
    // Dereferences the grid without a check, so the tests call it after a command has put the view
    // into browse mode.
    CStkChartBrowse& Grid() { return *View().GetBrowseGrid(); }
    void Command(UINT id) { View().SendMessage(WM_COMMAND, id, 0); }
    void Key(UINT vk) { View().SendMessage(WM_KEYDOWN, vk, 1); }
    void Mouse(UINT message, CPoint pt) { View().SendMessage(message, 0, MAKELPARAM(pt.x, pt.y)); }
    CPoint Cell(int i) { return Grid().GetCell(i)->m_rcChart.CenterPoint(); }

    CViewTestWorld world;
    // Three charts per row make a grid of nine cells. Declared before the window, the option is in
    // force when the view is built and is put back after the view has gone.
    COptionScope size{EOption::ChartsPerRow, 3};
    CChartWindow window;
    StkArray list;
    std::vector<int> batches;
    std::vector<int> menus;
};

BOOL Checked(CMenu& m, UINT id) { return (m.GetMenuState(id, MF_BYCOMMAND) & MF_CHECKED) != 0; }

// Twenty securities in nine cells, starting at 18, make the page wrap round the end of the list:
// it shows 18 and 19 and then 0 to 6.
TEST(StkChartViewBrowse, TheCommandSwitchesTheGridInAndTheKeysAndCommandsPageAndZoomIt)
{
    CBrowseBed bed;
    bed.View().m_nPageIndex = 18;
    bed.Command(ID_BROWSE_MODE);
    ASSERT_TRUE(bed.View().IsBrowseMode());
    CStkChartBrowse& grid = bed.Grid();
    EXPECT_EQ(grid.GetCellsInUse(), 9);
    EXPECT_EQ(grid.GetPageStart(), 18);
    EXPECT_EQ(bed.batches, (std::vector<int>{4, 1}));  // the day bars, then the quotes

    // The steps build on one another. Paging moves by nine and wraps at twenty: 18 + 9 = 27 gives
    // 7, and 7 - 9 = -2 gives 18. More bars means half as many again, 60 to 90 to 135; fewer means
    // half, 135 to 68 after rounding up, then 34.
    const struct {
        bool key;
        UINT id;
        int start;
        int bars;
    } steps[] = {
        {true, VK_NEXT, 7, 60},
        {true, VK_PRIOR, 18, 60},
        {false, ID_BROWSE_NEXT_PAGE, 7, 60},
        {false, ID_BROWSE_PREV_PAGE, 18, 60},
        {true, VK_DOWN, 18, 90},
        {false, ID_BROWSE_MORE_BARS, 18, 135},
        {false, ID_BROWSE_FEWER_BARS, 18, 68},
        {true, VK_UP, 18, 34},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.id);
        if (s.key)
            bed.Key(s.id);
        else
            bed.Command(s.id);
        EXPECT_EQ(grid.GetPageStart(), s.start);
        EXPECT_EQ(grid.GetBarsPerCell(), s.bars);
    }
    // Five pages have been shown, the first one and four page steps, with two requests each. The
    // four zoom steps asked the driver for nothing.
    EXPECT_EQ(bed.batches.size(), 2u * 5);  // one pair per page shown
    // The timer message is sent directly, so the test does not have to wait for the interval. It
    // must page like the Next command and stay in browse mode.
    bed.View().SendMessage(WM_TIMER, CStkChartView::kAutoPageTimer, 0);  // automatic paging
    EXPECT_TRUE(bed.View().IsBrowseMode());
    EXPECT_EQ(grid.GetPageStart(), 7);
    bed.Key(VK_PRIOR);

    bed.Key(VK_ESCAPE);
    EXPECT_FALSE(bed.View().IsBrowseMode());
    bed.Key(VK_NEXT);  // the view's own paging again
    // After Escape the Page Down key belongs to the view again, so the grid's page start must not
    // have moved from 18.
    EXPECT_EQ(grid.GetPageStart(), 18);
}

// With one security per cell the position opened is (18 + cell) modulo 20: cell 1 gives 19, cell 2
// gives 0, cell 3 gives 1. In the other two layouts every cell shows the same security, so the
// position stays 18 and the period is what varies.
TEST(StkChartViewBrowse, OpeningACellShowsItsOwnSecurityAndPeriod)
{
    const struct {
        const char* how;
        int layout;
        int cell;
        bool enter;
        int position;
        int period;
    } cases[] = {
        {"double click on a wrapped page", CStkChartBrowse::LAYOUT_STOCKS, 3, false, 1, PERIOD_DAY},
        {"Enter on a wrapped page", CStkChartBrowse::LAYOUT_STOCKS, 2, true, 0, PERIOD_DAY},
        {"Enter before the wrap", CStkChartBrowse::LAYOUT_STOCKS, 1, true, 19, PERIOD_DAY},
        {"a period cell", CStkChartBrowse::LAYOUT_PERIODS, 4, false, 18, PERIOD_MIN15},
        {"a panorama K-line cell", CStkChartBrowse::LAYOUT_PANORAMA, 4, true, 18, PERIOD_MIN5},
        {"the panorama's last page", CStkChartBrowse::LAYOUT_PANORAMA, 8, true, 18, PERIOD_TREND},
        // A 3 x 3 panorama's pages after its six K-line cells are intraday, whatever the table's
        // entries at their places say.
        {"the panorama's first page", CStkChartBrowse::LAYOUT_PANORAMA, 6, false, 18, PERIOD_TREND},
        {"the panorama's middle page", CStkChartBrowse::LAYOUT_PANORAMA, 7, true, 18, PERIOD_TREND},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // Opening a cell leaves browse mode and changes the view's security and period, so each
        // case needs a new bed.
        CBrowseBed bed;
        bed.View().m_nPageIndex = 18;
        // A layout command sent from the ordinary chart also switches browse mode on; no separate
        // command is needed.
        bed.Command(ID_BROWSE_LAYOUT_FIRST + static_cast<UINT>(c.layout));
        ASSERT_TRUE(bed.View().IsBrowseMode());
        ASSERT_EQ(bed.Grid().GetLayout(), c.layout);
        // Enter opens the selected cell, so a click has to select it first. A double click names
        // its cell by position and needs no selection.
        if (c.enter) {
            bed.Mouse(WM_LBUTTONDOWN, bed.Cell(c.cell));
            bed.Mouse(WM_LBUTTONUP, bed.Cell(c.cell));
            EXPECT_EQ(bed.Grid().GetSelected(), c.cell);
            bed.Key(VK_RETURN);
        } else {
            bed.Mouse(WM_LBUTTONDBLCLK, bed.Cell(c.cell));
        }
        EXPECT_FALSE(bed.View().IsBrowseMode());
        EXPECT_EQ(bed.View().m_nPageIndex, c.position);
        EXPECT_EQ(bed.View().GetViewStk(), bed.list[static_cast<size_t>(c.position)]);
        EXPECT_EQ(bed.View().GetPeriod(), c.period);
    }
}

TEST(StkChartViewBrowse, APeriodCommandReachesTheCellsItConcerns)
{
    CBrowseBed bed;
    bed.Command(ID_BROWSE_MODE);
    // Forgets the requests made on entering browse mode, so that those caused by the period change
    // stand alone.
    bed.batches.clear();
    // Period kinds count from 1 while the commands start at ID_PERIOD_FIRST, hence the
    // subtraction.
    bed.Command(ID_PERIOD_FIRST + PERIOD_MIN5 - 1);
    for (int i = 0; i < bed.Grid().GetCellsInUse(); ++i)
        EXPECT_EQ(bed.Grid().GetCell(i)->m_nPeriodKind, PERIOD_MIN5) << i;
    // The bar request has another kind than the 4 seen for day bars, and the quote request follows
    // it as before.
    EXPECT_EQ(bed.batches, (std::vector<int>{3, 1}));
    EXPECT_TRUE(bed.View().IsBrowseMode());

    // One security in several periods: only the selected cell takes it.
    bed.Command(ID_BROWSE_LAYOUT_FIRST + CStkChartBrowse::LAYOUT_PERIODS);
    // Pressing the button is enough to select the cell, and the period command that follows acts
    // on that selection.
    bed.Mouse(WM_LBUTTONDOWN, bed.Cell(2));
    bed.Command(ID_PERIOD_FIRST + PERIOD_MONTH - 1);
    EXPECT_EQ(bed.Grid().GetCell(2)->m_nPeriodKind, PERIOD_MONTH);
    EXPECT_EQ(bed.Grid().GetCell(1)->m_nPeriodKind, 2);
    // The cell's choice is found by its place even though day is the period passed in, so it has
    // been recorded beyond the cell itself.
    EXPECT_EQ(bed.Grid().CellPeriod(2, PERIOD_DAY), PERIOD_MONTH);
    // ID_PERIOD_FIRST + 2 stands for period kind 3. Cell 2 is still selected, so the command
    // writes that value over the month recorded for it.
    bed.Command(ID_PERIOD_FIRST + 2);  // the settings' entry as it was
}

// The grid has at most one formula, shared by its cells. Applying the same one again works as a
// switch that takes it off, even when other parameter values come with it.
TEST(StkChartViewBrowse, TheGridTakesAMainChartIndicatorAndTheRemoveCommandDropsIt)
{
    CBrowseBed bed;
    auto* ma = dynamic_cast<CIndicator*>(bed.world.Library().FindFormula("MA", FML_INDICATOR));
    ASSERT_NE(ma, nullptr);
    ma->m_bOverlay = 1;  // "主圖疊加": it goes onto the main chart
    // The library's own formula object is changed here, so both fields are set back to 0 at the
    // end of the test.
    ma->m_nParamCount = 1;
    ma->m_aParam[0].fDefault = 5.0f;
    Rebuild(bed.View(), "K;VOL", 2);
    // Applied before browse mode, without values of its own, so the grid must later pick up both
    // the indicator and its default of 5.
    bed.View().ApplyFormula(ma, nullptr, FALSE, FALSE, nullptr, TRUE);  // outside browse mode: the main chart's
    bed.Command(ID_BROWSE_MODE);
    EXPECT_EQ(bed.Grid().GetFormula(), ma);  // the main chart's indicator comes along
    EXPECT_FLOAT_EQ(bed.Grid().GetParams()[0], 5.0f);

    const float values[] = {8.0f};
    // The grid holds the formula with 5 and now gets it with 8, and still it is removed, not
    // updated. The false result tells the caller that nothing is applied any more.
    EXPECT_FALSE(bed.View().ApplyFormula(ma, nullptr, FALSE, FALSE, values, TRUE));  // the same again: none
    EXPECT_EQ(bed.Grid().GetFormula(), nullptr);
    bed.View().ApplyFormula(ma, nullptr, FALSE, FALSE, values, TRUE);
    EXPECT_FLOAT_EQ(bed.Grid().GetParams()[0], 8.0f);
    // Checking one of the cells shows that the formula was passed on and is not just noted in the
    // grid.
    EXPECT_EQ(bed.Grid().GetCell(3)->GetFormula(), ma);
    CFormula* macd = bed.world.Library().FindFormula("MACD", FML_INDICATOR);
    // MACD has not been marked as a main-chart overlay, so the grid has no place for it and must
    // keep the formula it has.
    bed.View().ApplyFormula(macd, nullptr, FALSE, FALSE, nullptr, TRUE);  // not a main-chart indicator
    EXPECT_EQ(bed.Grid().GetFormula(), ma);

    bed.Command(ID_REMOVE_BROWSE_FORMULA);
    EXPECT_EQ(bed.Grid().GetFormula(), nullptr);
    ma->m_bOverlay = 0;
    ma->m_nParamCount = 0;
}

TEST(StkChartViewBrowse, TheRightButtonOpensTheBrowseMenuWithTheGridsChoicesTicked)
{
    CBrowseBed bed;
    bed.Command(ID_BROWSE_MODE);
    bed.Command(ID_BROWSE_LAYOUT_FIRST + 1);
    bed.Command(ID_MAIN_AXIS_FIRST + 4);
    EXPECT_EQ(bed.Grid().GetCoordType(), 4);
    // The press and the release are both sent, as a real click would do, and together they must
    // ask for one menu.
    bed.Mouse(WM_RBUTTONDOWN, bed.Cell(0));
    bed.Mouse(WM_RBUTTONUP, bed.Cell(0));
    EXPECT_EQ(bed.menus, (std::vector<int>{CStkChartView::MENU_BROWSE}));

    CMenu menu;
    UINT flags = 0;
    // Prepares the menu without showing it, which lets the test read the ticks straight from its
    // items.
    CMenu* popup = bed.View().PrepareContextMenu(CStkChartView::MENU_BROWSE, CPoint(), menu, flags);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Checked(*popup, ID_BROWSE_MODE));
    // Walks through the whole range of layout commands, so a second tick left on an old layout
    // would be noticed too.
    for (UINT id = ID_BROWSE_LAYOUT_FIRST; id <= ID_BROWSE_LAYOUT_LAST; ++id)
        EXPECT_EQ(Checked(*popup, id), id == ID_BROWSE_LAYOUT_FIRST + 1) << id;
    EXPECT_TRUE(Checked(*popup, ID_MAIN_AXIS_FIRST + 4));
    EXPECT_FALSE(Checked(*popup, ID_MAIN_AXIS_FIRST));
    EXPECT_TRUE(Checked(*popup, ID_PERIOD_FIRST + PERIOD_DAY - 1));
    CMenu other;
    // In browse mode the period menu of the ordinary chart is not offered: no popup comes back.
    EXPECT_EQ(bed.View().PrepareContextMenu(CStkChartView::MENU_PERIOD, CPoint(), other, flags), nullptr);
}

TEST(StkChartViewBrowse, TheFramesUpdatesRepaintTheChangedCellsAtItsFlush)
{
    // Five securities leave slots 5 to 8 of the nine empty, which the last check relies on.
    CBrowseBed bed(5);
    bed.Command(ID_BROWSE_MODE);
    CStkChartBrowse& grid = bed.Grid();
    // Entering browse mode has already painted cells, so the counts are taken here and later
    // compared by difference.
    std::vector<int> paints;
    for (int i = 0; i < grid.GetCellCount(); ++i)
        paints.push_back(grid.GetPaintCount(i));
    // With true as the second argument the change is just noted. The count stays the same until
    // the flush, so several updates can share one repaint.
    bed.View().UpdateBrowseStk(bed.list[2], true);
    EXPECT_EQ(grid.GetPaintCount(2), paints[2]);
    bed.View().FlushBrowse();
    for (int i = 0; i < grid.GetCellCount(); ++i)
        EXPECT_EQ(grid.GetPaintCount(i), paints[static_cast<size_t>(i)] + (i == 2 ? 1 : 0)) << i;
    // An empty handle stands for every security and false asks for painting now. Cell 4 gains its
    // first extra paint, while cell 7, without a security, gains none.
    bed.View().UpdateBrowseStk(StkHandle(), false);  // every cell at once
    EXPECT_EQ(grid.GetPaintCount(4), paints[4] + 1);
    EXPECT_EQ(grid.GetPaintCount(7), paints[7]);  // a slot not in use
}

TEST(StkChartViewBrowse, TheGridFillsTheWindowWithEmptySlotsBehindAShortList)
{
    CBrowseBed bed(5);
    bed.Command(ID_BROWSE_MODE);
    {
        // The inner block ends the DC's life before the window's image is read.
        CClientDC dc(&bed.View());
        bed.View().OnDraw(&dc);
    }
    bed.window.Grab("browse-grid");
    const QImage& image = bed.window.Image();
    CStkChartBrowse& grid = bed.Grid();
    // Turns the image's pixel into a COLORREF, the form the colour table uses, so the two can be
    // compared directly.
    const auto at = [&](int x, int y) {
        const QRgb p = image.pixel(x, y);
        return RGB(qRed(p), qGreen(p), qBlue(p));
    };
    const CRect last = grid.GetCell(8)->m_rcChart;
    // Any remainder of dividing the client area by three must not leave a strip: the ninth cell
    // has to end exactly on the right and bottom edges.
    EXPECT_EQ(last.right, bed.View().m_rcClient.right);
    EXPECT_EQ(last.bottom, bed.View().m_rcClient.bottom);
    // The ninth slot has no security, but it is still filled with the background colour, so
    // nothing old shows through.
    EXPECT_EQ(at(last.left + 2, last.top + 2), ChartColor(CLR_CHART_BACK));
    const CRect first = grid.GetCell(0)->m_rcChart;
    // The first cell carries the highlight frame on its left edge, checked halfway down; the
    // second cell must not have one.
    EXPECT_EQ(at(first.left, first.CenterPoint().y), ChartColor(CLR_HIGHLIGHT_BACK + 1));
    EXPECT_EQ(at(grid.GetCell(1)->m_rcChart.left + 1, first.CenterPoint().y), ChartColor(CLR_CHART_BACK));
}

}  // namespace

// The grid is what the window's picture, its printed page and its saved layout show.
TEST(StkChartViewBrowse, ThePictureThePrintedPageAndTheSavedLayoutShowTheGrid)
{
    CBrowseBed bed(5);
    bed.Command(ID_BROWSE_MODE);
    CStkChartBrowse& grid = bed.Grid();
    // Each layout is saved under its own number, and bit 4 of the flags has to be set for all
    // three of them.
    for (int layout = CStkChartBrowse::LAYOUT_STOCKS; layout <= CStkChartBrowse::LAYOUT_PANORAMA; ++layout) {
        bed.Command(ID_BROWSE_LAYOUT_FIRST + static_cast<UINT>(layout));
        CLayoutItem item;
        bed.View().SaveState(item);
        EXPECT_EQ(item.m_nBrowseKind, layout);
        EXPECT_NE(item.m_dwFlags & 4u, 0u) << layout;
    }
    // Goes back to the first layout before counting, so that cell 0's paints are compared within
    // one layout.
    bed.Command(ID_BROWSE_LAYOUT_FIRST);
    const int before = grid.GetPaintCount(0);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, 800, 600);
    CBitmap* pOld = dc.SelectObject(&bitmap);
    bed.View().RenderTo(&dc, CRect(0, 0, 800, 600));
    // The old bitmap goes back into the DC before the new one is destroyed, because GDI does not
    // delete a bitmap that is still selected.
    dc.SelectObject(pOld);
    // One more paint of cell 0 shows that the picture was drawn by the grid and not by the
    // ordinary charts; the print preview below must add one again.
    EXPECT_EQ(grid.GetPaintCount(0), before + 1);

    CPrintInfo info;
    info.m_bPreview = TRUE;
    ASSERT_TRUE(bed.View().OnPreparePrinting(&info));
    std::vector<QImage> pages;
    EXPECT_EQ(bed.View().RenderPreviewPages(info, pages), 1);
    EXPECT_EQ(grid.GetPaintCount(0), before + 2);
    EXPECT_TRUE(bed.View().IsBrowseMode());
}
