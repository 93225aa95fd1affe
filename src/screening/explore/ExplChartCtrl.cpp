/*
 * Draws success and failure curves over time, with an optional comparison security and a strip of
 * texts for the bucket under the mouse. The data object does the calculation and layout and
 * supplies points and labels; the control turns them into drawing calls. SetSeries and
 * SetComparison change the data and ask for a repaint, while a mouse move redraws the strip
 * directly. Painting also records the legend's rectangle, which the click handler uses to open the
 * security picker.
 */
#include "screening/explore/ExplChartCtrl.h"

#include <string>
#include <vector>

#include "BaseObject/Stk.h"
#include "chart/KMemDC.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/SysColor.h"
#include "platform/sys/MessageMap.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/UiMessageMap.h"
#include "screening/ExplSeries.h"
#include "screening/backtest/dialogs/LineChartClass.h"
#include "settings/pickers/SeleStkDlg.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 128, 0);
constexpr COLORREF kGrey = RGB(180, 180, 180);

// One pixel in four.
void DottedLine(CDC& dc, int left, int right, int y)
{
    for (int x = left; x < right; x += 4) dc.SetPixel(x, y, kBlack);
}

// Also true for inverted edges, so a zeroed rectangle or one squeezed below nothing counts as
// empty.
bool IsEmpty(const RECT& rc)
{
    return rc.right <= rc.left || rc.bottom <= rc.top;
}

// The right and bottom edges lie outside, as usual for a RECT: with left 0 and right 4, x = 3 is
// inside and x = 4 is not.
bool Contains(const RECT& rc, CPoint pt)
{
    return pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom;
}

}  // namespace

BEGIN_MESSAGE_MAP(CExplChartCtrl, CWnd)
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CExplChartCtrl::CExplChartCtrl()
{
    // The window class has to be registered before a window of it can be created.
    RegisterLineChartClass();
}

void CExplChartCtrl::SetSeries(const CExplSeries& engine, const StkHandle& comparison)
{
    m_data.SetData(engine.m_tStart, engine.m_tEnd, engine.m_nBucketWidth, engine.m_successByBucket,
                   engine.m_failureByBucket, engine.m_bucketStart);
    m_data.SetComparison(comparison);
    m_data.Compute();
    // The series may be set before the window exists; the first paint then shows it.
    if (::IsWindow(m_hWnd)) Invalidate(FALSE);
}

void CExplChartCtrl::SetComparison(const StkHandle& stk)
{
    m_data.SetComparison(stk);
    if (::IsWindow(m_hWnd)) Invalidate(FALSE);
}

void CExplChartCtrl::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    RECT client{};
    GetClientRect(&client);
    m_data.Layout(client);
}

// Paint fills the whole client area itself, so reporting the background as erased avoids a flash
// before each repaint.
BOOL CExplChartCtrl::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CExplChartCtrl::OnPaint()
{
    CPaintDC paint(this);
    // Drawn through a memory DC, so the many overlapping steps of Paint do not show one by one.
    CKMemDC::Paint(&paint, [this](CDC* dc) { Paint(*dc); });
}

void CExplChartCtrl::Paint(CDC& dc)
{
    RECT client{};
    GetClientRect(&client);
    // Covers a paint that comes before any OnSize has given the plot its size.
    if (IsEmpty(m_data.GetPlot())) m_data.Layout(client);
    const RECT& plot = m_data.GetPlot();
    dc.FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
    dc.FillSolidRect(&plot, kWhite);
    CBrush black(kBlack);
    dc.FrameRect(&plot, &black);
    CFont* oldFont = GetFont() ? dc.SelectObject(GetFont()) : nullptr;
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    // The order decides what lies on top: axes, comparison, green curve, then the red one. Series
    // 0 is red and series 1 green, the colours the strip gives its success and failure texts.
    PaintAxes(dc);
    PaintComparison(dc);
    PaintCurve(dc, 1, kGreen);
    PaintCurve(dc, 0, kRed);
    PaintStrip(dc);
    dc.SetBkMode(oldMode);
    if (oldFont) dc.SelectObject(oldFont);
}

void CExplChartCtrl::PaintAxes(CDC& dc)
{
    const RECT& plot = m_data.GetPlot();
    // Whole-number division: a plot 402 pixels wide has steps of 100, so the dates are centred at
    // 0, 100, 200 and so on from its left edge.
    const int xTick = (plot.right - plot.left) / 4;
    const int yTick = (plot.bottom - plot.top) / CExplChartData::kTicks;
    dc.SetTextColor(kBlack);
    for (int i = 0; i < CExplChartData::kTicks; ++i) {
        const std::string date = m_data.DateLabel(i);
        const CSize dateSize = dc.GetTextExtent(date);
        dc.TextOut(plot.left + xTick * i - dateSize.cx / 2, plot.bottom + 2, date);
        const int y = plot.bottom - (i + 1) * yTick;
        const std::string value = m_data.ValueLabel(i);
        const CSize valueSize = dc.GetTextExtent(value);
        dc.TextOut(plot.left - 2 - valueSize.cx, y - valueSize.cy / 2, value);
        // Value label 0 sits one step above the bottom, and the last one reaches the top apart
        // from rounding. It gets no dotted line, as the frame runs there.
        if (i < CExplChartData::kTicks - 1) DottedLine(dc, plot.left, plot.right, y);
    }
}

void CExplChartCtrl::PaintComparison(CDC& dc)
{
    // Cleared first, so a chart without comparison points keeps no clickable legend from an
    // earlier paint.
    m_rcLegend = RECT{};
    const std::vector<POINT> points = m_data.ComparisonPoints();
    if (points.empty()) return;
    CPen grey(PS_SOLID, 1, kGrey);
    CPen* old = dc.SelectObject(&grey);
    dc.Polyline(points.data(), static_cast<int>(points.size()));
    const RECT& plot = m_data.GetPlot();
    const std::string& name = m_data.GetComparisonName();
    const CSize size = dc.GetTextExtent(name);
    dc.MoveTo(plot.right + 5, plot.top + 20);
    dc.LineTo(plot.right + 5 + size.cx, plot.top + 20);
    dc.SetTextColor(kBlack);
    dc.TextOut(plot.right + 5, plot.top + 35, name);
    // The text's box with a margin of 2 pixels at the sides and 5 above and below. With plot.right
    // 200, plot.top 10 and a text of 60 by 12, it spans 203 to 267 across and 40 to 62 down.
    m_rcLegend = RECT{plot.right + 3, plot.top + 30, plot.right + 7 + size.cx, plot.top + 40 + size.cy};
    CPen white(PS_SOLID, 1, kWhite), black(PS_SOLID, 1, kBlack);
    // White left and top edges with black right and bottom ones make the legend look like a raised
    // button.
    dc.SelectObject(&white);
    dc.MoveTo(m_rcLegend.left, m_rcLegend.bottom - 1);
    dc.LineTo(m_rcLegend.left, m_rcLegend.top);
    dc.LineTo(m_rcLegend.right - 1, m_rcLegend.top);
    dc.SelectObject(&black);
    dc.LineTo(m_rcLegend.right - 1, m_rcLegend.bottom - 1);
    dc.LineTo(m_rcLegend.left, m_rcLegend.bottom - 1);
    // The old pen goes back before the local pens are destroyed, as GDI does not delete a pen
    // still selected into a DC.
    dc.SelectObject(old);
}

void CExplChartCtrl::PaintCurve(CDC& dc, int series, COLORREF colour)
{
    const std::vector<POINT> points = m_data.CurvePoints(series);
    if (points.empty()) return;
    CPen pen(PS_SOLID, 1, colour);
    CPen* old = dc.SelectObject(&pen);
    dc.Polyline(points.data(), static_cast<int>(points.size()));
    dc.SelectObject(old);
}

void CExplChartCtrl::PaintStrip(CDC& dc)
{
    const RECT& strip = m_data.GetStrip();
    // The strip clears its own background, because OnMouseMove calls this without the rest of
    // Paint and the old texts would show through.
    dc.FillSolidRect(&strip, GetSysColor(COLOR_BTNFACE));
    int x = strip.left;
    const auto put = [&dc, &x, &strip](const std::string& text, COLORREF colour) {
        dc.SetTextColor(colour);
        dc.TextOut(x, strip.top, text);
        // Moves on by the measured width plus 10 pixels, so the three texts do not overlap
        // whatever their length.
        x += dc.GetTextExtent(text).cx + 10;
    };
    put(m_data.PeriodText(), kBlack);
    put(m_data.SuccessText(), kRed);
    put(m_data.FailureText(), kGreen);
}

void CExplChartCtrl::OnMouseMove(UINT, CPoint point)
{
    m_data.ShowBucket(m_data.BucketAt(point.x, point.y));
    // Draws straight to the window, so moving the mouse does not repaint the curves. The font and
    // background mode are set as in Paint to keep the strip's look the same.
    CClientDC dc(this);
    CFont* oldFont = GetFont() ? dc.SelectObject(GetFont()) : nullptr;
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    PaintStrip(dc);
    dc.SetBkMode(oldMode);
    if (oldFont) dc.SelectObject(oldFont);
}

void CExplChartCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    StkHandle stk;
    // The tests run from left to right, so the picker opens just for a click inside a legend that
    // has been drawn.
    if (!IsEmpty(m_rcLegend) && Contains(m_rcLegend, point) && PickComparison(stk) && stk) {
        SetComparison(stk);
        Invalidate(FALSE);
    }
    CWnd::OnLButtonDown(nFlags, point);
}

// True needs both OK and a chosen security, so cancelling keeps the current comparison.
bool CExplChartCtrl::PickComparison(StkHandle& stk)
{
    CSeleStkDlg picker(CSeleStkDlg::kOne, this);
    if (picker.DoModal() != IDOK) return false;
    stk = picker.GetSelectedStock();
    return static_cast<bool>(stk);
}
