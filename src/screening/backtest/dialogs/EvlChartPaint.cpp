// The evaluation chart's painting: the date and value axes, the overlay, the three charts and the
// information line, all through one off-screen buffer.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <ctime>
#include <vector>

#include "BaseObject/Stk.h"
#include "chart/KMemDC.h"
#include "foundation/StdStringHelpers.h"
#include "foundation/SystemHelpers.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/SysColor.h"
#include "platform/ui/PaintDC.h"
#include "res/BackTestDialogRes.h"
#include "screening/backtest/dialogs/EvlChartCtrl.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 128, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kOverlayGrey = RGB(200, 200, 200);
constexpr time32_t kDay = 86400;
constexpr const char* kHoverHint = "在圖中移動滑鼠檢視詳細訊息";

// One pixel in four.
void DottedLine(CDC& dc, CPoint from, CPoint to)
{
    // Counting along the longer axis keeps the dots 4 pixels apart there, and a line of no length
    // gives 0 steps, which the ternaries below turn into a single dot. From (10,0) to (10,10) the
    // dots fall at y 0, 4 and 8.
    const int steps = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
    for (int i = 0; i <= steps; i += 4) {
        const int x = from.x + (steps ? (to.x - from.x) * i / steps : 0);
        const int y = from.y + (steps ? (to.y - from.y) * i / steps : 0);
        dc.SetPixel(x, y, kBlack);
    }
}

std::string DateText(time32_t t)
{
    std::tm tm{};
    char text[32] = "";
    // When the time cannot be converted the buffer stays empty, so the label is an empty string.
    if (LocalTime32(t, &tm)) std::strftime(text, sizeof text, "%Y/%m/%d", &tm);
    return text;
}

// A label that ends 2 pixels left of x (right: starts 2 pixels right of it), centred on y.
void SideLabel(CDC& dc, int x, int y, const std::string& text, bool right)
{
    const CSize size = dc.GetTextExtent(text);
    dc.TextOut(right ? x + 2 : x - 2 - size.cx, y - size.cy / 2, text);
}

int Px(float v)
{
    // The cast cuts toward zero instead of rounding: 2.9 gives 2 and -2.9 gives -2.
    return static_cast<int>(v);
}

}  // namespace

void CEvlChartCtrl::OnPaint()
{
    CPaintDC paint(this);
    CKMemDC::Paint(&paint, [this](CDC* dc) { Paint(*dc); });
}

BOOL CEvlChartCtrl::OnEraseBkgnd(CDC*)
{
    // Tells Windows the background is done. Paint fills the whole client area itself, so a
    // separate erase would only flicker.
    return TRUE;
}

void CEvlChartCtrl::Paint(CDC& dc)
{
    if (m_rcPlot.IsRectEmpty()) Layout();
    GetClientRect(&m_rcClient);
    dc.IntersectClipRect(&m_rcClient);
    dc.FillSolidRect(&m_rcClient, GetSysColor(COLOR_BTNFACE));
    dc.FillSolidRect(&m_rcPlot, kWhite);
    CBrush black(kBlack);
    dc.FrameRect(&m_rcPlot, &black);
    CPen pen(PS_SOLID, 1, kBlack);
    CBrush white(kWhite);
    // The previous pen and brush are kept and selected again at the end, because the local ones
    // are destroyed on return and must not still be selected then.
    CPen* oldPen = dc.SelectObject(&pen);
    CBrush* oldBrush = dc.SelectObject(&white);
    CFont* oldFont = GetParent() && GetParent()->GetFont() ? dc.SelectObject(GetParent()->GetFont()) : nullptr;
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    const COLORREF oldColour = dc.SetTextColor(kBlack);
    m_nXOrigin = m_rcPlot.left + 1;
    // Pixels per day between the two frame columns: a plot 402 wide over 200 days gives 2.
    // PaintDistribution replaces both the origin and this scale.
    m_fXScale = static_cast<float>(m_rcPlot.Width() - 2) / static_cast<float>(m_nDays);
    // The label lists describe one painting only; without clearing they would grow with every
    // repaint.
    m_aDateLabels.clear();
    m_aDateLabelRects.clear();
    if (m_nMode == kDistribution) {
        PaintDistribution(dc);
    } else {
        // The order matters twice. What is drawn later covers the overlay, and PaintOverlay sets
        // m_nYOrigin for its own curve, which PaintValueAxis must then set anew before the returns
        // or the profit are drawn.
        PaintDateAxis(dc);
        PaintOverlay(dc);
        const float range = m_nMode == kTradeReturns ? m_fMaxReturn : m_fMaxCumPercent;
        const float money = m_nMode == kTradeReturns ? m_fMaxProfit : m_fMaxCumProfit;
        PaintValueAxis(dc, range, money);
        if (m_nMode == kTradeReturns) PaintTradeReturns(dc, range);
        else PaintCumulativeProfit(dc, money);
    }
    // Comes after the charts because its left edge depends on the legend rectangle that
    // PaintOverlay has just set.
    PaintInfoLine(dc);
    dc.SetTextColor(oldColour);
    dc.SetBkMode(oldMode);
    if (oldFont) dc.SelectObject(oldFont);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}

void CEvlChartCtrl::DrawDateLabel(CDC& dc, int x, time32_t t, bool centred)
{
    const std::string text = DateText(t);
    const CSize size = dc.GetTextExtent(text);
    const int left = centred ? x - size.cx / 2 : x;
    dc.TextOut(left, m_rcPlot.bottom + 2, text);
    m_aDateLabels.push_back(text);
    m_aDateLabelRects.emplace_back(left, m_rcPlot.bottom + 2, left + size.cx, m_rcPlot.bottom + 2 + size.cy);
}

void CEvlChartCtrl::PaintDateAxis(CDC& dc)
{
    // A difference above 3 means at least five calendar years, such as 2015 to 2019; shorter
    // periods get five evenly spaced dates.
    if (m_nLastYear - m_nFirstYear > 3) {
        PaintYearLabels(dc);
        return;
    }
    const time32_t quarter = (m_tEnd - m_tStart) / 4;
    for (int k = 0; k <= 4; ++k) {
        const int x = m_rcPlot.left + k * (m_rcPlot.Width() / 4);
        // The last label takes m_tEnd itself, since four quarters cut to whole seconds can end up
        // to 3 seconds early.
        DrawDateLabel(dc, x, k == 4 ? m_tEnd : m_tStart + k * quarter, true);
        DottedLine(dc, {x, m_rcPlot.top}, {x, m_rcPlot.bottom});
    }
}

// The two end dates, and the years between them wherever a year fits beside the last label.
void CEvlChartCtrl::PaintYearLabels(CDC& dc)
{
    DrawDateLabel(dc, m_rcPlot.left, m_tStart, true);
    // Needs the start label to be the newest entry, so it must be read before the end date is
    // drawn. The end date begins at the plot's right edge and is kept clear by the second test in
    // the loop.
    int lastEnd = m_aDateLabelRects.back().right;
    DrawDateLabel(dc, m_rcPlot.right, m_tEnd, false);
    for (int year = m_nFirstYear + 1; year <= m_nLastYear; ++year) {
        const int x = m_nXOrigin + Px(static_cast<float>(DayOfYearStart(year)) * m_fXScale);
        DottedLine(dc, {x, m_rcPlot.top}, {x, m_rcPlot.bottom});
        const std::string text = FormatStdString("%d", year);
        const CSize size = dc.GetTextExtent(text);
        // Only the text is dropped when it would touch a neighbour; the year's dotted line is
        // already drawn. With lastEnd at 90, a year at x 85 gets no text, while one at 120 that is
        // 28 wide does and moves lastEnd to 148.
        if (x <= lastEnd || x + size.cx >= m_rcPlot.right) continue;
        dc.TextOut(x, m_rcPlot.bottom + 2, text);
        m_aDateLabels.push_back(text);
        m_aDateLabelRects.emplace_back(x, m_rcPlot.bottom + 2, x + size.cx, m_rcPlot.bottom + 2 + size.cy);
        lastEnd = x + size.cx;
    }
}

void CEvlChartCtrl::PaintOverlay(CDC& dc)
{
    m_nYOrigin = m_rcPlot.bottom - 1;
    // Emptied before the early return, so that without an overlay the information line starts at
    // the left margin and not beside an old legend.
    m_rcLegend.SetRectEmpty();
    if (!m_pOverlay || m_aOverlayCloses.empty()) return;
    const int count = static_cast<int>(m_aOverlayCloses.size());
    // The overlay has its own x scale, one slot per close and not per calendar day, with
    // m_nOverlayOffset empty slots in front. For 90 closes, an offset of 10 and 400 pixels, a slot
    // is 4 pixels wide and the curve starts 40 pixels in.
    const float step = static_cast<float>(m_rcPlot.Width() - 2) / static_cast<float>(count + m_nOverlayOffset);
    const float spread = m_fOverlayHigh - m_fOverlayLow;
    // Equal closes would divide by zero, so a spread of 10 is used for them.
    const float scale = static_cast<float>(m_rcPlot.Height() - 2) / (spread < FLT_MIN ? 10.0f : spread);
    std::vector<POINT> points(static_cast<size_t>(count));
    for (int k = 0; k < count; ++k) {
        points[static_cast<size_t>(k)].x = m_nXOrigin + Px(static_cast<float>(k + m_nOverlayOffset) * step);
        points[static_cast<size_t>(k)].y = m_nYOrigin - Px((m_aOverlayCloses[static_cast<size_t>(k)] - m_fOverlayLow) * scale);
    }
    CPen grey(PS_SOLID, 1, kOverlayGrey);
    CPen* old = dc.SelectObject(&grey);
    dc.Polyline(points.data(), count);
    // The resource text is itself the format, so its placeholders must match the arguments passed
    // here. The same holds for the texts in GetInfoText.
    const std::string legend = FormatStdString(LoadStringEx(IDS_EVL_OVERLAY).c_str(), m_pOverlay->GetName().c_str());
    const CPoint at(m_rcPlot.left + 10, m_rcClient.top + 5);
    dc.TextOut(at.x, at.y, legend);
    const CSize size = dc.GetTextExtent(legend);
    m_rcLegend = CRect(at.x - 4, at.y - 3, at.x + size.cx + 4, at.y + size.cy + 2);
    CPen white(PS_SOLID, 1, kWhite), black(PS_SOLID, 1, kBlack);
    // White left and top edges with black right and bottom ones make the legend look raised. The
    // black lines go on from the point where the white ones stopped, so the order of the calls
    // matters.
    dc.SelectObject(&white);
    dc.MoveTo(m_rcLegend.left, m_rcLegend.bottom - 1);
    dc.LineTo(m_rcLegend.left, m_rcLegend.top);
    dc.LineTo(m_rcLegend.right - 1, m_rcLegend.top);
    dc.SelectObject(&black);
    dc.LineTo(m_rcLegend.right - 1, m_rcLegend.bottom - 1);
    dc.LineTo(m_rcLegend.left, m_rcLegend.bottom - 1);
    dc.SelectObject(old);
}

void CEvlChartCtrl::PaintValueAxis(CDC& dc, float range, float money)
{
    // The 3 pixels below and the 5 taken off the height leave room for the return marks, which
    // reach 2 pixels around their centre, even at plus or minus the full range.
    m_nYOrigin = m_rcPlot.bottom - 3;
    // The axis runs from -range to +range, so range must be above 0. A height of 205 and a range
    // of 20 give 5 pixels per percent and put 0 % 100 pixels above the origin.
    m_fYScale = static_cast<float>(m_rcPlot.Height() - 5) / (2 * range);
    for (int j = 0; j <= 4; ++j) {
        const float v = range / 2 * static_cast<float>(j) - range;
        const int y = m_nYOrigin - Px((range + v) * m_fYScale);
        // The middle line is solid. The small tolerance absorbs float error in v, which for a
        // range of 20 takes the values -20, -10, 0, 10 and 20.
        if (std::fabs(v) < 0.00001f) {
            dc.MoveTo(m_rcPlot.left, y);
            dc.LineTo(m_rcPlot.right, y);
        } else {
            DottedLine(dc, {m_rcPlot.left, y}, {m_rcPlot.right - 1, y});
        }
        SideLabel(dc, m_rcPlot.left, y, FormatStdString("%+.1f%%", v), false);
        // The money labels use the same five heights as the percentages, so both scales have their
        // zero on the same line.
        SideLabel(dc, m_rcPlot.right, y, FormatStdString("%+.0f", money / 2 * static_cast<float>(j) - money), true);
    }
}

void CEvlChartCtrl::PaintTradeReturns(CDC& dc, float range)
{
    if (m_nClosingTrades <= 0) return;
    CPen red(PS_SOLID, 1, kRed), green(PS_SOLID, 1, kGreen), black(PS_SOLID, 1, kBlack);
    CPen* old = dc.GetCurrentPen();
    for (size_t i = 0; i < m_aReturns.size(); ++i) {
        const float ret = m_aReturns[i];
        // m_aTradeDays runs parallel to m_aReturns: entry i of both belongs to the same trade, so
        // they must be filled together.
        const int x = m_nXOrigin + Px(static_cast<float>(m_aTradeDays[i]) * m_fXScale);
        const int y = m_nYOrigin - Px((ret + range) * m_fYScale);
        dc.SelectObject(ret > 0 ? &red : ret < 0 ? &green : &black);
        // The pen colours only the outline; the inside is filled with the white brush that Paint
        // selected.
        dc.Rectangle(x - 2, y - 2, x + 2, y + 2);
    }
    dc.SelectObject(old);
}

// Black from the start; red where the curve rises above 0, green where it falls below.
void CEvlChartCtrl::PaintCumulativeProfit(CDC& dc, float money)
{
    if (m_nClosingTrades <= 0 || m_aDailyProfit.empty()) return;
    // Replaces the percent scale of PaintValueAxis with one in money. Zero still falls on the
    // middle line: with money 1000 and a height of 205 the scale is 0.1, so 0 lies 100 pixels up
    // and a profit of 500 lies 150 up.
    m_fYScale = static_cast<float>(m_rcPlot.Height() - 5) / (2 * money);
    CPen red(PS_SOLID, 1, kRed), green(PS_SOLID, 1, kGreen);
    CPen* old = dc.GetCurrentPen();
    auto yOf = [&](float profit) { return m_nYOrigin - Px((profit + money) * m_fYScale); };
    dc.MoveTo(m_nXOrigin, yOf(m_aDailyProfit[0]));
    for (size_t h = 1; h < m_aDailyProfit.size(); ++h) {
        const float before = m_aDailyProfit[h - 1], now = m_aDailyProfit[h];
        // The pen changes only when the sign does, and the crossing segment already has the new
        // colour. A day at exactly 0 keeps the old one: 0, 50, 0, -20 draws red, red, green.
        if (before <= 0 && now > 0) dc.SelectObject(&red);
        else if (before >= 0 && now < 0) dc.SelectObject(&green);
        dc.LineTo(m_nXOrigin + Px(static_cast<float>(h) * m_fXScale), yOf(now));
    }
    dc.SelectObject(old);
}

void CEvlChartCtrl::PaintDistribution(CDC& dc)
{
    // Buckets start at the plot's edge itself, so the origin set by Paint, one pixel further in,
    // is replaced.
    m_nXOrigin = m_rcPlot.left;
    m_nYOrigin = m_rcPlot.bottom;
    m_fYScale = static_cast<float>(m_rcPlot.Height() - 2) / static_cast<float>(m_nMaxBucketCount);
    const float width = static_cast<float>(m_rcPlot.Width()) / static_cast<float>(2 * m_nHalfBuckets);
    // The hover finds buckets, so the x scale is the bucket's width here.
    m_fXScale = width;
    for (int l = 0; l <= 4; ++l) {
        const int y = m_rcPlot.bottom - (l + 1) * (m_rcPlot.Height() / 5);
        // Labels stand at each fifth of the height: a highest count of 10 gives 2, 4, 6, 8 and 10.
        // The top one gets no dotted line, as it lies at the frame.
        const float value = l < 4 ? static_cast<float>((l + 1) * m_nMaxBucketCount) / 5 : static_cast<float>(m_nMaxBucketCount);
        SideLabel(dc, m_rcPlot.left, y, FormatStdString("%.0f", value), false);
        if (l < 4) DottedLine(dc, {m_rcPlot.left, y}, {m_rcPlot.right - 1, y});
    }
    const int zero = m_rcPlot.left + Px(static_cast<float>(m_nHalfBuckets) * width);
    DottedLine(dc, {zero, m_rcPlot.top}, {zero, m_rcPlot.bottom});
    // One tick for every ten buckets, that is every 10 %. With 20 half buckets h runs from 0 to 4
    // and the labels from -20 to 20; they agree with the zero line only while m_nHalfBuckets is a
    // multiple of 10.
    for (int h = 0; h <= 2 * m_nHalfBuckets / 10; ++h) {
        const int x = m_nXOrigin + Px(static_cast<float>(h * 10) * width);
        dc.MoveTo(x, m_rcPlot.bottom);
        dc.LineTo(x, m_rcPlot.bottom + 3);
        dc.TextOut(x, m_rcPlot.bottom + 3, FormatStdString("%d", (h - m_nHalfBuckets / 10) * 10));
    }
    dc.TextOut(m_rcPlot.right + 20, m_rcPlot.bottom + 3, "(%)");
    // The axes are drawn even without closing trades; only the bars need data.
    if (m_nClosingTrades <= 0) return;
    CPen red(PS_SOLID, 1, kRed), green(PS_SOLID, 1, kGreen);
    CBrush redFill(kRed), greenFill(kGreen);
    CPen* oldPen = dc.GetCurrentPen();
    CBrush* oldBrush = dc.GetCurrentBrush();
    for (size_t b = 0; b < m_aBuckets.size(); ++b) {
        if (m_aBuckets[b] == 0) continue;
        // The first m_nHalfBuckets entries lie left of the zero line: with 10 of them, bucket 9
        // covers -1 to 0 % and bucket 10 starts at 0.
        const bool negative = static_cast<int>(b) < m_nHalfBuckets;
        dc.SelectObject(negative ? &green : &red);
        dc.SelectObject(negative ? &greenFill : &redFill);
        const int x = m_rcPlot.left + Px(static_cast<float>(b) * width);
        dc.Rectangle(x, m_nYOrigin - Px(static_cast<float>(m_aBuckets[b]) * m_fYScale), x + Px(width),
                     m_rcPlot.bottom);
    }
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}

std::string CEvlChartCtrl::GetInfoText(COLORREF* colour) const
{
    COLORREF shade = kBlue;
    std::string text;
    if (m_nHoverIndex < 0) {
        text = kHoverHint;
    } else if (m_nClosingTrades > 0 && m_nMode == kCumulativeProfit) {
        const int start = m_nHover[0], end = m_nHover[1];
        // A start value below 1 gives 0 % instead of a division by zero or a meaningless rate, and
        // the colour then stays blue. From 1000 to 1100 the result is 10 %, in red.
        const float percent = start < 1 ? 0.0f : static_cast<float>(end - start) / static_cast<float>(start) * 100;
        text = FormatStdString(LoadStringEx(IDS_EVL_YEAR_PROFIT).c_str(), m_nHoverYear, end, start, end - start,
                               static_cast<double>(percent));
        shade = percent > 0 ? kRed : percent < 0 ? kGreen : kBlue;
    } else if (m_nClosingTrades > 0 && m_nMode == kTradeReturns) {
        // The meaning of m_nHover depends on the mode: here slot 1 is shown as a share of slot 0,
        // so 6 of 8 gives 75, while the mode above reads the same slots as end and start values.
        const double rate = m_nHover[0] > 0 ? 100.0 * m_nHover[1] / m_nHover[0] : 0.0;
        text = FormatStdString(LoadStringEx(IDS_EVL_YEAR_TRADES).c_str(), m_nHoverYear, m_nHover[0], m_nHover[1],
                               m_nHover[2], rate);
    } else if (m_nClosingTrades > 0) {
        text = FormatStdString(LoadStringEx(IDS_EVL_RETURN_BAND).c_str(), m_nHoverYear, m_nHoverYear + 10,
                               m_nHover[0]);
        // A band is 10 points wide and named by its lower end, so -10 stands for -10 to 0 and is
        // green, while 0 to 10 is red.
        shade = m_nHoverYear < 0 ? kGreen : kRed;
    }
    if (colour) *colour = shade;
    return text;
}

void CEvlChartCtrl::PaintInfoLine(CDC& dc)
{
    // PaintDistribution does not refresh the legend rectangle, so mode 2 must not position the
    // text by it.
    const int x = m_nMode == kDistribution ? m_rcPlot.left + 5 : m_rcLegend.right + 10;
    const int y = m_rcClient.top + 5;
    const CRect strip(x, y, m_rcClient.right, m_rcPlot.top - 8);
    // The text is drawn with a transparent background, so the old line has to be wiped first or
    // the two would overlap.
    dc.FillSolidRect(&strip, GetSysColor(COLOR_BTNFACE));
    // Font, background mode and colour are set here again, so the line does not depend on the
    // state Paint prepared in the device context.
    CFont* oldFont = GetParent() && GetParent()->GetFont() ? dc.SelectObject(GetParent()->GetFont()) : nullptr;
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    COLORREF colour = kBlue;
    const std::string text = GetInfoText(&colour);
    const COLORREF oldColour = dc.SetTextColor(colour);
    dc.TextOut(x, y, text);
    dc.SetTextColor(oldColour);
    dc.SetBkMode(oldMode);
    if (oldFont) dc.SelectObject(oldFont);
}
