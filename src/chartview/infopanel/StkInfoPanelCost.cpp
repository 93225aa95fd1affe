// Page 9: the moving cost distribution of the bar under the chart cursor, level with the main
// chart's price axis, its ranges and figures, the span layers, and a locked distribution beside it.
#include <algorithm>
#include <cmath>
#include <ctime>
#include <string>
#include <vector>

#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "Wfl/MovingCost.h"
#include "chart/ChartAxis.h"
#include "chart/ChartColors.h"
#include "chartview/infopanel/StkInfoPanel.h"
#include "foundation/DrawHelpers.h"
#include "foundation/SharedImages.h"
#include "foundation/StdStringHelpers.h"
#include "options/CalcMcParam.h"
#include "platform/base/Clock.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/ImageList.h"
#include "settings/ColorEntries.h"
#include "settings/DisplayFonts.h"

namespace {

constexpr UINT kLeft = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
constexpr UINT kCenter = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
constexpr int kMinCostPeriodKind = 4;  // five-minute bars and longer
constexpr size_t kMaxCurvePoints = 1000;
constexpr int kJoinRows = 5;           // drawn rows closer than this are joined
constexpr float kMinSpanPercent = 0.1f;
constexpr int kLegendWidth = 128;
constexpr int kDayPeriodKind = 8;
constexpr int kSetupIcon = 54;  // then 53, 52 and 51 leftwards: span modes 2, 1 and 0
constexpr int kModeIcons = 4;
constexpr int kIconStep = 20;

std::string DateText(time32_t t)
{
    std::tm tm{};
    LocalTime32(t, &tm);
    return FormatStdString("%04d/%02d/%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}

// A colour between the pair's ends, byte by byte, in whole steps of (last - first) / (n - 1).
COLORREF SpanColour(const std::array<std::uint32_t, 2>& pair, int k, int n)
{
    // A single layer takes the first colour; going on would divide by n - 1 = 0.
    if (n <= 1)
        return pair[0];
    COLORREF out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int first = static_cast<int>((pair[0] >> shift) & 0xFF);
        // The step is cut to a whole number before it is multiplied: from 0 to 255 with n = 5 it
        // is 63, so the last layer gets 252, not 255. From 200 to 50 with n = 4 the bytes are 200,
        // 150, 100 and 50.
        const int last = static_cast<int>((pair[1] >> shift) & 0xFF);
        out |= static_cast<COLORREF>((first + k * ((last - first) / (n - 1))) & 0xFF) << shift;
    }
    return out;
}

}  // namespace

// Maps density 0 to xs and density top to xe, in proportion between them: with xs 10, xe 110 and
// top 4, a density of 1 lands on 35. Without a positive top everything falls on xs, which the
// callers treat as nothing to draw.
int CStkInfoPanel::tagCOST_AXIS::Pixel(float density) const
{
    if (top <= 0.0f)
        return xs;
    return xs + static_cast<int>(std::lround(static_cast<double>(density) / top * (xe - xs)));
}

int CStkInfoPanel::CostCurveLimit() const
{
    // Seven text rows stay free below the curve, one for each line of figures that
    // DrawCostDistribution writes from this y down.
    return m_rcBody.bottom - 7 * m_nSmallRowHeight;
}

// Draws back to front: the locked curve, the rows of the current distribution, the span layers,
// the figures, then the range bars and the average line. m_costAxis carries the horizontal scale
// to the helpers, so it has to be set before each of them runs.
void CStkInfoPanel::DrawCostDistribution(CDC* pDC)
{
    const int count = m_pHisData ? m_pHisData->GetCount() : 0;
    const CMovingCost& cost = *m_pCost;
    if (count == 0 || cost.GetRows() == 0)
        return;
    const CRect& P = m_rcBody;
    const int lh = m_nSmallRowHeight;
    CPen red(PS_SOLID, 2, RGB(255, 0, 0));
    CPen blue(PS_SOLID, 2, RGB(0, 0, 255));
    CFont* pOldFont = pDC->SelectObject(&ChartTextFont());
    // The locked curve is outlined in the grid's pen.
    CPen* pOldPen = pDC->SelectObject(&m_penGrid);
    pDC->SetBkMode(TRANSPARENT);
    const COLORREF text = ChartColor(CLR_CHART_TEXT);
    if (m_host.GetPeriodKind() < kMinCostPeriodKind) {
        const int mid = (P.top + P.bottom) / 2;
        Text(pDC, "移動成本分佈只能", CRect(P.left, mid - lh, P.right, mid), kCenter, text);
        Text(pDC, "顯示在5分鐘以上週期的圖上", CRect(P.left, mid, P.right, mid + lh), kCenter, text);
        pDC->SelectObject(pOldPen);
        pDC->SelectObject(pOldFont);
        return;
    }
    const CCalcMcParam& settings = CCalcMcParam::Current();
    const int xs = P.left + 3;
    const int xe = P.right - 3;
    const bool locked = m_bCostSnapshot && m_nSnapshotRows > 0;
    if (locked) {
        // The locked curve is scaled by its own peak, and the test for m_nSnapshotRows above keeps
        // the searched range from being empty.
        const float top = *std::max_element(m_costSnapshot.begin(), m_costSnapshot.begin() + m_nSnapshotRows);
        // FillCostCurve reads the scale from m_costAxis, so the right half is set up first and the
        // left half afterwards for the current curve. From 3 to 203 the locked curve gets 103 to
        // 203 and the current one 3 to 103.
        m_costAxis = {xe - (xe - xs) / 2, xe, top};
        FillCostCurve(pDC, m_costSnapshot.data(), ChartColor(CLR_HIGHLIGHT_BACK));
        m_costAxis = {xs, xs + (xe - xs) / 2, 0.0f};
    } else
        m_costAxis = {xs, xe, 0.0f};
    m_costAxis.top = cost.GetMaxDensity();
    const int left = m_costAxis.xs;
    const float c5 = cost.GetCostAtPercent(5), c15 = cost.GetCostAtPercent(15), c50 = cost.GetCostAtPercent(50);
    const float c85 = cost.GetCostAtPercent(85), c95 = cost.GetCostAtPercent(95);
    const int barIndex = std::clamp(m_nCursorBar, 0, count - 1);
    const tagHISDATA& bar = (*m_pHisData)[barIndex];
    const float w = cost.GetWinnerRatio(bar.fClose);
    const float m = (c5 + c95) / 2;
    // An empty distribution has no middle: it is never concentrated.
    const bool concentrated = m != 0.0f && c5 + c95 != 0.0f && settings.m_fConcentration > (m - c5) / m * 100;
    const float base = cost.GetBase();
    const float step = static_cast<float>(cost.GetStep());
    // Keeps the price within one step below the base and the top of the rows: base 10, step 0.1
    // and 50 rows allow 9.9 to 15.0.
    const float cursor = std::clamp(m_fCursorClose, base - step, base + step * static_cast<float>(cost.GetRows()));
    const int limit = CostCurveLimit();
    // Concentration is half the 5 to 95 percent range relative to its middle: costs of 9 and 11
    // give (10 - 9) / 10 * 100 = 10, so a setting above 10 counts as concentrated.
    CPen& averagePen = m_costPens[concentrated ? 5 : 2];
    const CChartAxis* prices = m_host.GetMainPriceAxis();
    float averagePrice = 0.0f, averageDensity = 0.0f;
    int averageY = 0;
    bool averageFound = false;
    if (prices) {
        int lastRow = -1, lastX = 0, lastY = 0;
        // Inclusive bounds: with a count of 0 the last row lies before the first and no row
        // matches below.
        const int barFirst = cost.GetLastBarRow();
        const int barLast = barFirst + cost.GetLastBarRowCount() - 1;
        for (int row = cost.GetFirstRow(); row <= cost.GetLastRow(); ++row) {
            const float density = cost.GetDensity(row);
            if (density <= 0.0f)
                continue;
            const float price = base + static_cast<float>(row) * step;
            const int y = prices->ValueToPixel(price) - 1;
            const int x = m_costAxis.Pixel(density);
            // Rows that would run into the figures, lie above the page or be too thin to leave the
            // axis are passed over; they do not become the row the next one is joined to.
            if (y < P.top || y > limit || x <= left)
                continue;
            // Close rows are thinned out unless they reach the page's edge.
            if (lastRow >= 0 && std::abs(y - lastY) <= 2 && x <= P.right - 3)
                continue;
            // Selected anew for each row, since the marks below leave another pen in the DC.
            pDC->SelectObject(&m_costPens[price <= bar.fClose ? 0 : 1]);
            // The first row actually drawn above the 50 percent cost stands for the average cost;
            // its price goes into the figures and its line is drawn again at the end.
            if (!averageFound && price > c50) {
                averageFound = true;
                averagePrice = price;
                averageDensity = density;
                averageY = y;
                pDC->SelectObject(&m_costPens[2]);
            }
            // Rows 10 and 14 are linked at their tips, rows 10 and 15 are not, so a gap in the
            // distribution stays visible.
            if (lastRow >= 0 && row - lastRow < kJoinRows)
                DrawLine(pDC, lastX, lastY, x, y);
            DrawLine(pDC, left, y, x, y);
            // A second line one pixel higher thickens the rows of a concentrated distribution.
            if (concentrated)
                DrawLine(pDC, left, y - 1, x, y - 1);
            if (row >= barFirst && row <= barLast) {
                pDC->SelectObject(&averagePen);
                DrawLine(pDC, m_costAxis.Pixel(density - cost.GetDensityBefore(row)) + 1, y, x, y);
            }
            lastRow = row;
            lastX = x;
            lastY = y;
        }
    }
    // Has to run while m_costAxis still holds the current curve's half, as the layers are laid out
    // across it.
    if (cost.GetSnapshotMode() > 0)
        DrawCostSpans(pDC);
    // The figures.
    const int fx = P.left + 2;
    int y = limit;
    pDC->SelectObject(&m_costPens[2]);
    DrawLine(pDC, P.left + 1, limit - 1, P.right - 1, limit - 1);
    // Captures y by reference and moves it down one row per call; rows drawn without it have to
    // advance y themselves.
    auto line = [&](const std::string& s) {
        Text(pDC, s, CRect(fx, y, P.right, y + lh), kLeft, text);
        y += lh;
    };
    if (locked)
        line("鎖定日期:" + DateText(m_tSnapshot));
    else {
        DrawTitleText(pDC, fx, y);
        y += lh;
    }
    line("日期:" + DateText(bar.time));
    const std::string ratioLabel = "獲利比例:";
    Text(pDC, ratioLabel, CRect(fx, y, P.right, y + lh), kLeft, text);
    const int bx = fx + pDC->GetTextExtent(ratioLabel).cx + 5;
    const int br = P.right - 2;
    // With the null brush the rectangles are outlines only, so the percentage and the first frame
    // stay visible under the second one.
    CBrush* pOldBrush = static_cast<CBrush*>(pDC->SelectStockObject(NULL_BRUSH));
    pDC->SelectObject(&m_costPens[concentrated ? 4 : 1]);
    pDC->Rectangle(bx, y - 1, br, y + lh - 2);
    Text(pDC, FormatStdString("%.1f%%", static_cast<double>(w) * 100), CRect(bx, y - 1, br, y + lh - 2), kCenter, text);
    pDC->SelectObject(&m_costPens[concentrated ? 3 : 0]);
    // The winner share fills the frame from its right end: between 60 and 160 a ratio of 0.25
    // starts the inner frame at 135.
    pDC->Rectangle(bx + static_cast<int>(static_cast<float>(br - bx) * (1.0f - w)), y - 1, br, y + lh - 2);
    pDC->SelectObject(pOldBrush);
    y += lh;
    line(FormatStdString("%.2f元處獲利盤:%.1f%%", static_cast<double>(cursor),
                         static_cast<double>(cost.GetWinnerRatio(cursor)) * 100));
    line(FormatStdString("平均成本:%.2f元,穿透力:%+.2f", static_cast<double>(averagePrice),
                         static_cast<double>(cost.GetLastMoveShare())));
    // Range width over the sum of its ends: 9 and 11 give 2 / 20 * 100 = 10. A sum of zero gives 0
    // rather than a division by zero.
    auto concentration = [](float low, float high) {
        return low + high == 0.0f ? 0.0 : static_cast<double>((high - low) / (high + low)) * 100;
    };
    const double c90 = concentration(c5, c95);
    // Filled ahead of the text, which it would otherwise cover; a value of exactly 10 gets no
    // highlight.
    if (c90 < 10)
        pDC->FillSolidRect(P.left, y, P.Width(), lh - 2, ChartColor(CLR_COST_AVERAGE));
    line(FormatStdString("%d%%成本%.2f-%.2f,集中度%.1f", 90, static_cast<double>(c5), static_cast<double>(c95), c90));
    line(FormatStdString("%d%%成本%.2f-%.2f,集中度%.1f", 70, static_cast<double>(c15), static_cast<double>(c85),
                         concentration(c15, c85)));
    if (prices) {
        // Pixels grow downwards, so the minimum stops the range bars at the first row of figures.
        auto at = [&](float price) { return std::min(prices->ValueToPixel(price) - 1, limit); };
        pDC->SelectObject(&red);
        DrawLine(pDC, left - 1, at(c5), left - 1, at(c95));
        pDC->SelectObject(&blue);
        DrawLine(pDC, left - 1, at(c15), left - 1, at(c85));
        // Drawn once more because the span layers may have covered it.
        if (averageFound) {
            pDC->SelectObject(&averagePen);
            DrawLine(pDC, left + 1, averageY, m_costAxis.Pixel(averageDensity), averageY);
        }
    }
    // m_costAxis is a member and outlives this paint, so the full width is put back in case a
    // locked curve had halved it; the density scale stays that of the current distribution.
    m_costAxis = {xs, xe, m_costAxis.top};
    DrawCursorLine(pDC);
    // The red, blue and other local pens end with this function, so none may stay selected.
    pDC->SelectObject(pOldPen);
    pDC->SelectObject(pOldFont);
}

// Fills the area between the axis and the density curve in the given colour. The scale comes from
// m_costAxis and the outline from the pen the caller has selected; prices come from the current
// distribution's base and step.
void CStkInfoPanel::FillCostCurve(CDC* pDC, const float* densities, COLORREF colour)
{
    const CChartAxis* prices = m_host.GetMainPriceAxis();
    const int rows = std::min(m_pCost->GetRows(), kCostSnapshotFloats);
    if (!prices || !densities || rows < 2)
        return;
    const int xs = m_costAxis.xs;
    int first = 0;
    // Rows at both ends that do not reach past the axis are trimmed, so the shape begins and ends
    // where there is something to see.
    while (first < rows && m_costAxis.Pixel(densities[first]) <= xs)
        ++first;
    int last = rows - 1;
    while (last > first && m_costAxis.Pixel(densities[last]) <= xs)
        --last;
    if (first >= rows || last <= first)
        return;
    const float base = m_pCost->GetBase();
    const double step = m_pCost->GetStep();
    auto yOf = [&](int row) { return prices->ValueToPixel(base + step * row); };
    const int limit = CostCurveLimit();
    // std::clamp needs its lower bound not above the upper one, hence the max for a page so low
    // that the limit turns negative.
    const int y1 = std::clamp(yOf(first), 0, std::max(0, limit));
    const int y2 = std::clamp(yOf(last), 0, std::max(0, limit));
    if (y1 == y2)
        return;
    const int x1 = m_costAxis.Pixel(densities[first]) + 1;
    const int x2 = m_costAxis.Pixel(densities[last]) + 1;
    // The outline starts at the last row's tip, goes to the axis, along it to the first row and
    // out to that row's tip; the loop then follows the curve back and Polygon closes it.
    std::vector<POINT> points = {{x2, y2}, {xs - 1, y2}, {xs - 1, y1}, {x1, y1}};
    for (int row = first + 1; row < last && points.size() < kMaxCurvePoints; ++row) {
        const int y = yOf(row);
        if (y == y2)
            break;
        // One point per pixel line is enough: when several rows share a y, the first one sets the
        // width.
        if (y >= m_rcBody.top && y <= limit && y != points.back().y)
            points.push_back({m_costAxis.Pixel(densities[row]) + 1, y});
    }
    CBrush brush(colour);
    CBrush* pOldBrush = pDC->SelectObject(&brush);
    const int oldMode = pDC->SetPolyFillMode(WINDING);
    pDC->Polygon(points.data(), static_cast<int>(points.size()));
    pDC->SetPolyFillMode(oldMode);
    pDC->SelectObject(pOldBrush);
    m_nCurvePoints = static_cast<int>(points.size());
}

void CStkInfoPanel::DrawCostSpans(CDC* pDC)
{
    const CMovingCost& cost = *m_pCost;
    const int n = cost.GetSpanCount();
    if (n < 1)
        return;
    const CCalcMcParam& settings = CCalcMcParam::Current();
    const int mode = cost.GetSnapshotMode();
    const auto& pair = mode == 1 ? settings.m_aSpanColours1 : settings.m_aSpanColours2;
    CPen white(PS_SOLID, 1, RGB(255, 255, 255));
    CBrush redBrush(RGB(255, 0, 0));
    CPen* pOldPen = pDC->SelectObject(&white);
    CBrush* pOldBrush = pDC->SelectObject(&redBrush);
    // The loop may narrow m_costAxis for a band, so the original is kept to compute the bands from
    // and to restore.
    const tagCOST_AXIS whole = m_costAxis;
    const CRect& P = m_rcBody;
    const int lh = m_nSmallRowHeight;
    const std::string unit = std::string(m_host.GetPeriodKind() == kDayPeriodKind ? "天" : "週期") + (mode == 1 ? "前" : "內") + "成本";
    for (int i = 0; i < n; ++i) {
        // Later layers cover earlier ones. In mode 1 layer 0 is painted first, otherwise last:
        // three layers go 0, 1, 2 or 2, 1, 0.
        const int k = mode == 1 ? i : n - 1 - i;
        const COLORREF colour = SpanColour(pair, k, n);
        if (settings.m_bSpanAxis) {
            // Splits the axis into side-by-side bands in painting order: 300 pixels and three
            // layers give 100 each. They share one density scale, so widths remain comparable
            // between bands.
            const int width = (whole.xe - whole.xs) / n;
            m_costAxis = {whole.xs + i * width, whole.xs + (i + 1) * width, whole.top};
        }
        const float share = cost.GetSpanShare(k) * 100;
        // A layer below 0.1 percent gets no curve but keeps its legend row.
        if (share >= kMinSpanPercent && cost.GetSpanDensities(k))
            FillCostCurve(pDC, cost.GetSpanDensities(k), colour);
        // Legend rows follow k, not the painting order, and end just above the figures: with
        // bottom 500, row height 10 and three layers they start at 397, 407 and 417, while the
        // figures begin at 430.
        const int y = P.bottom - 6 * lh - 3 - (n + 1) * lh + k * lh;
        const CRect box(P.right - 2 - kLegendWidth, y, P.right - 2, y + lh - 1);
        pDC->FillSolidRect(&box, colour);
        // The first half of the rows, rounded up, is written in white and the rest in black: of
        // three, rows 0 and 1 are white.
        Text(pDC, FormatStdString("%d%s%.1f%%", cost.GetSpanPeriods(k), unit.c_str(), static_cast<double>(share)),
             CRect(box.left + 2, y + 2, box.right, y + 2 + lh), kLeft,
             k < (n + 1) / 2 ? RGB(255, 255, 255) : RGB(0, 0, 0));
    }
    m_costAxis = whole;
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
}

void CStkInfoPanel::DrawPageIcons(CDC* pDC)
{
    CImageList* images = GetSharedSmallImages();
    const CRect& P = m_rcBody;
    const int icons = m_nPage == PAGE_COST ? kModeIcons : m_nPage == PAGE_SPECIAL ? 1 : 0;
    // Goes leftwards from the right edge; without an image list no icon is drawn.
    for (int i = 0; images && i < icons; ++i)
        images->Draw(pDC, kSetupIcon - i, CPoint(P.right - kIconStep * (i + 1), P.top + 3), ILD_TRANSPARENT);
    if (m_nPage != PAGE_COST)
        return;
    // Frames the icon of the current span mode, one pixel left of it: mode 2 gives right - 41 for
    // the icon at right - 40, mode 0 gives right - 81 for the one at right - 80.
    const int x = P.right + m_pCost->GetSnapshotMode() * kIconStep - 81;
    DrawRectFrame(pDC, x, P.top + 3, x + 16, P.top + 19, FALSE);
}
