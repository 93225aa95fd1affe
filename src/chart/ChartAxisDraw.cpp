// Painting of CChartAxis: background, ticks, labels, grid lines, multiplier box and marker.
#include <cfloat>
#include <cmath>

#include "chart/ChartAxis.h"
#include "chart/ChartColors.h"
#include "foundation/DrawHelpers.h"
#include "foundation/NumberText.h"
#include "foundation/StdStringHelpers.h"
#include "platform/gdi/DC.h"
#include "settings/DisplayFonts.h"
#include "settings/OptionSlots.h"

namespace {

constexpr COLORREF kMarkerFill = RGB(240, 247, 239);
constexpr COLORREF kMarkerText = RGB(255, 0, 0);
constexpr UINT kLabelFormat = DT_SINGLELINE | DT_VCENTER;

// Entry n - 1 names 10 to the power n, so a power is usable as an index only from 1 to 15.
constexpr const char* kMultipliers[15] = {
    "10", "100", "1000", "1萬", "10萬", "1百萬", "1千萬", "1億", "10億", "1百億", "1千億", "1兆", "10兆", "1百兆", "1千兆",
};

// The largest decimal count a label takes from the gap between two ticks: equal ticks would
// ask for decimals without end.
constexpr int kMaxGapDecimals = 6;

// Drops the minus of a value that rounds to zero: -0.04 with one decimal prints as "-0.0" and
// comes back as "0.0".
std::string FixedDecimals(double v, int dec)
{
    std::string text = FormatStdString("%.*f", dec, v);
    if (text.find_first_not_of("-0.") == std::string::npos && text.front() == '-')
        text.erase(0, 1);
    return text;
}

// How many times the gap must be multiplied by 10 to reach 1.
int GapDecimals(double gap)
{
    if (gap <= 0.0)
        return kMaxGapDecimals;
    int dec = 0;
    // A gap of 0.05 goes to 0.5 and then 5, which gives 2 decimals; a gap of 1 or more gives none.
    while (gap < 1.0) {
        gap *= 10.0;
        ++dec;
    }
    return dec;
}

}  // namespace

// The edge that ticks, labels and the marker are measured from: the right one on a left axis,
// otherwise the left one.
int CChartAxis::TickX() const
{
    return m_nKind == AXIS_LEFT ? m_rcAxis.right : m_rcAxis.left;
}

void CChartAxis::Draw(CDC* pDC, BOOL bBackgroundOnly, BOOL bGrid)
{
    const CRect back(m_rcAxis.left + 1, m_rcAxis.top + 1, m_rcAxis.right - 1, m_rcAxis.bottom);
    pDC->FillSolidRect(&back, ChartColor(CLR_CHART_BACK));
    if (bBackgroundOnly)
        return;
    // Taken afresh at each full paint, before the tick painters run, because DrawGrid needs this
    // flag as well as the caller's bGrid.
    m_bGrid = IsOptionOn(EOption::GridLinesH) && !m_bNoGrid;
    CFont* pOldFont = pDC->SelectObject(&ChartTextFont());
    pDC->SetTextColor(ChartColor(CLR_AXIS_TEXT));
    // Measured after the font is selected, since the painters below place their text by this
    // height.
    const int h = pDC->GetTextExtent("0").cy;
    if (m_bReversed)
        pDC->TextOut(m_rcAxis.left + 2, m_rcAxis.bottom - h - 1, "反");
    // Percent wins over the index flag; an index axis in another coordinate type gets no ticks or
    // labels, but still its marker.
    if (m_nCoordType == AXIS_PERCENT)
        DrawPercentTicks(pDC, bGrid, h);
    else if (!m_bIndexAxis)
        DrawValueTicks(pDC, bGrid, h);
    DrawMarker(pDC);
    pDC->SelectObject(pOldFont);
}

void CChartAxis::DrawTick(CDC* pDC, int y)
{
    const int x = TickX();
    pDC->MoveTo(x, y);
    pDC->LineTo(m_nKind == AXIS_LEFT ? x - m_nTickLen : x + m_nTickLen, y);
}

void CChartAxis::DrawGrid(CDC* pDC, int y, int step, BOOL bGrid)
{
    if (m_bGrid && bGrid)
        DrawDottedLine(pDC, m_rcPlot.left, y, m_rcPlot.right, step, TRUE, ChartColor(CLR_AXIS_LINE));
}

void CChartAxis::DrawLabel(CDC* pDC, const std::string& text, int y, int h, UINT align)
{
    CRect rc(TickX() + m_nTickLen, y - h / 2 - 1, m_rcAxis.right - 2, y + h / 2);
    pDC->DrawText(text, &rc, kLabelFormat | align);
}

// Returns one label for each tick in tick order, so the painters can use the tick's index for both
// lists.
std::vector<std::string> CChartAxis::GetTickLabels() const
{
    std::vector<std::string> labels;
    if (m_arrTicks.empty())
        return labels;
    if (m_nCoordType == AXIS_PERCENT) {
        // Expects the largest percentage first. Ticks from 10 down to -10 span 20 and print whole
        // percents; from 4 down to -4 they span 8 and keep one decimal.
        const bool whole = m_arrTicks.front() - m_arrTicks.back() > 9.0;
        for (const double p : m_arrTicks)
            labels.push_back(whole ? FormatStdString("%4d%%", static_cast<int>(p)) : FormatStdString("%4.1f%%", p));
        return labels;
    }
    double gap = DBL_MAX;
    bool negative = false;
    for (size_t i = 1; i < m_arrTicks.size(); ++i) {
        negative = negative || m_arrTicks[i] < 0.0;
        // The closest pair of ticks sets the decimals for every automatic label.
        gap = std::min(gap, std::fabs(m_arrTicks[i - 1] - m_arrTicks[i]));
    }
    const int power = CalcPower();
    // The labels count in the multiplier that the box beside them shows.
    const double unit = power >= 1 && power <= 15 ? std::pow(10.0, power) : 1.0;
    // A single tick leaves the gap at DBL_MAX, so it is given no decimals instead of being
    // measured.
    const int dec = m_arrTicks.size() > 1 ? GapDecimals(gap / unit) : 0;
    for (const double t : m_arrTicks) {
        if (m_bAutoTicks)
            labels.push_back((negative && t >= 0.0 ? " " : "") + FixedDecimals(t / unit, dec));
        else if (m_nDecimals > 2)
            labels.push_back(FixedDecimals(t / unit, m_nDecimals));
        else
            labels.push_back(FormatFloatAuto(static_cast<float>(t / unit)));
    }
    return labels;
}

// Works from the largest magnitude, so negative ticks count too. GetTickLabels and DrawValueTicks
// both call it, which keeps the labels and the multiplier box in agreement.
int CChartAxis::CalcPower() const
{
    double largest = 0.0;
    for (const double t : m_arrTicks)
        largest = std::max(largest, std::fabs(t));
    return GetPowerOfTenDigits(static_cast<float>(largest), 5);
}

void CChartAxis::DrawPercentTicks(CDC* pDC, BOOL bGrid, int h)
{
    const std::vector<std::string> labels = GetTickLabels();
    const double base = m_fBasePrice;
    // Ticks are percentages of change from the base price: with a base of 50, tick 10 lies at the
    // pixel of 55.
    const auto pixelOf = [&](double p) { return ValueToPixel(base * p / 100.0 + base); };
    for (size_t i = 0; i < m_arrTicks.size(); ++i) {
        const double p = m_arrTicks[i];
        const int y = pixelOf(p);
        if (y < m_rcPlot.top || y > m_rcPlot.bottom)
            continue;
        DrawTick(pDC, y);
        DrawGrid(pDC, y, p == 0.0 ? 2 : 4, bGrid);
        DrawLabel(pDC, labels[i], y, h, DT_RIGHT);
        // The price goes on a second line under the percentage only if it ends above the next
        // label. With h = 12 it ends at y + 18 and the next label starts 6 above its tick, so
        // ticks need 24 pixels between them. The last tick is checked against the end of the axis.
        const int next = i + 1 < m_arrTicks.size() ? pixelOf(m_arrTicks[i + 1]) - h / 2 : m_nPixEnd;
        if (y + 3 * h / 2 > next)
            continue;
        const float price = static_cast<float>(base * (1.0 + p / 100.0));
        CRect rc(TickX() + m_nTickLen, y + h / 2, m_rcAxis.right - 2, y + 3 * h / 2);
        pDC->DrawText(FormatAxisValue(price, price, GetPowerOfTenDigits(std::fabs(price), 5), FALSE), &rc,
                      kLabelFormat | DT_RIGHT);
    }
}

void CChartAxis::DrawValueTicks(CDC* pDC, BOOL bGrid, int h)
{
    // Cleared before the empty check so that an axis without ticks keeps no multiplier from an
    // earlier paint.
    m_nPower = 0;
    if (m_arrTicks.empty())
        return;
    m_nPower = CalcPower();
    const std::vector<std::string> labels = GetTickLabels();
    const UINT align = m_nKind == AXIS_RIGHT ? DT_LEFT : DT_RIGHT;
    int yPrev = 0;
    for (size_t i = 0; i < m_arrTicks.size(); ++i) {
        const double t = m_arrTicks[i];
        const int y = ValueToPixel(t);
        DrawTick(pDC, y);
        // The tick is narrowed to float before the exact comparison, as a double such as 10.1
        // differs from its float form. The base line gets the smaller dot step.
        const bool base = m_nCoordType == AXIS_GEOMETRIC && static_cast<float>(t) == m_fBasePrice;
        DrawGrid(pDC, y, base ? 2 : 4, bGrid);
        if (i > 0 && m_nCoordType == AXIS_GOLDEN) {
            // The ratio text needs an axis longer than 20 text heights, 240 pixels for h = 12;
            // ticks 3 and 6 go without it.
            if (h * 20 < m_nPixSpan && i != 3 && i != 6)
                DrawGoldenText(pDC, static_cast<int>(i), y, h);
        } else if (i > 0) {
            DrawMinorTicks(pDC, yPrev, y);
        }
        DrawLabel(pDC, labels[i], y, h, align);
        yPrev = y;
    }
    if (m_nPower >= 1 && m_nPower <= 15)
        DrawPowerBox(pDC, h);
}

// Reads the ratios backwards from the tick index, so i must not exceed 6.
void CChartAxis::DrawGoldenText(CDC* pDC, int i, int y, int h)
{
    const std::string text = FormatStdString("(%.1f%%)", kGolden[6 - i] * 100.0);
    CRect rc(TickX() + m_nTickLen, y + h / 2, m_rcAxis.right - 2, y + 3 * h / 2);
    if (m_nKind == AXIS_LEFT)
        rc.left = m_rcAxis.right - pDC->GetTextExtent(text).cx - 2;
    pDC->DrawText(text, &rc, kLabelFormat);
}

void CChartAxis::DrawMinorTicks(CDC* pDC, int yPrev, int y)
{
    // Signed, so ticks may run up or down the screen. Quarters must exceed 9 pixels: ticks at 100
    // and 140 give marks at 110, 120 and 130, the middle one longer, while a distance of 36 gives
    // none.
    const float q = (y - yPrev) / 4.0f;
    if (std::fabs(q) <= 9.0f)
        return;
    const int x = TickX();
    const int dir = m_nKind == AXIS_LEFT ? -1 : 1;
    for (int j = 1; j <= 3; ++j) {
        const int yj = static_cast<int>(yPrev + j * q);
        pDC->MoveTo(x + 2 * dir, yj);
        pDC->LineTo(x + (j == 2 ? 4 : 3) * dir, yj);
    }
}

// The caller must have checked that m_nPower is 1 to 15, because it indexes the multiplier table
// here.
void CChartAxis::DrawPowerBox(CDC* pDC, int h)
{
    const std::string text = std::string("X") + kMultipliers[m_nPower - 1];
    const int w = pDC->GetTextExtent(text).cx;
    pDC->Rectangle(m_rcAxis.left + 2, m_rcAxis.bottom - h - 4, m_rcAxis.left + w + 5, m_rcAxis.bottom - 2);
    pDC->TextOut(m_rcAxis.left + 4, m_rcAxis.bottom - h - 3, text);
}

// An arrow box pointing at the latest price, red on pale green.
void CChartAxis::DrawMarker(CDC* pDC)
{
    // Zero and negative prices count as no price, and one outside the axis range is not drawn.
    if (m_fMarkPrice <= FLT_MIN || !IsOptionOn(EOption::AxisLatestPrice) || m_fMarkPrice < m_dMin ||
        m_fMarkPrice > m_dMax)
        return;
    const int y = ValueToPixel(m_fMarkPrice);
    const std::string text = m_nDecimals >= 0 ? FormatFloatDec(m_fMarkPrice, m_nDecimals) : FormatFloatAuto(m_fMarkPrice);
    const int half = (pDC->GetTextExtent(text).cy + 1) / 2;
    const int x = TickX();
    CRect box(x + m_nTickLen + 1, y - half, m_rcAxis.right - 2, y + half);
    // The tip sits at the price's own pixel row; the shoulders lie half a box height further in,
    // which makes the slopes 45 degrees.
    const POINT arrow[5] = {
        {x + 1, y}, {x + half + 1, box.top}, {box.right, box.top}, {box.right, box.bottom}, {x + half + 1, box.bottom},
    };
    CBrush fill(kMarkerFill);
    CBrush* pOldBrush = pDC->SelectObject(&fill);
    const int oldMode = pDC->SetPolyFillMode(WINDING);
    pDC->Polygon(arrow, 5);
    pDC->SetPolyFillMode(oldMode);
    // The local brush must leave the device context before it is destroyed at the end of this
    // method.
    pDC->SelectObject(pOldBrush);
    pDC->SetTextColor(kMarkerText);
    pDC->DrawText(text, &box, kLabelFormat | (m_nKind == AXIS_RIGHT ? DT_LEFT : DT_RIGHT));
    // The colours are set to the axis's own values, not to those found on entry.
    pDC->SetTextColor(ChartColor(CLR_AXIS_TEXT));
    pDC->SetBkColor(ChartColor(CLR_CHART_BACK));
}
