// The crosshair, the hover hints, the cursor kinds and the wheel of a chart window, driven by
// mouse messages.
#include <gtest/gtest.h>

#include "BaseObject/Stk.h"
#include "chart/CandleSeries.h"
#include "chart/ChartAxis.h"
#include "chart/DateTimeAxis.h"
#include "chart/StkDynaChart.h"
#include "chart/StkMainChart.h"
#include "chartview/ChartHints.h"
#include "chartview/infopanel/StkInfoPanel.h"
#include "chartview/tests/ChartViewTestSupport.h"
#include "platform/sys/WinMessages.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/CursorApi.h"

namespace {

// A painted window of three charts over 60 day bars, with the crosshair on.
class CCrossBed {
public:
    // The charts and their heights are set before the history is loaded. The final paint matters
    // because the tests take mouse positions from the painted charts.
    explicit CCrossBed(int bars = 60)
    {
        CStkChartView::s_bCrossOn = TRUE;
        Rebuild(View(), "MA;MACD;KDJ", 3);
        View().ApplyChartRatios();
        View().SetViewStock(stk);
        View().m_bStockSet = TRUE;
        View().LoadHistory(DayBars(bars), FALSE, TRUE, FALSE);
        Paint();
    }
    // The switch is static, so it would stay on for views made by later tests.
    ~CCrossBed() { CStkChartView::s_bCrossOn = FALSE; }
    CStkChartView& View() { return window.View(); }
    void Paint()
    {
        CClientDC dc(&View());
        View().OnDraw(&dc);
    }
    // The client position is packed into lParam and no button or key is reported, which makes it a
    // plain hover and not a drag.
    void Move(int x, int y) { View().SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(x, y)); }
    // Takes a copy with pixels of its own, since the window goes on drawing into the same image.
    QImage Picture() { return window.Image().copy(); }
    // Turns fractions of a chart's plot area into client pixels: 0.5 and 0.5 give the middle. The
    // result is cut to whole pixels, and tests stay independent of the window's exact layout.
    CPoint PlotPoint(double fx, double fy, int chart = 0)
    {
        const CRect rc = View().m_charts[static_cast<size_t>(chart)]->m_rcPlot;
        return CPoint(rc.left + static_cast<int>(fx * rc.Width()), rc.top + static_cast<int>(fy * rc.Height()));
    }

    CViewTestWorld world;
    CChartWindow window{800, 500};
    StkHandle stk = MakeStk("2330");
};

}  // namespace

// XOR lines and saved label backgrounds put every pixel back, whatever side the labels took. The
// titles show the crosshair's bar, so the comparison starts and ends on one bar.
TEST(StkChartViewCross, MovingAndErasingLeavesThePictureAsItWas)
{
    CCrossBed bed;
    CStkChartView& view = bed.View();
    const CPoint mid = bed.PlotPoint(0.5, 0.5);
    // Moves to the middle and leaves again before the picture is taken, so that the titles already
    // show the middle bar in it.
    bed.Move(mid.x, mid.y);
    view.SendMessage(WM_MOUSELEAVE, 0, 0);
    const QImage before = bed.Picture();
    // One pixel lower is a new position on the same column, so the titles keep their bar and the
    // difference comes from the crosshair.
    bed.Move(mid.x, mid.y + 1);
    EXPECT_TRUE(view.m_bCrossLines);
    EXPECT_TRUE(view.m_bCrossLabels);
    EXPECT_NE(bed.Picture(), before);
    const int lineY = view.m_charts[1]->m_rcPlot.top + 5;  // on the vertical line, far from the labels
    // Inverting with 0xC0C0C0 turns a white pixel, 0xFFFFFF, into 0x3F3F3F, and doing it again
    // restores white. That is how a line comes off without a repaint.
    EXPECT_EQ(bed.Picture().pixel(mid.x, lineY) & 0xFFFFFF, (before.pixel(mid.x, lineY) ^ 0xC0C0C0) & 0xFFFFFF);
    bed.Move(mid.x, mid.y);
    view.SendMessage(WM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(view.m_bCrossLines);
    EXPECT_FALSE(view.m_bCrossLabels);
    EXPECT_EQ(bed.Picture(), before);

    // Jumps about all three charts in uneven steps of 37 and 13 pixels. The remainders keep each
    // point strictly inside its plot, and any label background put back wrongly would stay visible
    // in the final comparison.
    for (int i = 0; i < 200; ++i) {
        const int chart = i % 3;
        const CRect plot = view.m_charts[static_cast<size_t>(chart)]->m_rcPlot;
        bed.Move(plot.left + 1 + (i * 37) % (plot.Width() - 2), plot.top + 1 + (i * 13) % (plot.Height() - 2));
    }
    const CRect main = view.m_charts[0]->m_rcPlot;
    bed.Move(main.right - 2, main.top + 1);  // the labels at the right end and the top
    // Ends on the bar the first picture was taken with; on another bar the titles alone would make
    // the pictures differ.
    bed.Move(mid.x, mid.y);
    view.SendMessage(WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(bed.Picture(), before);
}

TEST(StkChartViewCross, LabelsNearTheEndsStayInsideAndComeOffFromThere)
{
    CCrossBed bed;
    CStkChartView& view = bed.View();
    const CRect axis = view.m_pXAxis->GetRect();
    const CRect main = view.m_charts[0]->m_rcPlot;
    const int x = main.right - 3;
    // Visits the spot once and erases the cross, so the titles in the reference picture already
    // belong to this bar.
    bed.Move(x, main.top + 2);
    view.EraseCross(nullptr);
    const QImage before = bed.Picture();
    // Makes the view forget where the pointer was, so the next move to the very same point counts
    // as a movement.
    view.m_ptMouse = CPoint(-1, -1);
    bed.Move(x, main.top + 2);
    const QImage with = bed.Picture();
    const int y = axis.top + view.m_nTimeAxisHeight / 2;
    // The time label went left of the line: changed pixels there, none right of it.
    EXPECT_NE(with.pixel(x - view.m_nTimeLabelWidth / 2, y), before.pixel(x - view.m_nTimeLabelWidth / 2, y));
    EXPECT_EQ(with.pixel(x + 2, y), before.pixel(x + 2, y));
    // The value label near the top was saved from row 0.
    const int left = view.m_charts[0]->m_pYAxis->GetRect().left;
    // Compares the axis strip from the window's top edge down to the pointer, where a label
    // centred on so high a point would be cut off.
    EXPECT_NE(with.copy(left, 0, view.m_nAxisWidth, main.top + 2), before.copy(left, 0, view.m_nAxisWidth, main.top + 2));
    view.EraseCross(nullptr);
    EXPECT_EQ(bed.Picture(), before);
}

TEST(StkChartViewCross, TimeLabels)
{
    const time32_t t = 1704270600;  // 2024-01-03 16:30:00 in Taipei, a Wednesday
    struct tagCASE {
        time32_t t;
        int period;
        const char* text;
    };
    // The kinds fall into three forms: date with weekday, day with seconds, and date with minutes.
    // A time of 0 gives the empty mark, and so does kFirstRealTime itself, so a real time has to
    // lie beyond that limit.
    const tagCASE cases[] = {
        {t, 8, "24/01/03,三"}, {t, 12, "24/01/03,三"}, {t, 2, "03,16:30:00"}, {t, 14, "03,16:30:00"},
        {t, 4, "01/03,16:30"}, {t, 13, "01/03,16:30"}, {0, 8, CChartHints::kEmptyValue},
        {CChartHints::kFirstRealTime, 4, CChartHints::kEmptyValue},
    };
    for (const tagCASE& c : cases)
        EXPECT_EQ(CChartHints::BarTimeLabel(c.t, c.period), c.text) << c.period << " " << c.t;
    // The number in brackets is the minute's index counted from 1, so index 9 shows 10. With TRUE
    // the date takes its place.
    EXPECT_EQ(CChartHints::MinuteTimeLabel(t, 9, FALSE), "16:30(10)");
    EXPECT_EQ(CChartHints::MinuteTimeLabel(t, 9, TRUE), "01/03 16:30");
    EXPECT_EQ(CChartHints::MinuteTimeLabel(0, 9, FALSE), CChartHints::kEmptyValue);
}

// Past the last bar the titles mark the empty slot; the panel and the data window get the last bar.
TEST(StkChartViewCross, AnEmptySlotMarksItselfInTheTitlesOnly)
{
    CCrossBed bed(60);
    CStkChartView& view = bed.View();
    // The test needs more slots on the axis than there are bars; otherwise the last slot would
    // hold a real bar.
    ASSERT_GT(view.m_nBarCount, 60);
    const int slot = view.m_nFirstBar + view.m_nBarCount - 1;
    const int x = view.m_pXAxis->IndexToPixel(static_cast<float>(slot));
    bed.Move(x, bed.PlotPoint(0.5, 0.5).y);
    // The titles get the slot's own index, in the main chart and in the third chart alike, while
    // the two indexes checked below stop at 59, the last of 60 bars.
    EXPECT_EQ(view.m_pMainChart->m_nTitleBar, slot);
    EXPECT_EQ(view.m_charts[2]->m_nTitleBar, slot);
    EXPECT_EQ(view.m_nPanelBar, 59);
    EXPECT_EQ(view.m_nCursorBar, 59);
}

TEST(StkChartViewHover, CursorKindsByRegion)
{
    CCrossBed bed;
    CStkChartView& view = bed.View();
    const CRect axis = view.m_pMainChart->m_rcYAxis;
    const CRect row0 = view.m_charts[0]->GetRect();
    const CPoint plot = bed.PlotPoint(0.5, 0.5);
    // Forty pixels below the top of the axis is the part that answers with the price-axis cursor.
    // Five pixels above its bottom end, in a later case, it does not.
    const CPoint inner(axis.left + 2, axis.top + 40);
    struct tagCASE {
        const char* where;
        CPoint pt;
        int tool;
        BOOL pan, measure;
        int kind;
    };
    const tagCASE cases[] = {
        {"browse button", CPoint(axis.right - 5, view.m_rcCharts.top + 3), 0, FALSE, FALSE, CStkChartView::CURSOR_BROWSE_BUTTON},
        {"info splitter", CPoint(view.m_nChartsWidth, 100), 0, FALSE, FALSE, CStkChartView::CURSOR_COLUMN_SPLIT},
        {"text tool", plot, 14, FALSE, FALSE, CStkChartView::CURSOR_TEXT},
        {"symbol tool", plot, 34, FALSE, FALSE, CStkChartView::CURSOR_TEXT},
        {"up arrow", plot, 18, FALSE, FALSE, CStkChartView::CURSOR_UP_ARROW},
        {"down arrow", plot, 19, FALSE, FALSE, CStkChartView::CURSOR_DOWN_ARROW},
        {"line tool", plot, 1, FALSE, FALSE, CStkChartView::CURSOR_DRAW},
        {"row splitter", CPoint(plot.x, row0.bottom), 0, FALSE, FALSE, CStkChartView::CURSOR_ROW_SPLIT},
        {"time axis", CPoint(plot.x, view.m_pXAxis->GetRect().top + 2), 0, FALSE, FALSE, CStkChartView::CURSOR_TIME_AXIS},
        {"inner price axis", inner, 0, FALSE, FALSE, CStkChartView::CURSOR_PRICE_AXIS},
        {"price axis end", CPoint(axis.left + 2, axis.bottom - 5), 0, FALSE, FALSE, CStkChartView::CURSOR_NONE},
        {"pan", plot, 0, TRUE, FALSE, CStkChartView::CURSOR_PAN},
        {"measure", plot, 0, FALSE, TRUE, CStkChartView::CURSOR_MEASURE},
        {"plain plot", plot, 0, FALSE, FALSE, CStkChartView::CURSOR_NONE},
    };
    for (const tagCASE& c : cases) {
        // Tool, pan and measure are all written anew for each case, so none of them carries over
        // from the case before.
        view.m_nDrawTool = c.tool;
        view.m_bPanMode = c.pan;
        view.m_bMeasuring = c.measure;
        // 99 is not one of the cursor kinds, so the value compared afterwards must have been set
        // by this move. Clearing the mouse position makes repeated points, such as plot, count as
        // moves.
        view.m_nCursor = 99;
        view.m_ptMouse = CPoint(-1, -1);
        bed.Move(c.pt.x, c.pt.y);
        EXPECT_EQ(view.m_nCursor, c.kind) << c.where;
    }
    // Each kind has its own cursor; 9 is the system's.
    for (int kind = 1; kind <= CStkChartView::CURSOR_KIND_16; ++kind) {
        const UINT id = CStkChartView::CursorResource(kind);
        // Both sides are truth values: the resource number is 0 for the text cursor and for no
        // other kind in the loop.
        EXPECT_EQ(id == 0, kind == CStkChartView::CURSOR_TEXT) << kind;
        if (id != 0) {
            EXPECT_NE(::LoadCursor(nullptr, id), nullptr) << "the program's art for kind " << kind;
        }
    }
}

TEST(StkChartViewHover, UsageNoteCuts)
{
    // Builds a note of total letters with a line break after each width letters, and none at the
    // start. 900 letters at 50 a line make 18 lines and 17 breaks, 934 characters in all.
    auto lines = [](int total, int width) {
        std::string text;
        for (int i = 0; i < total; ++i) {
            if (i > 0 && i % width == 0)
                text += "\r\n";
            text += static_cast<char>('a' + i % 26);
        }
        return text;
    };
    const std::string one = std::string(1200, 'x');
    // A note without line breaks is cut after 100 characters, however long it is.
    EXPECT_EQ(CChartHints::CutUsageNote(one), one.substr(0, 100) + CChartHints::kCutMark);
    const std::string whole = lines(900, 50);
    EXPECT_EQ(CChartHints::CutUsageNote(whole), whole);
    const std::string many = lines(1200, 50);
    // With line breaks the limit is far higher. These 24 lines have 1200 letters and 23 breaks,
    // 1246 characters, and are cut after 1001, while the 934 characters above stay whole.
    EXPECT_EQ(CChartHints::CutUsageNote(many), many.substr(0, 1001) + CChartHints::kCutMark);
    EXPECT_EQ(CChartHints::CutUsageNote(""), "");
    // Characters, not bytes: 150 Chinese characters end after 100 of them.
    std::string wide;
    for (int i = 0; i < 150; ++i)
        wide += "字";
    // Each of these characters takes three bytes in UTF-8, so 100 of them are the first 300 bytes.
    EXPECT_EQ(CChartHints::CutUsageNote(wide), wide.substr(0, 300) + CChartHints::kCutMark);
}

TEST(StkChartViewHover, CandleHints)
{
    const StkHandle stk = MakeStk("2330");
    auto bars = DayBars(3);
    (*bars)[0].fOpen = 49.0f;
    (*bars)[1].fClose = 0.0f;  // bar 2's reference is then its own open
    (*bars)[2].fOpen = 50.0f;
    (*bars)[2].fClose = 55.0f;
    (*bars)[2].fHigh = 56.0f;
    (*bars)[2].fLow = 49.0f;
    (*bars)[2].fVolume = 1200.0f;
    (*bars)[2].fAmount = 3000000.0f;
    const double capital = stk->GetCapital(false);
    // Starts as TRUE so that the check after the call proves the function cleared it.
    BOOL disable = TRUE;
    const std::string text = CChartHints::CandleHint(*stk, *bars, 2, 8, disable);
    EXPECT_FALSE(disable);
    // The number of decimals belongs to the security, so the expected text is put together with
    // the same setting and not with a fixed format.
    const int d = stk->GetPriceDecimals();
    const std::string price = "%." + std::to_string(d) + "f";
    char expected[512];
    // With 50 as the reference, the change is (55 - 50) / 50 = 10% and the swing (56 - 49) / 50 =
    // 14%. The amount of 3000000 appears in units of ten thousand as 300. Bar index 2 of three is
    // the 3rd from the front and the 1st from the back.
    std::snprintf(expected, sizeof expected,
                  ("2330\r\n2024/01/04\r\n開:" + price + "\r\n高:" + price + "\r\n低:" + price + "\r\n收:" + price +
                   "\r\n量:1200\r\n額:300\r\n換:%.2f%%\r\n漲:10.00%%\r\n振:14.00%%\r\n正序:3\r\n逆序:1")
                      .c_str(),
                  50.0, 56.0, 49.0, 55.0, capital > 1 ? 100 * 1200.0 / capital : 0.0);
    EXPECT_EQ(text, expected);

    (*bars)[1].time = 0;
    // A bar without a time gives no text and sets the flag, unlike the next case, which gives no
    // text either but leaves the flag cleared.
    EXPECT_EQ(CChartHints::CandleHint(*stk, *bars, 1, 8, disable), "");
    EXPECT_TRUE(disable);
    (*bars)[0].fOpen = 0.0f;
    // Bar 0 has no bar before it, so its own open would have to serve as the reference, and that
    // is 0 here.
    EXPECT_EQ(CChartHints::CandleHint(*stk, *bars, 0, 8, disable), "") << "no reference price";
    EXPECT_FALSE(disable);
}

// A candle under the pointer gives its hint, but not while the crosshair lines are shown.
TEST(StkChartViewHover, NoSeriesHintUnderTheCrosshairLines)
{
    CCrossBed bed;
    CStkChartView& view = bed.View();
    const int bar = view.m_nLastBar - 3;
    const tagHISDATA& data = (*view.m_pHisData)[bar];
    // The point is the middle between the bar's high and low on its own column, so it is sure to
    // lie on the candle.
    const CPoint pt(view.m_pXAxis->IndexToPixel(static_cast<float>(bar)),
                    view.m_pMainChart->m_pYAxis->ValueToPixel((data.fHigh + data.fLow) / 2));
    // The bed switched the crosshair on, so it is turned off here to let the candle's hint
    // through.
    CStkChartView::s_bCrossOn = FALSE;
    bed.Move(pt.x, pt.y);
    EXPECT_EQ(view.m_nSelKind, 3);
    EXPECT_EQ(view.m_nSelPoint, bar);
    // Searching backwards from position 0 finds the text just when the hint begins with it, so
    // this checks the first line and leaves the rest to the hint's own test.
    EXPECT_EQ(view.m_strHint.rfind("2330\r\n", 0), 0u) << view.m_strHint;
    EXPECT_FALSE(view.m_bCrossLines);
    EXPECT_TRUE(view.m_bCrossLabels) << "the labels follow the pointer without the lines";

    CStkChartView::s_bCrossOn = TRUE;
    // One pixel to the side is still near the same candle, but with the lines on the hint has to
    // be emptied, not left over from the move before.
    bed.Move(pt.x + 1, pt.y);
    EXPECT_TRUE(view.m_bCrossLines);
    EXPECT_EQ(view.m_strHint, "");
}

TEST(StkChartViewHover, BrowseModeAndTheInfoPanel)
{
    CCrossBed bed;
    CStkChartView& view = bed.View();
    const CPoint plot = bed.PlotPoint(0.5, 0.5);
    // The flag is set by hand without building a grid, which is enough to show that the crosshair
    // code stays out of browse mode.
    view.m_bBrowse = TRUE;
    const QImage before = bed.Picture();
    bed.Move(plot.x, plot.y);
    EXPECT_FALSE(view.m_bCrossLines);
    EXPECT_EQ(bed.Picture(), before);
    view.m_bBrowse = FALSE;

    // The same point as before: the move made in browse mode must not keep the crosshair from
    // appearing now.
    bed.Move(plot.x, plot.y);
    ASSERT_TRUE(view.m_bCrossLines);
    ASSERT_TRUE(view.m_bInfoPanel);
    const CPoint anchor = view.m_ptCrossAnchor;
    // Over the panel the crosshair is neither moved nor erased, so the bar picked in the chart
    // stays marked while the panel is read.
    bed.Move(view.m_rcInfo.left + 20, view.m_rcInfo.top + 30);
    EXPECT_EQ(view.m_ptCrossAnchor, anchor) << "the crosshair stays where it was";
    EXPECT_TRUE(view.m_bCrossLines);
    // The panel's left edge still belongs to the splitter, so it has a cursor of its own.
    bed.Move(view.m_rcInfo.left, view.m_rcInfo.top + 30);
    EXPECT_EQ(view.m_nCursor, CStkChartView::CURSOR_COLUMN_SPLIT);
}

TEST(StkChartViewHover, TheWheelPagesThroughTheSecurities)
{
    CCrossBed bed;
    CStkChartView& view = bed.View();
    const StkHandle next = MakeStk("2317");
    const StkHandle last = MakeStk("1101");
    view.SetPageList(&bed, {bed.stk, next, last});
    view.m_nPageIndex = 0;
    const CPoint plot = bed.PlotPoint(0.5, 0.5);
    // Wheel messages carry screen coordinates, unlike mouse moves, so the point has to be
    // converted first.
    CPoint screen = plot;
    view.ClientToScreen(&screen);
    // The signed distance travels in the high word of wParam. -120, one notch towards the user,
    // goes to the next security, and +120 below goes back.
    view.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), MAKELPARAM(screen.x, screen.y));
    EXPECT_EQ(view.m_stock, next);
    view.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, 120), MAKELPARAM(screen.x, screen.y));
    EXPECT_EQ(view.m_stock, bed.stk);
}

// A formula's title names its values and description, its group and its usage note.
TEST(StkChartViewHover, FormulaTitleHints)
{
    CCrossBed bed;
    CStkChartView& view = bed.View();
    CFormula* ma = bed.world.Library().FindFormula("MA", FML_INDICATOR);
    // The formula and its group are filled separately: the formula gives the name, description,
    // group and note, while the group holds the values in use.
    ma->m_nParamCount = 2;
    ma->m_strDescription = "均線";
    ma->m_strGroup = "趨勢";
    // 120 characters on one line exceed the limit of 100, so the expected text ends with the cut
    // mark.
    ma->m_strUsage = std::string(120, 'u');
    CSeriesGroup& group = *view.m_pMainChart->m_groups[0];
    group.m_nParams = 2;
    group.m_params[0] = 5.0f;
    group.m_params[1] = 2.5f;
    const std::string expected =
        "MA(5,2.5)-均線\r\n所屬公式組:趨勢\r\n" + std::string(100, 'u') + CChartHints::kCutMark;
    EXPECT_EQ(CChartHints::FormulaTitleHint(group), expected);
    ma->m_strGroup.clear();
    ma->m_strUsage.clear();
    group.m_nParams = 0;
    // Without values the brackets disappear, a formula without a group is listed under 其它, and an
    // empty note leaves just the line break before it.
    EXPECT_EQ(CChartHints::FormulaTitleHint(group), "MA-均線\r\n所屬公式組:其它\r\n");

    bed.Paint();  // the title records where the name stands
    const CRect name = group.m_rcName;
    ASSERT_FALSE(name.IsRectEmpty());
    bed.Move(name.left + 1, name.top + 1);
    // The test compares with the function's own result, so it checks that pointing at the name
    // shows this hint, not what the hint says.
    EXPECT_EQ(view.m_strHint, CChartHints::FormulaTitleHint(group));
}

// The panel's pages level with the chart's prices take the axis of the chart on screen.
TEST(StkChartViewCross, PanelFollowsThePriceAxisOfTheChartShown)
{
    CCrossBed bed;
    CStkChartView& view = bed.View();
    ASSERT_NE(view.GetInfoPanel(), nullptr);
    // The reference is taken once and asked before and after the change of period. The second
    // answer differs, so the host looks up the axis on each call.
    const CInfoPanelHost& host = view.GetInfoPanel()->m_host;
    EXPECT_EQ(host.GetMainPriceAxis(), view.m_pMainChart->m_pYAxis);
    // Period 1 is the intraday chart; the check that follows makes sure the view has really
    // switched to it.
    view.SetPeriod(1, TRUE);
    ASSERT_TRUE(view.m_bDyna);
    EXPECT_EQ(host.GetMainPriceAxis(), view.m_pDynaChart->m_pYAxis);
}

// In intraday mode the price area shows the change against the reference above the value, the
// volume area its volume alone.
TEST(StkChartViewCross, IntradayVolumeLabelsHaveNoPercentage)
{
    CCrossBed bed;
    CStkChartView& view = bed.View();
    // Outside intraday mode the upper text is the bar's number counted from 1, so index 4 shows
    // (5), whatever the value is.
    EXPECT_EQ(view.CrossUpperText(0, 4, 0.0f, TRUE), "(5)");
    view.SetPeriod(1, TRUE);
    ASSERT_TRUE(view.m_bDyna);
    // With 50 as the reference, 51 is 1 / 50 above it, which gives 2.00%.
    view.m_pDynaChart->m_fRefPrice = 50.0f;
    const CRect volume = view.m_pDynaChart->m_rcVolPlot;
    const CRect price = view.m_pDynaChart->m_rcPricePlot;
    // Starts as TRUE so that the FALSE found after the call must have been written by it. The flag
    // then goes on to CrossUpperText, which leaves the percentage out for volume.
    BOOL bPrice = TRUE;
    EXPECT_EQ(view.CrossValueAxis(0, volume.top + 1, &bPrice), view.m_pDynaChart->m_pVolAxis);
    EXPECT_FALSE(bPrice);
    EXPECT_EQ(view.CrossUpperText(volume.left + 5, -1, 1200.0f, bPrice), "");
    EXPECT_EQ(view.CrossValueAxis(0, price.top + 1, &bPrice), view.m_pDynaChart->m_pYAxis);
    EXPECT_TRUE(bPrice);
    EXPECT_EQ(view.CrossUpperText(price.left + 5, -1, 51.0f, bPrice), "2.00%");
    // Without a reference the change cannot be worked out, and the text is empty instead of
    // showing the result of a division by zero.
    view.m_pDynaChart->m_fRefPrice = 0.0f;
    EXPECT_EQ(view.CrossUpperText(price.left + 5, -1, 51.0f, bPrice), "") << "no reference";
}

// The drag feedback is XOR: drawn twice, the picture is back.
TEST(StkChartViewCross, RubberBandAndSplitterLinesComeOffByDrawingAgain)
{
    CCrossBed bed;
    CStkChartView& view = bed.View();
    const QImage before = bed.Picture();
    // The rectangle runs from the press point to the point passed in, so both are set before
    // drawing. The second call has to get the same point as the first, or the old outline would
    // stay.
    view.m_ptPress = bed.PlotPoint(0.2, 0.2);
    view.m_ptDragNow = bed.PlotPoint(0.6, 0.7);
    view.DrawRangeRect(view.m_ptDragNow);
    EXPECT_NE(bed.Picture(), before);
    view.DrawRangeRect(view.m_ptDragNow);
    EXPECT_EQ(bed.Picture(), before);
    // A rectangle that ends where it began has no size, so a single call must leave the picture
    // unchanged.
    view.DrawRangeRect(view.m_ptPress);
    EXPECT_EQ(bed.Picture(), before) << "nothing at the press point";
    // Each direction is drawn and taken off before the next begins, so both start from the same
    // untouched picture.
    for (const BOOL horizontal : {TRUE, FALSE}) {
        view.DrawSplitLine(100, horizontal);
        EXPECT_NE(bed.Picture(), before) << horizontal;
        view.DrawSplitLine(100, horizontal);
        EXPECT_EQ(bed.Picture(), before) << horizontal;
    }
}
