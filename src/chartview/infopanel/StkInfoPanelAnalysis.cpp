// Page 10: the counter-clockwise chart (average volume across, average price level with the main
// chart's price axis), or, while an options window has attached a position, its profit and loss at
// expiry and over the remaining days.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "chart/ChartColors.h"
#include "chartview/infopanel/StkInfoPanel.h"
#include "foundation/DrawHelpers.h"
#include "foundation/StdStringHelpers.h"
#include "options/CalcMcParam.h"
#include "options/OptCalc.h"
#include "platform/gdi/DC.h"
#include "platform/res/ResString.h"
#include "settings/ColorEntries.h"
#include "settings/DisplayFonts.h"
#include "settings/OptionSlots.h"

namespace {

// Boxes passed with this format mainly give a position: with DT_NOCLIP a text longer than its box
// runs on past the edge.
constexpr UINT kLeftLine = DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOCLIP;
constexpr int kDotStep = 4;
constexpr int kValueInset = 3;           // the value axis leaves this much of the page each side
constexpr int kTimeCurves = 4;
constexpr COLORREF kCrossColour = RGB(192, 192, 192);  // the view's crosshair

// The strategy names are consecutive string resources, so the kind is added to the base id. A kind
// outside the table gives an empty name instead of some unrelated string.
std::string StrategyName(int kind)
{
    if (kind < 0 || kind >= COptCalc::kStrategyKinds)
        return std::string();
    return LoadResString(COptCalc::kStrategyNameBase + static_cast<UINT>(kind));
}

// The days left of each time curve: every day of a short run, else three even steps and the last,
// which is today's value (the days need not divide by four).
std::vector<int> TimeCurveDays(int daysLeft)
{
    // With 30 days left the step is 7 and the list 7, 14, 21, 30; with 3 left it is 1, 2, 3. Zero
    // days give an empty list, hence no time curve.
    std::vector<int> days;
    const int quarter = daysLeft / kTimeCurves;
    if (quarter == 0)
        for (int d = 1; d <= daysLeft; ++d)
            days.push_back(d);
    else {
        for (int k = 1; k < kTimeCurves; ++k)
            days.push_back(k * quarter);
        days.push_back(daysLeft);
    }
    return days;
}

// The price of a tick of the axis (a percentage type's ticks are percentages of its base).
double TickPrice(const CChartAxis& axis, double tick)
{
    // On a percentage axis with base 50, tick 2 is price 51. The conversion is needed because
    // ValueToPixel is given prices here.
    return axis.m_nCoordType == AXIS_PERCENT ? axis.m_fBasePrice * (1.0 + tick / 100.0) : tick;
}

}  // namespace

void CStkInfoPanel::AttachOptionStrategy(const COptCalc* pPosition, const void* pOptionsWnd)
{
    // The panel keeps a bare pointer and owns nothing. A null position also clears the window
    // pointer, whatever was passed with it.
    m_pOptCalc = pPosition;
    m_pOptionsWnd = pPosition ? pOptionsWnd : nullptr;
}

void CStkInfoPanel::CalcCounterClockwise()
{
    // Marking both arrays as having no valid bar comes first, so each early return below leaves
    // the chart blank instead of showing averages of earlier bars.
    m_averagePrice.SetFirstValid(-1);
    m_averageVolume.SetFirstValid(-1);
    const int count = m_pHisData ? m_pHisData->GetCount() : 0;
    if (count == 0 || m_host.IsIntradayShown())
        return;
    const int n = CCalcMcParam::Current().CounterClockwiseBars(m_pHisData->GetKind());
    if (count < n)
        return;
    m_averagePrice.SetSize(count, -1);
    m_averageVolume.SetSize(count, -1);
    if (!m_averagePrice.GetData() || !m_averageVolume.GetData())
        return;
    const CStkHisData& bars = *m_pHisData;
    // One running sum per series avoids adding up n bars again for each average. With n = 3, bar 2
    // gets the mean of bars 0 to 2; then bar 3 is added and bar 0 taken off for the next one.
    double closes = 0.0, volumes = 0.0;
    for (int i = 0; i < n; ++i) {
        closes += bars[i].fClose;
        volumes += bars[i].fVolume;
    }
    for (int i = n - 1; i < count; ++i) {
        m_averagePrice[i] = static_cast<float>(closes / n);
        m_averageVolume[i] = static_cast<float>(volumes / n);
        // The window moves on only while a next bar exists.
        if (i + 1 == count)
            break;
        closes += bars[i + 1].fClose - bars[i - n + 1].fClose;
        volumes += bars[i + 1].fVolume - bars[i - n + 1].fVolume;
    }
    // Bars before n - 1 have no full window behind them. Setting this last makes the averages
    // visible to DrawCounterClockwise once they are all filled in.
    m_averagePrice.SetFirstValid(n - 1);
    m_averageVolume.SetFirstValid(n - 1);
}

void CStkInfoPanel::DrawAnalysisPage(CDC* pDC)
{
    if (m_host.IsIntradayShown())
        return;
    // Both charts measure their line height from the font selected here, so it has to be in the
    // context before either is called.
    CFont* pOldFont = pDC->SelectObject(&ChartTextFont());
    if (m_pOptCalc)
        DrawOptionStrategy(pDC);
    else {
        DrawPageIcons(pDC);
        // Modes 1 and 2 have no pictures of their own yet.
        if (CCalcMcParam::Current().m_nAnalysisMode == 0)
            DrawCounterClockwise(pDC);
        DrawTitleText(pDC, m_rcBody.left + 5, m_rcBody.top + 2);
    }
    pDC->SelectObject(pOldFont);
}

void CStkInfoPanel::DrawCounterClockwise(CDC* pDC)
{
    // The smaller count is used because the bars and the averages are separate arrays whose
    // lengths can differ between calculations.
    const int count = m_pHisData ? std::min(m_pHisData->GetCount(), m_averageVolume.GetSize()) : 0;
    const int valid = m_averageVolume.GetFirstValid();
    const CChartAxis* prices = m_host.GetMainPriceAxis();
    int first = 0, last = -1;
    if (count == 0 || valid < 0 || !prices || !m_host.GetVisibleBars(first, last))
        return;
    // The visible span is cut to bars that have an average: with 12 as the first valid bar, a view
    // of 0 to 80 draws 12 to 80. Fewer than four points draw nothing.
    first = std::max(first, valid);
    last = std::min(last, count - 1);
    if (last - first < 3)
        return;
    float low = 0.0f, high = 0.0f;
    m_averageVolume.GetMinMax(&low, &high, first, last);
    // A nearly constant volume would give the axis almost no span. 500 to 500 becomes 499 to 501,
    // which puts the points in the middle.
    if (high - low < 1.0f) {
        low -= 1.0f;
        high += 1.0f;
    }
    const CRect& P = m_rcBody;
    m_valueAxis.m_bReversed = TRUE;  // the smallest volume at the left
    m_valueAxis.SetPixelSpan(P.left + kValueInset, P.right - kValueInset);
    m_valueAxis.SetMinMax(low, high, TRUE);
    const COLORREF grid = ChartColor(CLR_AXIS_LINE);
    for (const double tick : m_valueAxis.m_arrTicks)
        DrawDottedLine(pDC, m_valueAxis.ValueToPixel(tick), P.top, prices->m_nPixEnd, kDotStep, FALSE, grid);
    if (IsOptionOn(EOption::GridLinesH) && prices->m_nScale != 1)
        for (const double tick : prices->m_arrTicks)
            DrawDottedLine(pDC, P.left, prices->ValueToPixel(TickPrice(*prices, tick)), P.right, kDotStep, TRUE, grid);

    pDC->SetBkMode(TRANSPARENT);
    const COLORREF text = ChartColor(CLR_CHART_TEXT);
    const COLORREF up = ChartColor(CLR_UP_BAR), down = ChartColor(CLR_DOWN_BAR);
    const int th = pDC->GetTextExtent("起").cy;
    // Puts a one-character label just below a point; it marks the start and the end of the path.
    auto mark = [&](const char* s, int x, int y) { Text(pDC, s, CRect(x - 2, y + 2, x + 2 * th, y + 2 + th), kLeftLine, text); };
    CPen upPen(PS_SOLID, 1, up);
    CPen downPen(PS_SOLID, 1, down);
    CPen* pOldPen = pDC->SelectObject(&upPen);
    CBrush* pOldBrush = static_cast<CBrush*>(pDC->SelectStockObject(NULL_BRUSH));
    CPoint at;
    for (int i = first; i <= last; ++i) {
        // Height comes from the main chart's own price axis, so a point lies level with the same
        // price there.
        const CPoint pt(m_valueAxis.ValueToPixel(m_averageVolume[i]), prices->ValueToPixel(m_averagePrice[i]));
        if (i == first)
            mark("起", pt.x, pt.y);
        else {
            // A segment takes its colour from the average price at its two ends; an unchanged
            // price counts as a rise.
            pDC->SelectObject(m_averagePrice[i] >= m_averagePrice[i - 1] ? &upPen : &downPen);
            DrawLine(pDC, at.x, at.y, pt.x, pt.y);
            DrawRectFrame(pDC, pt.x - 1, pt.y - 1, pt.x + 1, pt.y + 1, TRUE);
        }
        // Ellipse leaves out its right and bottom edges, so -4 and +5 give a ring centred on the
        // cursor bar's point. The null brush keeps the path visible inside it.
        if (i == m_nCursorBar)
            pDC->Ellipse(pt.x - 4, pt.y - 4, pt.x + 5, pt.y + 5);
        at = pt;
    }
    mark("止", at.x, at.y);
    // The pens are locals and must be out of the context before they are destroyed.
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);

    const int n = CCalcMcParam::Current().CounterClockwiseBars(m_pHisData->GetKind());
    const std::pair<std::string, COLORREF> legend[] = {
        {FormatStdString("逆時鐘量價圖(參數:%d 點擊圖示修改)", n), text}, {"關注、買入", up}, {"觀望、警戒、賣出", down}};
    // Three lines of th + 2 pixels each fill this block exactly to the bottom of the page: with th
    // = 14 it starts 48 pixels above it.
    int y = P.bottom - 3 * th - 6;
    for (const auto& [line, colour] : legend) {
        Text(pDC, line, CRect(P.left + 3, y, P.right, y + th), kLeftLine, colour);
        y += th + 2;
    }
}

void CStkInfoPanel::DrawOptionStrategy(CDC* pDC)
{
    const CChartAxis* prices = m_host.GetMainPriceAxis();
    if (!m_pOptCalc || !prices)
        return;
    const COptCalc& position = *m_pOptCalc;
    const CRect& P = m_rcBody;
    // The chart stands on its side: price runs vertically with the main chart's axis, and the
    // centre line is zero profit, with gains to its left and losses to its right.
    const int c = (P.left + P.right) / 2;
    const int top = prices->m_nPixStart, bottom = prices->m_nPixEnd;
    DrawDottedLine(pDC, c, top, bottom, kDotStep, FALSE, ChartColor(CLR_AXIS_LINE));
    // A whole step beyond the largest value keeps the curve off the page's edge; a step that is
    // not positive would give no scale.
    const float step = position.m_fPriceStep > 0.0f ? position.m_fPriceStep : 1.0f;
    float largest = std::max(step, position.LargestValue(prices->GetMin(), prices->GetMax()));
    // Rounds up to the next multiple of the step: with step 0.5, both 2.0 and 2.3 become 2.5. On a
    // page 300 pixels wide that makes 60 pixels per unit of profit.
    largest = (std::floor(largest / step) + 1.0f) * step;
    const float scale = static_cast<float>(P.Width() / 2) / largest;
    // Walks down the price axis one pixel row at a time, turns each row into a price and joins the
    // values. The pen follows the sign at the lower end of each segment.
    auto curve = [&](auto value, CPen* above, CPen* below) {
        for (int y = top; y <= bottom; ++y) {
            const float v = value(prices->PixelToValue(y));
            // A curve beyond the position's largest value still stays near the page.
            const float reach = static_cast<float>(P.Width());
            // A value that is not finite is drawn on the zero line. Clamping before the conversion
            // also keeps a huge value from overflowing the integer coordinate.
            const float offset = std::isfinite(v) ? std::clamp(v * scale, -reach, reach) : 0.0f;
            const int x = c - static_cast<int>(std::lround(offset));
            if (y == top)
                pDC->MoveTo(x, y);
            else {
                pDC->SelectObject(v > 0.0f ? above : below);
                pDC->LineTo(x, y);
            }
        }
    };
    CPen gain(PS_SOLID, 2, ChartColor(CLR_LIST_RISE));
    CPen loss(PS_SOLID, 2, ChartColor(CLR_LIST_FALL));
    CPen* pOldPen = pDC->SelectObject(&gain);
    curve([&](float price) { return position.ValueAtExpiry(price); }, &gain, &loss);
    CPen earlier(PS_SOLID, 1, ChartColor(CLR_INDICATOR_LINE1));
    CPen today(PS_SOLID, 1, ChartColor(CLR_INDICATOR_LINE1 + 1));
    const std::vector<int> days = TimeCurveDays(position.m_nDaysLeft);
    for (size_t k = 0; k < days.size(); ++k) {
        // The last entry equals the position's remaining days, so that curve gets the pen for
        // today.
        CPen* pen = k + 1 == days.size() ? &today : &earlier;
        pDC->SelectObject(pen);
        curve([&](float price) { return position.ValueWithDaysLeft(price, days[k]); }, pen, pen);
    }
    pDC->SelectObject(pOldPen);

    pDC->SetBkMode(TRANSPARENT);
    const int th = pDC->GetTextExtent("損").cy;
    const COLORREF name = ChartColor(CLR_STK_NAME);
    Text(pDC, "  " + StrategyName(position.m_nStrategy), CRect(P.left + 3, P.top + 3, P.right, P.top + 3 + th),
         kLeftLine, name);
    if (position.m_nSecondStrategy != COptCalc::kNoStrategy)
        Text(pDC, "+ " + StrategyName(position.m_nSecondStrategy),
             CRect(P.left + 3, P.top + 3 + th, P.right, P.top + 3 + 2 * th), kLeftLine, name);
    const int decimals = m_spStk ? m_spStk->GetPriceDecimals() : 2;
    auto figure = [decimals](float v) { return FormatStdString("%10.*f", decimals, static_cast<double>(v)); };
    const COLORREF data = ChartColor(CLR_DATA_TEXT);
    const float settle = position.m_fSettleBreakEven;
    // A break-even that is not positive gets no figure at the curve, nor does one outside the
    // price axis; the table below still lists it.
    if (settle > 0.0f) {
        const int y = prices->ValueToPixel(settle);
        if (y >= top && y <= bottom)
            Text(pDC, figure(settle), CRect(c, y - th / 2, P.right, y - th / 2 + th), kLeftLine, data);
    }

    const float cursor = m_fCursorClose;
    auto signColour = [](float v) { return ChartColor(v > 0.0f ? CLR_LIST_RISE : CLR_LIST_FALL); };
    // The table's profits are for the close at the chart cursor, using the same two valuations as
    // the curves.
    const float todayValue = position.ValueWithDaysLeft(cursor, position.m_nDaysLeft);
    const float expiryValue = position.ValueAtExpiry(cursor);
    struct tagFIGURE_ROW {
        const char* label;
        float value;
        COLORREF colour;
    };
    std::vector<tagFIGURE_ROW> rows = {{"    模擬價", cursor, data},
                                       {"  當日損益", todayValue, signColour(todayValue)},
                                       {"  結算損益", expiryValue, signColour(expiryValue)},
                                       {"當日損平點", position.m_fTodayBreakEven, data},
                                       {"結算損平點", settle, data}};
    // A second break-even goes under the first with an empty label, which the loop below skips.
    if (position.m_fSettleBreakEven2 > 0.0f)
        rows.push_back({"", position.m_fSettleBreakEven2, data});
    const COLORREF label = ChartColor(CLR_LABEL_TEXT);
    // The figures start right after the width of this label, so they line up in one column.
    const int vx = P.left + 3 + pDC->GetTextExtent("結算損平點").cx;
    int y = bottom + 2;
    for (const tagFIGURE_ROW& row : rows) {
        if (*row.label)
            Text(pDC, row.label, CRect(P.left + 3, y, vx, y + th), kLeftLine, label);
        Text(pDC, figure(row.value), CRect(vx, y, P.right, y + th), kLeftLine, row.colour);
        y += th;
    }
    DrawCursorLine(pDC);
}

void CStkInfoPanel::DrawCursorLine(CDC* pDC)
{
    // The crosshair's height is used unchanged in the panel, so the line continues the one in the
    // chart. Outside the body nothing is drawn.
    CPoint pt;
    if (!m_host.GetCrossPoint(pt) || pt.y < m_rcBody.top || pt.y >= m_rcBody.bottom)
        return;
    DrawXorLine(pDC, m_rcBody.left, pt.y, m_rcBody.right, pt.y, kCrossColour, PS_SOLID, 1);
}
