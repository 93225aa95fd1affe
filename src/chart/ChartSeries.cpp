/*
 * Keeps one line of values by bar index and maps them through two axes to paint, scale, hit-test
 * and describe it. SetValues or SetData fills the values and their valid range; CalcVisibleRange
 * then clips that range to the x axis, and Draw, DrawMarkers, GetMinMax and HitTest work on the
 * resulting window. It therefore has to run again after the values or the x axis change, before
 * those four are used. TitleText builds on ValueText, which checks its index against the stored
 * values, not against the window.
 */
#include "chart/ChartSeries.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>

#include "Wfl/DataArray.h"
#include "chart/ChartAxis.h"
#include "foundation/DrawHelpers.h"
#include "foundation/HitTests.h"
#include "foundation/StdStringHelpers.h"
#include "platform/gdi/DC.h"
#include "settings/OptionSlots.h"

IMPLEMENT_DYNAMIC(CChartSeries, CChartObject)

namespace {

// How many decimals the value needs, up to two, else the option's.
int AutoDecimals(float v)
{
    // The tolerance grows with the scale, since multiplying by 10 or 100 also multiplies the
    // float's rounding error. 12.5 fails here but passes at ten times (125), giving 1; 0.333 fails
    // all three tests and takes the option.
    if (std::fabs(std::round(v) - v) < 0.00001f)
        return 0;
    if (std::fabs(std::round(10.0f * v) - 10.0f * v) < 0.0001f)
        return 1;
    if (std::fabs(std::round(100.0f * v) - 100.0f * v) < 0.001f)
        return 2;
    return GetOptionInt(EOption::IndicatorDecimals);
}

// "↑" when the value rose from the one before, "↓" when it fell.
const char* Arrow(float before, float now)
{
    return before < now ? "↑" : before > now ? "↓" : " ";
}

}  // namespace

CChartSeries::CChartSeries()
{
    m_pointer.m_bShown = FALSE;
}

void CChartSeries::SetVisibleRange(int first, int last)
{
    m_nFirstVisible = first;
    m_nLastVisible = last;
}

void CChartSeries::SetValues(std::vector<float> values, int first, int last)
{
    m_values = std::move(values);
    m_nCount = static_cast<int>(m_values.size());
    m_nFirst = first;
    m_nLast = last;
}

void CChartSeries::SetData(const CDataArray* pData)
{
    const int size = pData->GetSize();
    m_nFirst = pData->GetFirstValid() >= 0 && pData->GetFirstValid() < size ? pData->GetFirstValid() : -1;
    if (m_nFirst < 0)
        return;
    m_nCount = size + m_nShift;
    m_values.assign(static_cast<size_t>(m_nCount), 0.0f);
    m_nLast = m_nCount - 1;
    // With 100 items, the first valid at 4 and a shift of 3, items 4 to 99 land at 7 to 102 and
    // m_nCount is 103. m_nFirst must still be the source index here, so the shift is added to it
    // only afterwards.
    std::copy(pData->GetData() + m_nFirst, pData->GetData() + size, m_values.begin() + m_nFirst + m_nShift);
    m_nFirst += m_nShift;
}

void CChartSeries::FreeData()
{
    m_values.clear();
    m_nCount = 0;
}

int CChartSeries::XOfIndex(int i) const
{
    return m_pXAxis->LinearValueToPixel(i);
}

int CChartSeries::YOfValue(float v) const
{
    return m_pYAxis->ValueToPixel(v);
}

BOOL CChartSeries::InMarker(int px, int py, int x, int y) const
{
    return std::abs(px - x) < m_pointer.m_nHalfWidth && std::abs(py - y) < m_pointer.m_nHalfHeight;
}

void CChartSeries::SetPointerStyle(int nKind)
{
    m_pointer.m_nKind = nKind;
    if (nKind >= PTR_UP_ARROW && nKind <= PTR_DOWN_TRIANGLE) {
        m_pointer.m_nHalfWidth = 3;
        m_pointer.m_nHalfHeight = 5;
    }
}

void CChartSeries::CalcVisibleRange()
{
    const int lo = static_cast<int>(m_pXAxis->GetMin());
    const int hi = static_cast<int>(m_pXAxis->GetMax());
    if (m_nFirst < 0 || hi < m_nFirst) {
        // This pair makes VisibleCount 0 and is turned away by the opening checks of GetMinMax,
        // Draw and DrawMarkers.
        SetVisibleRange(-1, -2);
        return;
    }
    SetVisibleRange(std::max(lo, m_nFirst), std::min(hi, m_nLast));
    // With the last value at 100, a window reaching it ends at 95, but not before its own first
    // bar.
    if (m_bTrimTail && m_nLast - 5 < m_nLastVisible)
        m_nLastVisible = std::max(m_nFirstVisible, m_nLast - 5);
}

BOOL CChartSeries::GetMinMax(float& fMin, float& fMax)
{
    // A pen width of 0 keeps the line out of the scale although Draw still paints it. On FALSE the
    // outputs stay untouched.
    if (m_nLastVisible < m_nFirstVisible || m_nPenWidth <= 0)
        return FALSE;
    const auto [lo, hi] = std::minmax_element(m_values.begin() + m_nFirstVisible, m_values.begin() + m_nLastVisible + 1);
    m_fMin = fMin = *lo;
    m_fMax = fMax = *hi;
    return TRUE;
}

void CChartSeries::Draw(CDC* pDC)
{
    if (m_values.empty() || m_nFirstVisible < 0 || m_nPenWidth < 0)
        return;
    CPen pen(m_nPenStyle, m_nPenWidth, m_crColor);
    CPen* pOldPen = pDC->SelectObject(&pen);
    std::vector<POINT> points;
    points.reserve(static_cast<size_t>(VisibleCount()));
    for (int i = m_nFirstVisible; i <= m_nLastVisible; ++i)
        points.push_back(PointOf(i));
    // Polyline draws nothing for a single point, so this pixel is what shows a lone value.
    pDC->SetPixel(points.front().x, points.front().y, m_crColor);
    pDC->Polyline(points.data(), static_cast<int>(points.size()));
    pDC->SelectObject(pOldPen);
    if (m_bSelected)
        DrawMarkers(pDC);
}

void CChartSeries::DrawMarkers(CDC* pDC)
{
    if (m_values.empty() || m_nFirstVisible < 0)
        return;
    const int n = (XOfIndex(m_nLastVisible) - XOfIndex(m_nFirstVisible)) / 50;
    // 600 pixels over bars 0 to 239 give n = 12 and a step of 239 / 12 = 19; under 50 pixels each
    // bar gets a square.
    const int step = n <= 0 ? 1 : std::max(1, (m_nLastVisible - m_nFirstVisible) / n);
    for (int i = m_nFirstVisible; i <= m_nLastVisible; i += step) {
        const POINT p = PointOf(i);
        DrawXorSquare(pDC, p.x, p.y);
    }
}

bool CChartSeries::NearJoin(int x, int y, int a, int b) const
{
    const POINT pa = PointOf(a);
    const POINT pb = PointOf(b);
    return PointNearSegment(x, y, pa.x, pa.y, pb.x, pb.y, 3);
}

int CChartSeries::HitTest(int x, int y)
{
    const int i = m_pXAxis->PixelToIndex(x);
    if (m_values.empty() || !IsVisible(i))
        return -1;
    const POINT p = PointOf(i);
    if (m_pointer.m_bShown)
        return InMarker(x, y, p.x, p.y) ? i : -1;
    if (std::abs(x - p.x) < 3 && std::abs(y - p.y) < 3)
        return i;
    // The mouse's side of the point picks the segment to the previous or the next value, which
    // must itself be visible.
    if (m_bJoin && ((x < p.x && i > m_nFirstVisible && NearJoin(x, y, i - 1, i)) ||
                    (x > p.x && i < m_nLastVisible && NearJoin(x, y, i, i + 1))))
        return i;
    return -1;
}

std::string CChartSeries::ValueText(int nIndex)
{
    if (nIndex < m_nFirst || m_values.empty() || nIndex < 0 || nIndex >= m_nCount)
        return {};
    const float v = Value(nIndex);
    return FormatStdString("%.*f", m_nDecimals >= 0 ? m_nDecimals : AutoDecimals(v), v);
}

std::string CChartSeries::TitleText(int nIndex)
{
    std::string text = ValueText(nIndex);
    // Taken before an arrow is added, since the arrow would make an empty value text look filled
    // and bring the name out.
    const bool empty = m_bDrawSeries ? m_nFirst < 0 : text.empty();
    if (!m_bDrawSeries && !m_values.empty()) {
        if (nIndex > m_nFirst && nIndex <= m_nLast) {
            text += Arrow(Value(nIndex - 1), Value(nIndex));
        } else if (nIndex > m_nLast) {
            // Past the last value the arrow compares the last two visible values; without two
            // valid ones a space replaces the text.
            const int k = m_nLastVisible;
            text = k - 1 < m_nFirst ? std::string(" ") : text + Arrow(Value(k - 1), Value(k));
        } else {
            text += " ";
        }
    }
    return m_strName.empty() || empty ? text : m_strName + ":" + text;
}
