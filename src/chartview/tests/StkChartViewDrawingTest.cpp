// Drawing on the charts of a chart window, offscreen over a small drawing store: placing with the
// tools through the button and move messages, snapping, the wave points, the readouts, the
// charts' drawing lists and their painting, copying, the drawing menu's commands, the rubber
// band and keeping the drawings over a restart.
#include <QFileDialog>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "alerts/Alert.h"
#include "BaseObject/PeriodKind.h"
#include "chart/ChartAxis.h"
#include "chart/StkDynaChart.h"
#include "chart/DateTimeAxis.h"
#include "chart/StkMainChart.h"
#include "chartview/ChartViewMessages.h"
#include "chartview/tests/ChartViewTestSupport.h"
#include "drawing/ChartDrawList.h"
#include "drawing/DrawTreeCtrl.h"
#include "drawing/DrawObject.h"
#include "drawing/StkDrawObjects.h"
#include "foundation/ProgramObject.h"
#include "foundation/tests/TestFolder.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/VirtualKeys.h"

namespace {

// These numbers serve both as offsets from ID_DRAW_TOOL_FIRST in Tool() and as the kind given to
// CDrawObject, so a tool and the drawing it makes share one number.
constexpr int kSegment = 3;
constexpr int kGannAngle = 2;
constexpr int kRegression = 9;
constexpr int kHorizontal = 20;
constexpr int kPitchfork = 30;   // a three-point tool
constexpr int kFiveWaves = 45;
// Red and blue are equal here, so the value reads the same in COLORREF and in QRgb byte order. The
// intraday test's colour does not.
constexpr int kMagenta = 0xFF00FF;

// A painted window of one main chart and one indicator chart over 150 day bars, all shown, with
// the program's drawing store over a temporary folder and an alert set.
class CDrawBed {
public:
    // The store gets its temporary folder before anything else happens, and the charts are built
    // before the bars are loaded into them. The closing Paint gives the pixel tests a finished
    // picture to start from.
    CDrawBed() : window(800, 500)
    {
        // The flag is static, so a value left by another test would carry over into this view.
        CStkChartView::s_bCrossOn = FALSE;
        store->SetFolder(folder.Path() + "/");
        Rebuild(View(), "MA;MACD", 2);
        View().ApplyChartRatios();
        View().SetViewStock(stk);
        View().m_bStockSet = TRUE;
        View().m_nRightSpace = 3;
        // 150 bars and 3 spaces make 153, which fits within 160, so the bar numbers used in the
        // tests are all on screen.
        View().m_nPrefBarCount = 160;
        View().LoadHistory(DayBars(150), FALSE, TRUE, FALSE);
        View().SetFocus();
        Paint();
    }
    ~CDrawBed()
    {
        ::ClipCursor(nullptr);
        // The recorder is shared between tests, so an answer such as IDYES must not reach the next
        // one.
        GetRecordingUiSink().SetMessageBoxAnswer(0);
    }
    CStkChartView& View() { return window.View(); }
    CStkMainChart& Main() { return *View().m_pMainChart; }
    // Draws at once instead of waiting for a paint message, so the window's image is up to date on
    // return.
    void Paint()
    {
        CClientDC dc(&View());
        View().OnDraw(&dc);
    }
    void Mouse(UINT message, CPoint pt, UINT flags = 0) { View().SendMessage(message, flags, MAKELPARAM(pt.x, pt.y)); }
    void Tool(int kind) { View().SendMessage(WM_COMMAND, ID_DRAW_TOOL_FIRST + static_cast<UINT>(kind), 0); }
    void Command(UINT id) { View().SendMessage(WM_COMMAND, id, 0); }
    // Press at a, move to b, release at b.
    void Drag(CPoint a, CPoint b, UINT flags = 0)
    {
        // The release carries no MK_LBUTTON, because the flags of a button message describe the
        // state after the change.
        Mouse(WM_LBUTTONDOWN, a, MK_LBUTTON | flags);
        Mouse(WM_MOUSEMOVE, b, MK_LBUTTON | flags);
        Mouse(WM_LBUTTONUP, b, flags);
    }
    // BarX and PriceY use the axes as they are at the call, so a point worked out before a change
    // of scale or layout no longer matches its bar and price.
    int BarX(int bar) { return View().m_pXAxis->IndexToPixel(static_cast<float>(bar)); }
    int PriceY(float v) { return Main().m_pYAxis->ValueToPixel(v); }
    CPoint At(int bar, float price) { return CPoint(BarX(bar), PriceY(price)); }
    // The middle of the current scale lies inside the plot whatever prices the bars have.
    float Mid() { return (Main().m_pYAxis->GetMin() + Main().m_pYAxis->GetMax()) / 2; }
    // Null when the store has no list under this key, as before the first drawing and after the
    // last one is removed. MainCount() counts that as 0.
    CChartDrawObjects* MainList() { return store->Find(stk, 8, kMainChartName); }
    int MainCount() { return MainList() ? MainList()->GetCount() : 0; }
    // A drawing put straight into the main chart's list, at bar times and prices.
    CDrawObject* Put(int kind, std::initializer_list<std::pair<int, float>> anchors)
    {
        CChartDrawObjects* list = MainList() ? MainList() : store->Add(stk, 8, kMainChartName);
        auto drawing = std::make_unique<CDrawObject>(kind);
        int i = 0;
        for (const auto& [bar, price] : anchors) {
            // A negative bar stands for a point before the history: -1 gets the first bar's time
            // less 86400 seconds, one day, and position -1.
            drawing->m_tTime[i] = bar < 0 ? (*View().m_pHisData)[0].time - 86400 : (*View().m_pHisData)[bar].time;
            drawing->m_fPos[i] = static_cast<float>(bar);
            drawing->m_fPrice[i] = price;
            // The index moves on in this last assignment, so the ones that use it must stay above.
            drawing->m_bFreePrice[i++] = 0;
        }
        CDrawObject* pDraw = list->Add(std::move(drawing));
        // The list was changed without the view knowing, so the view has to fetch it again before
        // it can paint or hit the drawing.
        View().ReloadDrawings(TRUE);
        return pDraw;
    }
    // Pixels of the default drawing colour inside the main plot (or another rectangle).
    int MagentaPixels() { return ColourPixels(Main().m_rcPlot, kMagenta); }
    // Right and bottom are exclusive, as in CRect. The mask drops the alpha byte that
    // QImage::pixel returns with the colour.
    int ColourPixels(const CRect& plot, int rgb)
    {
        const QImage& image = window.Image();
        int n = 0;
        for (int y = plot.top; y < plot.bottom; ++y)
            for (int x = plot.left; x < plot.right; ++x)
                n += (image.pixel(x, y) & 0xFFFFFF) == static_cast<QRgb>(rgb);
        return n;
    }

    // The store and the alerts are declared before the window and so outlive it, which lets the
    // closing view still reach them.
    CViewTestWorld world;
    CTestFolder folder;
    CInstalledObject<CStkDrawObjects> store;
    CInstalledObject<CAlert> alerts;
    CChartWindow window;
    StkHandle stk = MakeStk("2330");
};

}  // namespace

// ---- placing

TEST(StkChartViewDrawing, CtrlSnapsAPressWithinTwentyPixelsOfABarToItsNearestPrice)
{
    struct Case { int above; bool snaps; };
    for (const Case c : {Case{15, true}, Case{25, false}}) {
        CDrawBed bed;
        const float high = (*bed.View().m_pHisData)[60].fHigh;
        bed.Tool(kSegment);
        // Pixel rows grow downwards, so subtracting puts the press above the high. 15 pixels is
        // within the reach of twenty and 25 is beyond it.
        const CPoint press(bed.BarX(60), bed.PriceY(high) - c.above);
        bed.Drag(press, bed.At(80, bed.Mid()), MK_CONTROL);
        ASSERT_EQ(bed.MainCount(), 1) << c.above;
        const CDrawObject& d = *bed.MainList()->GetAt(0);
        // The comparison is exact on purpose: a snapped point must carry the bar's own high, not a
        // price converted back from a pixel.
        EXPECT_EQ(d.m_fPrice[0] == high, c.snaps) << c.above << " above, price " << d.m_fPrice[0];
    }
}

TEST(StkChartViewDrawing, ToolsPlaceOrDiscardTheirDrawingByTheirRules)
{
    // The expected results are the number of stored drawings and the tool still chosen afterwards,
    // where 0 means no tool.
    struct Case {
        const char* what;
        int tool;
        int fromBar, toBar;   // toBar == fromBar: pressed and released at one point
        int dx;               // extra pixels right of toBar
        bool keepPen;
        int drawings;
        int toolAfter;
    };
    const Case cases[] = {
        {"a two-point tool released where pressed", kSegment, 50, 50, 0, false, 0, 0},
        {"the same keeping the pen", kSegment, 50, 50, 0, true, 0, kSegment},
        {"a segment", kSegment, 50, 70, 0, false, 1, 0},
        {"a Gann angle line drawn leftwards", kGannAngle, 70, 50, 0, false, 0, 0},
        {"a kind-1 line drawn leftwards", 1, 70, 50, 0, false, 0, 0},
        {"a kind-28 line drawn leftwards", 28, 70, 50, 0, false, 0, 0},
        {"a Gann angle line drawn leftwards keeping the pen", kGannAngle, 70, 50, 0, true, 0, kGannAngle},
        {"a Gann angle line drawn rightwards", kGannAngle, 50, 70, 0, false, 1, 0},
        {"a regression within one bar", kRegression, 50, 50, 2, false, 0, 0},
        {"a regression drawn leftwards", kRegression, 70, 50, 0, false, 0, 0},
        {"a regression over two bars", kRegression, 50, 52, 0, false, 1, 0},
        {"a horizontal line by one click", kHorizontal, 50, 50, 0, false, 1, 0},
    };
    for (const Case& c : cases) {
        // A new bed for each case keeps drawings and the chosen tool from carrying over.
        CDrawBed bed;
        COptionScope keep(EOption::KeepDrawingPen, c.keepPen ? 1.0f : 0.0f);
        bed.Tool(c.tool);
        const CPoint from = bed.At(c.fromBar, bed.Mid());
        // The height changes by one pixel per bar: 50 to 70 ends 20 pixels higher and 70 to 50
        // ends 20 lower. With equal bars and no dx the two points coincide, while a dx of 2 gives
        // a real move inside one bar.
        const CPoint to(bed.BarX(c.toBar) + c.dx, from.y - (c.toBar - c.fromBar));
        bed.Mouse(WM_LBUTTONDOWN, from, MK_LBUTTON);
        // A plain click sends no move, so these cases test press and release alone.
        if (to != from)
            bed.Mouse(WM_MOUSEMOVE, to, MK_LBUTTON);
        bed.Mouse(WM_LBUTTONUP, to);
        EXPECT_EQ(bed.MainCount(), c.drawings) << c.what;
        EXPECT_EQ(bed.View().m_nDrawTool, c.toolAfter) << c.what;
        // Whether the drawing was stored or discarded, none may be left pending in the view.
        EXPECT_EQ(bed.View().m_pDrawing, nullptr) << c.what;
    }
}

TEST(StkChartViewDrawing, AHorizontalLineFollowsThePointerWithBothPointsWhilePlaced)
{
    CDrawBed bed;
    bed.Tool(kHorizontal);
    const CPoint from = bed.At(50, bed.Mid());
    const CPoint to(from.x + 30, from.y - 40);
    bed.Mouse(WM_LBUTTONDOWN, from, MK_LBUTTON);
    bed.Mouse(WM_MOUSEMOVE, to, MK_LBUTTON);
    ASSERT_NE(bed.View().m_pDrawing, nullptr);
    // Both points sit on the pointer, so the point of the press is given up and the line moves as
    // a whole.
    EXPECT_EQ(bed.View().m_pDrawing->m_pt[0], to);
    EXPECT_EQ(bed.View().m_pDrawing->m_pt[1], to);
    bed.Mouse(WM_LBUTTONUP, to);
    ASSERT_EQ(bed.MainCount(), 1);
    // The expected price is read back from the release row, with a small tolerance for the
    // conversion between pixels and prices.
    const float price = bed.Main().m_pYAxis->PixelToValue(to.y);
    EXPECT_NEAR(bed.MainList()->GetAt(0)->m_fPrice[0], price, 0.01f);
}

TEST(StkChartViewDrawing, AThreePointToolTakesItsThirdPointFromTheNextPressAndMove)
{
    CDrawBed bed;
    bed.Tool(kPitchfork);
    // The first drag gives two of the three points. The drawing is already in the list by then,
    // and m_pLastDraw keeps hold of it for the next press.
    bed.Drag(bed.At(40, bed.Mid()), bed.At(60, bed.Mid() + 1));
    ASSERT_EQ(bed.MainCount(), 1);
    CDrawObject* pDraw = bed.MainList()->GetAt(0);
    EXPECT_EQ(bed.View().m_pLastDraw, pDraw);
    EXPECT_EQ(pDraw->m_nPlaced, 2);
    EXPECT_EQ(bed.View().m_nDrawTool, kPitchfork);
    const CPoint third = bed.At(80, bed.Mid() - 1);
    bed.Mouse(WM_LBUTTONDOWN, third, MK_LBUTTON);
    // The move goes 5 pixels past the press, which shows that the third point follows the pointer
    // up to the release. The same drawing is completed, so the count stays at 1.
    bed.Mouse(WM_MOUSEMOVE, CPoint(third.x + 5, third.y), MK_LBUTTON);
    bed.Mouse(WM_LBUTTONUP, CPoint(third.x + 5, third.y));
    EXPECT_EQ(bed.MainCount(), 1);
    EXPECT_EQ(pDraw->m_nPlaced, 3);
    EXPECT_EQ(pDraw->m_fPos[2], static_cast<float>(bed.View().m_pXAxis->PixelToIndex(third.x + 5)));
    EXPECT_EQ(bed.View().m_pLastDraw, nullptr);
    EXPECT_EQ(bed.View().m_nDrawTool, 0);
}

TEST(StkChartViewDrawing, AFiveWaveLineStepsItsFurtherPointsByTheFirstWave)
{
    CDrawBed bed;
    CDrawObject wave(kFiveWaves);
    // The drawing is a local object tied to the main chart, without being added to the store.
    bed.View().DrawList(bed.Main()).Attach(wave);
    wave.m_pt[0] = CPoint(100, 200);
    wave.m_pt[1] = CPoint(120, 170);
    CStkChartView::CompleteWavePoints(&wave);
    // The first wave steps 20 right and 30 up. Each further point goes 20 right, while the rows
    // move by two thirds of 30 down, five thirds up, one third down and a whole 30 up: 170, 190,
    // 140, 150, 120.
    const CPoint expected[] = {{140, 190}, {160, 140}, {180, 150}, {200, 120}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(wave.m_pt[i + 2], expected[i]) << "point " << i + 2;
}

// ---- readouts

TEST(StkChartViewDrawing, ReadoutsCountBarsAndDays)
{
    CDrawBed bed;
    CStkChartView& view = bed.View();
    CDrawObject box(DRAW_BOX);
    view.DrawList(bed.Main()).Attach(box);
    // The box runs from right to left, from bar 19 to bar 10. Both ends count, so it holds 19 - 10
    // + 1 = 10 bars, and its first position must come out as the left one.
    box.m_pt[0] = bed.At(19, bed.Mid());
    box.m_pt[1] = bed.At(10, bed.Mid() - 2);
    ASSERT_TRUE(view.CalcBoxStatistics(&box));
    // rfind with position 0 tests for a prefix. The space after 10 keeps a count such as 100 from
    // matching.
    EXPECT_EQ(box.m_strText.rfind("K數:10 ", 0), 0u) << box.m_strText;
    EXPECT_EQ(box.m_fPos[0], 10.0f);

    const int y = bed.PriceY(bed.Mid());
    // The ruler counts steps, 34 - 20 = 14, while kind 15 below counts both end bars, 29 - 20 + 1
    // = 10. The last readout has no horizontal distance at all and must still give 90 degrees.
    EXPECT_EQ(view.DrawingReadoutText(bed.BarX(20), y, bed.BarX(34), y, DRAW_TIME_RULER), "14(T)14(D)");
    EXPECT_EQ(view.DrawingReadoutText(bed.BarX(20), y, bed.BarX(29), y, 15), "10");
    EXPECT_EQ(view.DrawingReadoutText(bed.BarX(20), y, bed.BarX(20), y - 30, kSegment), "90'");
}

TEST(StkChartViewDrawing, AMeasurementShowsTheBarsDaysAndChangeInPercent)
{
    CDrawBed bed;
    CStkChartView& view = bed.View();
    // BeginMeasure is called directly here, so the axis and the chart that a press would have
    // chosen are set by hand.
    view.m_pMeasureAxis = bed.Main().m_pYAxis;
    view.m_pCurChart = &bed.Main();
    view.BeginMeasure(bed.BarX(100), 0, 50.0f);
    EXPECT_EQ(view.m_nMeasureBar, 100);
    // From bar 100 to 110 is 10 bars, and from 50 to 55 is a change of 5.00, which is 10.00% of
    // the starting price.
    EXPECT_EQ(view.MeasureText(110, 55.0f), "週期:10(10天) 漲跌:5.00(10.00%)");
    ::ClipCursor(nullptr);
}

// ---- the drawing lists

TEST(StkChartViewDrawing, AListIsShownByOneChartAtATime)
{
    CDrawBed bed;
    bed.Put(kSegment, {{20, 50.0f}, {40, 52.0f}});
    CChartDrawList& main = bed.View().DrawList(bed.Main());
    CChartDrawList& second = bed.View().DrawList(*bed.View().m_charts[1]);
    EXPECT_EQ(main.GetList(), bed.MainList());
    // The main chart took this list when Put() reloaded the drawings, so a second chart asking for
    // the same key ends up with none.
    second.Load(bed.stk, 8, kMainChartName, TRUE);
    EXPECT_EQ(second.GetList(), nullptr);
    EXPECT_EQ(second.GetCount(), 0);
}

TEST(StkChartViewDrawing, RemovingTheLastDrawingTakesTheListOutOfTheStoreAndTheTree)
{
    CDrawBed bed;
    CDrawObject* pDraw = bed.Put(kSegment, {{20, 50.0f}, {40, 52.0f}});
    int refreshes = 0;
    bed.store->SetListsChanged([&] { ++refreshes; });
    // The command works on the selected drawing and the current chart, which are set by hand
    // instead of by a click.
    bed.View().m_pSelDraw = pDraw;
    bed.View().m_pCurChart = &bed.Main();
    bed.Command(ID_REMOVE_DRAWING);
    EXPECT_EQ(bed.MainList(), nullptr);
    EXPECT_EQ(bed.store->GetListCount(), 0);
    // Removing the drawing and its emptied list together must give one notice, not two.
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(bed.View().DrawList(bed.Main()).GetList(), nullptr);
    // The drawing has been destroyed by now, so a selection still pointing to it would dangle.
    EXPECT_EQ(bed.View().m_pSelDraw, nullptr);
    // The callback refers to a local counter that is gone before the bed is, so it is taken out
    // while both exist.
    bed.store->SetListsChanged({});
}

TEST(StkChartViewDrawing, DrawingsBeforeTheFirstBarAreNotPaintedButAHorizontalLineIs)
{
    struct Case { int kind; int firstBar; bool painted; };
    for (const Case c : {Case{kSegment, 20, true}, Case{kSegment, -1, false}, Case{kHorizontal, -1, true}}) {
        CDrawBed bed;
        // With no pixel of this colour beforehand, any found later must come from the drawing.
        ASSERT_EQ(bed.MagentaPixels(), 0);
        // The second anchor is at bar 60 in all three cases, so only the kind and the first anchor
        // decide whether anything is painted.
        bed.Put(c.kind, {{c.firstBar, bed.Mid()}, {60, bed.Mid() + 1}});
        bed.Paint();
        EXPECT_EQ(bed.MagentaPixels() > 0, c.painted) << c.kind << " from bar " << c.firstBar;
    }
}

// ---- copying and the drawing menu

TEST(StkChartViewDrawing, CopyModeDragsACopyThatLeavesTheAlertWithTheOriginal)
{
    CDrawBed bed;
    CDrawObject* line = bed.Put(DRAW_LINE, {{20, 50.0f}, {60, 50.0f}});
    // A nonzero first parameter marks the line as alerted. The copy must start with 0, or two
    // lines would claim one alert.
    line->m_fParams[0] = 1;
    bed.Paint();
    bed.Command(ID_DRAW_COPY);
    ASSERT_TRUE(bed.View().m_bDrawCopy);
    // Bar 40 lies between the anchors at 20 and 60, and both have price 50, so the press lands on
    // the line.
    const CPoint on = bed.At(40, 50.0f);
    bed.Drag(on, CPoint(on.x, on.y - 30));
    ASSERT_EQ(bed.MainCount(), 2);
    EXPECT_EQ(bed.MainList()->GetAt(0), line);
    EXPECT_NE(static_cast<int>(line->m_fParams[0]), 0);
    EXPECT_EQ(static_cast<int>(bed.MainList()->GetAt(1)->m_fParams[0]), 0);
    // The copy is appended and ends up 30 pixels higher, while the original keeps its place at
    // index 0.
    EXPECT_EQ(bed.MainList()->GetAt(1)->m_pt[0].y, line->m_pt[0].y - 30);
}

TEST(StkChartViewDrawing, RemovingAllDrawingsKeepsAlertedLinesAndASecondAlertIsRefused)
{
    CDrawBed bed;
    CDrawObject* line = bed.Put(DRAW_LINE, {{20, 50.0f}, {60, 51.0f}});
    bed.Put(kSegment, {{30, 49.0f}, {50, 52.0f}});
    bed.View().m_pSelDraw = line;
    GetRecordingUiSink().Clear();
    // The same command is sent twice: the first adds the alert, the second adds nothing and only
    // shows the message. That gives one alert and one recorded call.
    bed.Command(ID_TREND_LINE_ALERT);
    bed.Command(ID_TREND_LINE_ALERT);
    EXPECT_EQ(bed.alerts->GetTrendLineAlertCount(), 1);
    const auto calls = GetRecordingUiSink().Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].text, "本趨勢先線已在預警列表中");

    // Removing all drawings asks first, so the answer has to be set before the command is sent.
    GetRecordingUiSink().SetMessageBoxAnswer(IDYES);
    bed.Command(ID_DRAW_REMOVE_ALL);
    ASSERT_EQ(bed.MainCount(), 1);
    EXPECT_EQ(bed.MainList()->GetAt(0), line);

    // Removing the alerted line takes its alert with it.
    bed.View().m_pSelDraw = line;
    bed.View().m_pCurChart = &bed.Main();
    bed.Command(ID_REMOVE_DRAWING);
    EXPECT_EQ(bed.alerts->GetTrendLineAlertCount(), 0);
    EXPECT_EQ(bed.MainList(), nullptr);
}

TEST(StkChartViewDrawing, TheDrawingMenuChangesTheSelectedDrawingAndMarksTheDrawingsChanged)
{
    struct Case {
        const char* what;
        UINT command;
        int kind;
        // Installs a function on the view that answers in place of the dialog. The comma
        // expressions below first store the chosen value and then return TRUE, as for OK.
        std::function<void(CStkChartView&)> answer;
        std::function<bool(const CDrawObject&)> changed;
    };
    const Case cases[] = {
        {"colour", ID_DRAWING_COLOUR, kSegment,
         [](CStkChartView& v) { v.m_askColour = [](COLORREF& c) { return c = RGB(1, 2, 3), TRUE; }; },
         [](const CDrawObject& d) { return d.m_crColor == RGB(1, 2, 3); }},
        {"text", ID_DRAWING_SETTINGS, DRAW_TEXT,
         [](CStkChartView& v) {
             // The title comes back as the text, padded with spaces, so a single check proves both
             // that the right title was passed and that the answer was trimmed.
             v.m_askText = [](const std::string& title, std::string& t) { return t = "  " + title + " ", TRUE; };
         },
         [](const CDrawObject& d) { return d.m_strText == "修改文本"; }},
        {"font", ID_DRAWING_FONT, DRAW_TEXT,
         [](CStkChartView& v) {
             v.m_askFont = [](LOGFONT& f, COLORREF& c) { return f.lfHeight = -20, c = RGB(4, 5, 6), TRUE; };
         },
         [](const CDrawObject& d) { return d.m_bHasFont && d.m_lfFont.lfHeight == -20 && d.m_crColor == RGB(4, 5, 6); }},
    };
    for (const Case& c : cases) {
        CDrawBed bed;
        CDrawObject* pDraw = bed.Put(c.kind, {{20, 50.0f}, {40, 52.0f}});
        pDraw->m_strText = "old";
        // Cleared after Put(), so that the 1 checked below can only come from the command.
        bed.store->m_bModified = 0;
        bed.View().m_pSelDraw = pDraw;
        c.answer(bed.View());
        bed.Command(c.command);
        EXPECT_TRUE(c.changed(*pDraw)) << c.what;
        EXPECT_EQ(bed.store->m_bModified, 1) << c.what;
    }
}

TEST(StkChartViewDrawing, TheTextAndSymbolToolsAddATextDrawingOfTheTrimmedAnswer)
{
    struct Case { int tool; BOOL ok; const char* answer; int drawings; const char* text; };
    // An answer of spaces alone is empty once trimmed and adds nothing, the same as a cancelled
    // dialog.
    const Case cases[] = {
        {DRAW_TEXT, TRUE, "  支撐 ", 1, "支撐"},
        {DRAW_TEXT, TRUE, "   ", 0, ""},
        {DRAW_TEXT, FALSE, "ignored", 0, ""},
        {DRAW_SYMBOL, TRUE, "★", 1, "★"},
    };
    for (const Case& c : cases) {
        CDrawBed bed;
        bed.View().m_askText = [&](const std::string& title, std::string& t) {
            EXPECT_EQ(title, "輸入文本");
            return t = c.answer, c.ok;
        };
        bed.View().m_askSymbol = [&](std::string& t) { return t = c.answer, c.ok; };
        bed.Tool(c.tool);
        const CPoint at = bed.At(30, bed.Mid());
        bed.Mouse(WM_LBUTTONDOWN, at, MK_LBUTTON);
        bed.Mouse(WM_LBUTTONUP, at);
        ASSERT_EQ(bed.MainCount(), c.drawings) << c.tool << " " << c.answer;
        // With no drawing expected the list may be null, so it is read only when there is one.
        if (c.drawings > 0) {
            // A symbol is stored as an ordinary text drawing, so DRAW_SYMBOL exists as a tool but
            // not as the kind of the result.
            EXPECT_EQ(bed.MainList()->GetAt(0)->m_nKind, DRAW_TEXT);
            EXPECT_EQ(bed.MainList()->GetAt(0)->m_strText, c.text);
        }
        // The tool is put down after a cancelled or blank answer too, so the next press does not
        // ask again.
        EXPECT_EQ(bed.View().m_nDrawTool, 0);
        EXPECT_FALSE(bed.View().m_bDrawArmed);
    }
}

TEST(StkChartViewDrawing, ARubberBandDrawnAndErasedLeavesThePictureAsItWas)
{
    CDrawBed bed;
    // A deep copy, because the window goes on painting into its own image.
    const QImage before = bed.window.Image().copy();
    CDrawObject band(kSegment);
    bed.View().DrawList(bed.Main()).Attach(band);
    band.SetPoint(bed.BarX(20), bed.PriceY(bed.Mid()), 0);
    band.SetPoint(bed.BarX(70), bed.PriceY(bed.Mid()) - 50, 1);
    CClientDC dc(&bed.View());
    band.DrawEx(&dc, 1);
    EXPECT_NE(bed.window.Image(), before);
    // The same call with the same points draws and then erases, so the points must not change
    // between the two.
    band.DrawEx(&dc, 1);
    EXPECT_EQ(bed.window.Image(), before);
}

// ---- keeping them

TEST(StkChartViewDrawing, ATrendLineDrawnIsStillThereAfterTheViewClosesAndTheProgramStartsAgain)
{
    // Declared outside the inner scope, so the saved file is still there after the bed and its own
    // folder are gone.
    CTestFolder folder;
    {
        CDrawBed bed;
        bed.store->SetFolder(folder.Path() + "/");
        bed.Tool(DRAW_LINE);
        bed.Drag(bed.At(30, 50.0f), bed.At(60, 52.0f));
        ASSERT_EQ(bed.MainCount(), 1);
        ASSERT_EQ(bed.store->m_bModified, 1);
        // Destroying the frame closes the view, and the cleared flag shows that the drawings were
        // saved on the way.
        bed.window.View().GetParentFrame()->DestroyWindow();
        EXPECT_EQ(bed.store->m_bModified, 0);
    }
    CViewTestWorld world;
    // A separate store that shares nothing in memory with the first, so whatever it lists must
    // have come from the file.
    CStkDrawObjects restarted;
    restarted.SetFolder(folder.Path() + "/");
    ASSERT_TRUE(restarted.Load(TRUE));
    ASSERT_EQ(restarted.GetListCount(), 1);
    EXPECT_EQ(restarted.GetList(0)->m_strName, kMainChartName);
    ASSERT_EQ(restarted.GetList(0)->GetCount(), 1);
    EXPECT_EQ(restarted.GetList(0)->GetAt(0)->m_nKind, DRAW_LINE);
}

TEST(StkChartViewDrawing, TheCrosshairAndEnterPlaceADrawingFromTheKeyboard)
{
    CDrawBed bed;
    CStkChartView& view = bed.View();
    bed.Tool(kSegment);
    CStkChartView::s_bCrossOn = TRUE;
    const CPoint start = bed.At(40, bed.Mid());
    view.CrossAt(0, start.x, start.y, 40, nullptr);
    ASSERT_TRUE(view.m_bCrossLines);
    // The first Enter acts as the press and the second as the release, with the arrow keys doing
    // the moving in between.
    view.SendMessage(WM_KEYDOWN, VK_RETURN, 1);
    EXPECT_TRUE(view.m_bDrawArmed);
    // Five steps to the right take the crosshair from bar 40 to bar 45, the second position
    // expected below.
    for (int i = 0; i < 5; ++i)
        view.SendMessage(WM_KEYDOWN, VK_RIGHT, 1);
    ASSERT_NE(view.m_pDrawing, nullptr);
    view.SendMessage(WM_KEYDOWN, VK_RETURN, 1);
    // The switch is shared by all views, so it is put back before the remaining checks can end the
    // test.
    CStkChartView::s_bCrossOn = FALSE;
    ASSERT_EQ(bed.MainCount(), 1);
    const CDrawObject& d = *bed.MainList()->GetAt(0);
    EXPECT_EQ(d.m_fPos[0], 40.0f);
    EXPECT_EQ(d.m_fPos[1], 45.0f);
    EXPECT_EQ(view.m_nDrawTool, 0);
}

TEST(StkChartViewDrawing, TheMeasureModeMeasuresFromPressToReleaseAndStaysOn)
{
    CDrawBed bed;
    CStkChartView& view = bed.View();
    bed.Command(ID_MEASURE_MODE);
    ASSERT_TRUE(view.m_bMeasureMode);
    bed.Mouse(WM_LBUTTONDOWN, bed.At(100, bed.Mid()), MK_LBUTTON);
    EXPECT_TRUE(view.m_bMeasuring);
    // The press fixes the starting bar and the axis. Moves then only update the last point, and
    // the release ends the measurement without leaving a drawing or switching the mode off.
    EXPECT_EQ(view.m_nMeasureBar, 100);
    EXPECT_EQ(view.m_pMeasureAxis, bed.Main().m_pYAxis);
    const CPoint to = bed.At(110, bed.Mid() + 1);
    bed.Mouse(WM_MOUSEMOVE, to, MK_LBUTTON);
    EXPECT_EQ(view.m_ptDrawLast, to);
    bed.Mouse(WM_LBUTTONUP, to);
    EXPECT_FALSE(view.m_bMeasuring);
    EXPECT_TRUE(view.m_bMeasureMode);
    EXPECT_EQ(bed.MainCount(), 0);
}

TEST(StkChartViewDrawing, TheIntradayChartKeepsAndPaintsItsOwnDrawings)
{
    CDrawBed bed;
    CStkChartView& view = bed.View();
    view.SetPeriod(PERIOD_TREND, TRUE);
    ASSERT_TRUE(view.m_bDyna);
    view.m_pDynaChart->SetHisData(DayBars(270));
    // The view is pointed at the bars the intraday chart holds, so both work from the same data.
    view.m_pHisData = view.m_pDynaChart->GetHisData();
    // The layout is worked out for the new bars before the plot rectangle is read below.
    view.RecalcLayout();
    view.ReloadDrawings(TRUE);
    bed.Paint();
    const CRect plot = view.m_pDynaChart->m_rcPricePlot;
    // A colour of its own: the intraday chart paints the default drawing colour itself.
    CChartDrawList::s_crDefault = RGB(1, 254, 3);
    CChartDrawList::s_bHasDefaultColour = TRUE;
    // The same colour in QRgb order: RGB(1, 254, 3) is 0x03FE01 as a COLORREF, with red in the
    // lowest byte.
    const int rgb = 0x01FE03;
    ASSERT_EQ(bed.ColourPixels(plot, rgb), 0);
    bed.Tool(kSegment);
    bed.Drag(CPoint(plot.left + 20, plot.top + 20), CPoint(plot.left + 120, plot.top + 60));
    // The period is part of the key, so the same security and chart name lead to a different list
    // from the day chart's.
    CChartDrawObjects* list = bed.store->Find(bed.stk, PERIOD_TREND, kMainChartName);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetCount(), 1);
    EXPECT_EQ(view.DrawList(*view.m_pDynaChart).GetList(), list);
    EXPECT_EQ(bed.MainList(), nullptr) << "the day chart's list is another";
    bed.Paint();
    // The default colour is static, so its flag is taken back as soon as the painting is done.
    CChartDrawList::s_bHasDefaultColour = FALSE;
    EXPECT_GT(bed.ColourPixels(plot, rgb), 0);
}

TEST(StkChartViewDrawing, AListTheStoreNoLongerHasIsForgottenBeforeTheViewIsTold)
{
    CDrawBed bed;
    bed.Put(kSegment, {{20, 50.0f}, {40, 52.0f}});
    CChartDrawList& main = bed.View().DrawList(bed.Main());
    ASSERT_EQ(main.GetCount(), 1);
    bed.store->RemoveAll();  // another drawing file opened; the notice is still on its way
    EXPECT_EQ(main.GetList(), nullptr);
    // Bar 30 at price 51 is the exact middle of the segment, so the hit can fail only because the
    // list is gone.
    EXPECT_EQ(main.HitTest(bed.BarX(30), bed.PriceY(51.0f)), nullptr);
    bed.Paint();
    main.Drop();
}

// The chart's "另存為..." works on the management pane's tree, whose root then names the new file.
TEST(StkChartViewDrawing, SavingTheDrawingsUnderAnotherNameRenamesThePanesRoot)
{
    CDrawBed bed;
    bed.Put(kSegment, {{20, 50.0f}, {40, 52.0f}});
    CWnd host;
    host.CreateEx(0, nullptr, "pane", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 200), nullptr, 0);
    CDrawTreeCtrl pane;
    pane.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 180, 180), &host, 4);
    pane.Init();
    // The tree is registered through a static pointer to a local object, so it is taken out again
    // below before the pane is destroyed.
    CDrawTreeCtrl::SetWorkspaceTree(&pane);
    CDialog::SetModalHook([&](CDialog& d) {
        auto* chooser = static_cast<QFileDialog*>(dynamic_cast<CFileDialog&>(d).GetChooser());
        chooser->setDirectory(QString::fromStdString(bed.folder.Path()));
        // The file name field is found by the object name Qt gives it in its own file dialog, so
        // this does not work with a native one.
        auto* name = chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText("Mine.DRW");
        // accept() is protected in QFileDialog but public in QDialog, hence the cast. The call
        // still reaches the file dialog's version, as it is virtual.
        static_cast<QDialog*>(chooser)->accept();
    });
    bed.Command(ID_DRAW_SAVE_AS);
    CDialog::SetModalHook({});
    CDrawTreeCtrl::SetWorkspaceTree(nullptr);
    EXPECT_EQ(pane.GetItemText(pane.GetRootItem()), "Mine.DRW");
    host.DestroyWindow();
}
