/*
 * Keeps the anchors of a drawing in step between chart values and pixels, and stores and loads its
 * record. Placing or dragging sets pixels, from which PointFromPixel derives position, time and,
 * if the price is free, the price; PixelsFromPoints goes the other way. The free-price flag
 * decides whether a pixel may overwrite a price, so the order in which it is set and cleared
 * matters throughout. Ratio kinds pass through InitRatios both when created and after loading,
 * which keeps their ratios and flags equal in number.
 */
#include "drawing/DrawObject.h"

#include <algorithm>
#include <cmath>

#include "BaseObject/StkHisData.h"
#include "chart/ChartColors.h"
#include "chart/DateTimeAxis.h"
#include "drawing/DrawArchive.h"
#include "foundation/DrawHelpers.h"
#include "foundation/TimeHelpers.h"
#include "settings/ColorEntries.h"

IMPLEMENT_SERIAL(CDrawObject, CChartObject, 1)

namespace {

constexpr float kNewAnchorPrice = 10.0f;
constexpr int kKind4AlertParams = 4;
constexpr int kBoxParams = 2;
constexpr int kArrowHalfWidth = 3;
constexpr int kArrowHalfHeight = 5;

COLORREF NewDrawingColor(int kind)
{
    if (kind == DRAW_UP_ARROW)
        return ChartColor(CLR_UP_BAR);
    if (kind == DRAW_DOWN_ARROW)
        return ChartColor(CLR_DOWN_BAR);
    return ChartColor(CLR_DRAWING);
}

}  // namespace

CDrawObject::CDrawObject()
{
    m_crColor = ChartColor(CLR_DRAWING);
}

CDrawObject::CDrawObject(int kind) : m_nKind(kind), m_nPoints(GetNewPointCount(kind))
{
    m_crColor = NewDrawingColor(kind);
    m_nPenStyle = 0;
    m_nPenWidth = 1;
    const time32_t now = Time32Now();
    // Placeholder values, so that each stored anchor holds something until it is placed.
    for (int i = 0; i < m_nPoints; ++i) {
        m_tTime[i] = now;
        m_fPrice[i] = kNewAnchorPrice;
    }
    m_nIntParams = kDrawSwitches;
    // The line and the box use the float parameters for settings of their own, so only the other
    // kinds may be offered default ratios.
    if (kind == DRAW_LINE)
        m_nParams = kKind4AlertParams;
    else if (kind == DRAW_BOX)
        m_nParams = kBoxParams;
    else
        InitRatios();
    if (kind == DRAW_STDDEV_CHANNEL)
        m_nIntParam[0] = 1;
}

// Fields are copied by hand: one added to the class keeps its default in the copy until it is
// listed here. The axes and bars are shared with the source, not duplicated.
CDrawObject::CDrawObject(const CDrawObject* source)
{
    m_pXAxis = source->m_pXAxis;
    m_pYAxis = source->m_pYAxis;
    m_crColor = source->m_crColor;
    m_nPenStyle = source->m_nPenStyle;
    m_nPenWidth = source->m_nPenWidth;
    m_nKind = source->m_nKind;
    m_nPoints = source->m_nPoints;
    std::copy(std::begin(source->m_pt), std::end(source->m_pt), m_pt);
    std::copy(std::begin(source->m_fPos), std::end(source->m_fPos), m_fPos);
    std::copy(std::begin(source->m_tTime), std::end(source->m_tTime), m_tTime);
    std::copy(std::begin(source->m_fPrice), std::end(source->m_fPrice), m_fPrice);
    std::copy(std::begin(source->m_bFreePrice), std::end(source->m_bFreePrice), m_bFreePrice);
    m_strText = source->m_strText;
    m_nParams = source->m_nParams;
    std::copy(std::begin(source->m_fParams), std::end(source->m_fParams), m_fParams);
    m_nIntParams = source->m_nIntParams;
    std::copy(std::begin(source->m_nIntParam), std::end(source->m_nIntParam), m_nIntParam);
    m_bHasFont = source->m_bHasFont;
    m_lfFont = source->m_lfFont;
    m_rcPlot = source->m_rcPlot;
    m_stk = source->m_stk;
    m_pHisData = source->m_pHisData;
    m_nCycles = source->m_nCycles;
}

// ---- the file record

void CDrawObject::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        WriteRecord(ar);
    else
        ReadRecord(ar);
}

void CDrawObject::WriteRecord(CArchive& ar) const
{
    // Writes the newest layout. The order must match ReadRecord exactly, because the record
    // carries no field names.
    ar << kVersion << m_nKind << m_crColor << m_nPenStyle << m_nPenWidth;
    if (HasDrawFont(m_nKind)) {
        ar << m_bHasFont;
        if (m_bHasFont)
            ar.Write(&m_lfFont, sizeof(m_lfFont));
    }
    // The same clamped count is stored and used for the loop, so the reader finds exactly as many
    // anchors as announced.
    const int points = std::clamp(m_nPoints, 0, kMaxDrawPoints);
    ar << points;
    for (int i = 0; i < points; ++i)
        ar << m_fPos[i] << m_tTime[i] << m_fPrice[i];
    ar << m_strText;
    WriteDrawArray(ar, m_nParams, m_fParams);
    WriteDrawArray(ar, m_nIntParams, m_nIntParam);
    ar << m_nCycles;
}

void CDrawObject::ReadRecord(CArchive& ar)
{
    UINT version = 0;
    ar >> version >> m_nKind >> m_crColor;
    // Each block appeared with a certain version, and a field missing from an older record keeps
    // its default. A record of version 258 has the pen and the float parameters, but no font, int
    // parameters or cycles. A new field needs a higher version and its own test here.
    if (version >= 258)
        ar >> m_nPenStyle >> m_nPenWidth;
    if (version >= 260 && HasDrawFont(m_nKind)) {
        ar >> m_bHasFont;
        if (m_bHasFont)
            ar.Read(&m_lfFont, sizeof(m_lfFont));
    }
    m_nPoints = ReadDrawCount(ar, kMaxDrawPoints);
    for (int i = 0; i < m_nPoints; ++i) {
        ar >> m_fPos[i] >> m_tTime[i] >> m_fPrice[i];
        // A stored price other than zero is fixed. An anchor at zero stays free and takes its
        // price from the pixel at the next conversion.
        if (std::fabs(m_fPrice[i]) > FLT_MIN)
            m_bFreePrice[i] = 0;
    }
    ar >> m_strText;
    if (version >= 257)
        m_nParams = ReadDrawArray(ar, m_fParams);
    if (version >= 259)
        m_nIntParams = ReadDrawArray(ar, m_nIntParam);
    if (version >= 261)
        ar >> m_nCycles;
    // Lines stored without alert settings get the four entries, all still zero, which means no
    // alert.
    if (m_nKind == DRAW_LINE && m_nParams == 0)
        m_nParams = kKind4AlertParams;
    InitRatios();
}

void CDrawObject::InitRatios()
{
    const std::span<const float> ratios = GetDefaultRatios(m_nKind);
    if (ratios.empty())
        return;
    // Ratios already present, such as those just loaded, are kept; the table fills in only when
    // there are none.
    if (m_nParams <= 0) {
        m_nParams = static_cast<int>(ratios.size());
        std::copy(ratios.begin(), ratios.end(), m_fParams);
    }
    // At most 18 ratios fit beside the two switches.
    m_nParams = std::min(m_nParams, kMaxDrawIntParams - kDrawSwitches);
    // The int count is derived from the ratio count and replaces whatever was loaded. Kind 30 with
    // its three ratios gets 5: the switches at 0 and 1, the flags at 2 to 4.
    m_nIntParams = m_nParams + kDrawSwitches;
    int* flags = m_nIntParam + kDrawSwitches;
    if (std::none_of(flags, flags + m_nParams, [](int on) { return on != 0; }))
        std::fill(flags, flags + m_nParams, m_nKind == DRAW_TIME_RULER ? 0 : 1);
}

// ---- pixels and chart values

CDateTimeAxis* CDrawObject::TimeAxis() const
{
    // Gives null when there is no x axis or it is of another type, so callers check before
    // converting.
    return dynamic_cast<CDateTimeAxis*>(m_pXAxis);
}

void CDrawObject::SetPoint(int x, int y, int index, float price)
{
    if (index < 0 || index >= kMaxDrawPoints)
        return;
    m_nPlaced = index + 1;
    m_pt[index] = CPoint(x, y);
    // The price must be free before the conversion, or PointFromPixel would keep the old one.
    m_bFreePrice[index] = 1;
    PointFromPixel(index);
    if (price != kNoDrawPrice) {
        m_fPrice[index] = price;
        m_bFreePrice[index] = 0;
    } else {
        // PointFromPixel has just cleared the flag. Setting it again lets the price go on
        // following the pixel while the anchor is moved.
        m_bFreePrice[index] = 1;
    }
}

void CDrawObject::SetPointPixel(int x, int y, int index, float price)
{
    if (index < 0 || index >= kMaxDrawPoints)
        return;
    // Position and time stay as they were until PointFromPixel runs for this anchor.
    m_pt[index] = CPoint(x, y);
    if (price != kNoDrawPrice) {
        m_fPrice[index] = price;
        m_bFreePrice[index] = 0;
    } else {
        m_bFreePrice[index] = 1;
    }
}

void CDrawObject::PointFromPixel(int index)
{
    CDateTimeAxis* axis = TimeAxis();
    if (!axis || !m_pYAxis || index < 0 || index >= kMaxDrawPoints)
        return;
    m_fPos[index] = axis->PixelToValue(m_pt[index].x);
    m_tTime[index] = axis->GetBarTime(axis->PixelToIndex(m_pt[index].x));
    if (m_bFreePrice[index]) {
        m_fPrice[index] = m_pYAxis->PixelToValue(m_pt[index].y);
        m_bFreePrice[index] = 0;
    }
}

void CDrawObject::PointsFromPixels()
{
    for (int i = 0; i < m_nPoints; ++i)
        PointFromPixel(i);
}

int CDrawObject::FindAnchorBar(CDateTimeAxis& axis, time32_t t) const
{
    // The axis answers the first bar for any earlier day; the drawing must know it lies before.
    const CStkHisData* bars = axis.GetHisData();
    if (bars && bars->GetCount() > 0 && CompareTimeInCycle(t, (*bars)[0].time, bars->GetKind(), 0) < 0)
        return -1;
    // The last argument allows bars beyond the newest one, except for the kinds that stop there.
    return axis.FindBarIndex(t, !StopsAtLastBar(m_nKind));
}

BOOL CDrawObject::PixelsFromPoints(BOOL fromPositions)
{
    CDateTimeAxis* axis = TimeAxis();
    if (!axis || !m_pYAxis)
        return FALSE;
    BOOL result = TRUE;
    for (int i = 0; i < m_nPoints; ++i) {
        // One form leads and the other is rewritten: here positions set the times, below times set
        // the positions. The 0.1 guards the cut to a whole bar against float error, so 11.9999
        // still means bar 12.
        if (fromPositions) {
            m_tTime[i] = axis->GetBarTime(static_cast<int>(m_fPos[i] + 0.1f));
        } else {
            int bar = FindAnchorBar(*axis, m_tTime[i]);
            if (bar < 0) {
                bar = 0;
                // The failure is only noted; this anchor and the rest still get their pixels.
                result = FALSE;
            }
            m_fPos[i] = static_cast<float>(bar);
        }
        m_pt[i].x = axis->IndexToPixel(m_fPos[i]);
        m_pt[i].y = m_pYAxis->ValueToPixel(m_fPrice[i]);
    }
    return result;
}

void CDrawObject::MoveBy(int dx, int dy)
{
    for (int i = 0; i < m_nPoints; ++i) {
        if (m_pYAxis)
            m_fPrice[i] += m_pYAxis->PixelToValue(m_pt[i].y + dy) - m_pYAxis->PixelToValue(m_pt[i].y);
        m_pt[i].Offset(dx, dy);
        // A fixed price keeps the caller's later PointsFromPixels from replacing it with the
        // rounded pixel value.
        m_bFreePrice[i] = 0;
    }
}

// Style, text, parameters and ratios play no part in the comparison.
BOOL CDrawObject::IsSame(const CDrawObject& other) const
{
    if (m_nKind != other.m_nKind)
        return FALSE;
    for (int i = 0; i < std::clamp(m_nPoints, 0, kMaxDrawPoints); ++i)
        if (m_tTime[i] != other.m_tTime[i] || std::fabs(m_fPrice[i] - other.m_fPrice[i]) > FLT_MIN)
            return FALSE;
    return TRUE;
}

// ---- selection handles

void CDrawObject::DrawSelected(CDC* pDC)
{
    switch (m_nKind) {
    case DRAW_TEXT:
        DrawXorFrame(pDC, m_pt[0].x, m_pt[0].y, m_pt[1].x, m_pt[1].y);
        return;
    case DRAW_UP_ARROW:
    case DRAW_DOWN_ARROW:
        // A one-click drawing: anchor 1 follows the mouse and carries the arrow.
        DrawXorFrame(pDC, m_pt[1].x - kArrowHalfWidth, m_pt[1].y - kArrowHalfHeight, m_pt[1].x + kArrowHalfWidth,
                     m_pt[1].y + kArrowHalfHeight);
        return;
    // These kinds show a single handle, at anchor 1, even though two anchors are stored.
    case 6:
    case 13:
    case 20:
    case DRAW_VERTICAL:
    case 54:
        DrawXorSquare(pDC, m_pt[1].x, m_pt[1].y);
        return;
    default:
        // Handles on or beyond the plot's left and right edges are left out; the height is not
        // checked.
        for (int i = 0; i < std::clamp(m_nPoints, 0, kMaxDrawPoints); ++i)
            if (m_pt[i].x > m_rcPlot.left && m_pt[i].x < m_rcPlot.right)
                DrawXorSquare(pDC, m_pt[i].x, m_pt[i].y);
    }
}
