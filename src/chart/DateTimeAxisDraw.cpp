// Painting of CDateTimeAxis: the strip, the date and time labels, separators and grid lines.

#include "Wfl/Calendar.h"
#include "chart/BarTimeText.h"
#include "chart/ChartColors.h"
#include "chart/ChartCtrl.h"
#include "chart/ChartOwner.h"
#include "chart/ChartRangeLayer.h"
#include "chart/DateTimeAxis.h"
#include "chart/StkMainChart.h"
#include "foundation/DrawHelpers.h"
#include "foundation/SharedImages.h"
#include "foundation/StdStringHelpers.h"
#include "foundation/TimeHelpers.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/ImageList.h"
#include "settings/ColorEntries.h"
#include "settings/DisplayFonts.h"
#include "settings/OptionSlots.h"

namespace {

constexpr int kLockImage = 40;         // of the shared image list: an end of a locked range
constexpr int kTimeLabelSeconds = 300;  // time labels at least five minutes apart

bool SameDay(const tagDATE_PARTS& a, const tagDATE_PARTS& b)
{
    return a.wDay == b.wDay && a.wMonth == b.wMonth && a.wYear == b.wYear;
}

}  // namespace

// What the label pass carries from bar to bar.
struct CDateTimeAxis::tagLABEL_STATE {
    BOOL bGrid;
    int h;                // strip height
    int labelX;           // where the last label stands
    int labelEnd;         // and where it ends
    time32_t lastTime;    // of the last time label
    bool intraday;        // dates change between bars: day marks
    bool weekMarks;       // day bars wide enough for week separators
    bool monthLabels;
    bool timeLabels;
    int x = 0;            // of the bar in hand
};

bool CDateTimeAxis::IsReplayOrRecall() const
{
    return m_pOwnerChart && m_pOwnerChart->m_pOwner && m_pOwnerChart->m_pOwner->IsReplayOrRecall();
}

bool CDateTimeAxis::HidesDates() const
{
    return m_pOwnerChart && m_pOwnerChart->m_pOwner && m_pOwnerChart->m_pOwner->HidesDates();
}

void CDateTimeAxis::DrawLabel(CDC* pDC, int x, int y, const std::string& text)
{
    pDC->TextOut(x, y, text);
}

// A negative nLen makes the tick rise from the strip's top into the plot, as DrawTermMarks does
// with -5.
void CDateTimeAxis::DrawGridLine(CDC* pDC, int x, int nLen, COLORREF colour, BOOL bGrid)
{
    pDC->MoveTo(x, m_rcAxis.top);
    pDC->LineTo(x, m_rcAxis.top + nLen);
    if (m_bGrid && bGrid) {
        DrawDottedLine(pDC, x, m_rcPlot.top, m_rcAxis.top, 4, FALSE, colour);
        // Lines past kMaxGridX are still painted but no longer recorded in m_arrGridX.
        if (m_nGridCount < kMaxGridX)
            m_arrGridX[m_nGridCount++] = x;
    }
    // Term and moon-phase lines show even without the grid.
    if (m_bTermLines && bGrid && colour != ChartColor(CLR_AXIS_LINE))
        DrawDottedLine(pDC, x, m_rcPlot.top, m_rcAxis.top, 4, FALSE, colour);
}

void CDateTimeAxis::Draw(CDC* pDC, BOOL, BOOL bGrid)
{
    m_bGrid = IsOptionOn(EOption::GridLinesV);
    const CRect back(m_rcAxis.left + 1, m_rcAxis.top + 1, m_rcAxis.right, m_rcAxis.bottom);
    pDC->FillSolidRect(&back, ChartColor(IsReplayOrRecall() ? CLR_RECALL_BACK : CLR_CHART_BACK));
    if (!bGrid)
        DrawRangeStrip(pDC);
    if (m_bLockRange)
        DrawLockMarks(pDC);
    // Cleared before the early return below, so that no x positions of an earlier paint remain
    // when the labels are left out.
    m_nGridCount = 0;
    pDC->MoveTo(m_rcAxis.left, m_rcAxis.top);
    pDC->LineTo(m_rcAxis.left, m_rcAxis.bottom);
    if (!m_pHisData || HidesDates())
        return;
    CPen pen(PS_SOLID, 1, ChartColor(CLR_AXIS_LINE));
    CPen* pOldPen = pDC->SelectObject(&pen);
    CFont* pOldFont = pDC->SelectObject(&ChartTextFont());
    pDC->SetTextColor(ChartColor(CLR_AXIS_TEXT));
    DrawLabels(pDC, bGrid);
    pDC->SelectObject(pOldFont);
    pDC->SelectObject(pOldPen);
}

// The owner main chart's range state as a bar in the strip, in every mode.
void CDateTimeAxis::DrawRangeStrip(CDC* pDC)
{
    // The cast yields null for a null owner or a chart of another class, and then nothing is
    // painted.
    const auto* pMain = dynamic_cast<const CStkMainChart*>(m_pOwnerChart);
    if (const CChartRangeLayer* pRange = pMain ? pMain->GetShownRange() : nullptr)
        pRange->Draw(pDC, m_rcAxis, this);
}

void CDateTimeAxis::DrawLockMarks(CDC* pDC)
{
    CImageList* pImages = GetSharedSmallImages();
    if (!pImages)
        return;
    for (const int bar : {m_nLockFrom, m_nLockTo})
        pImages->Draw(pDC, kLockImage, CPoint(LinearValueToPixel(bar) - 8, m_rcAxis.top), ILD_TRANSPARENT);
}

std::string CDateTimeAxis::YearText(const tagDATE_PARTS& parts) const
{
    return IsLunar() ? FormatGanZhiYear(parts.wYear, true) : FormatStdString("%4d", parts.wYear);
}

void CDateTimeAxis::DrawLabels(CDC* pDC, BOOL bGrid)
{
    const int last = static_cast<int>(m_dMax);
    // The view may reach past the table. Extending also fills the date parts, which the check on
    // m_nParts and the loop rely on.
    if (last >= m_nTimes)
        ExtendBarTimes(last + 1);
    const int first = std::max(0, static_cast<int>(m_dMin));
    if (first > last || last >= m_nParts)
        return;
    const int x0 = LinearValueToPixel(first);
    pDC->MoveTo(x0, m_rcAxis.top);
    pDC->LineTo(x0, m_rcAxis.bottom);

    const int k = m_pHisData->GetKind();
    const float w = m_fPixPerUnit;
    // Future bars are left out of the one-day test, so a single day's chart whose empty space runs
    // into the next day can still get time labels.
    const int lastWithData = std::min(last, m_pHisData->GetCount() - 1);
    const bool oneDay = lastWithData >= first &&
        CompareTimeInCycle(m_times[static_cast<size_t>(first)], m_times[static_cast<size_t>(lastWithData)], 8, 0) == 0;
    // lastTime starts at the first bar, so the first time label comes at least five minutes after
    // it. labelEnd is set anew once the heading has been measured.
    tagLABEL_STATE s{bGrid, m_rcAxis.Height(), x0, x0, m_times[static_cast<size_t>(first)], k < 8 || k == 13,
                     w > 5 && k == 8, (w > 1 && k == 8) || (w > 5 && k == 9),
                     k == 2 || k == 14 || ((k == 1 || k == 3 || k == 13) && oneDay)};

    const tagDATE_PARTS& p0 = GetDateParts(first);
    // The heading stands at the first visible bar even if no date changes there: the full date for
    // kinds under 8, only the year for the others and on a lunar axis.
    const std::string head = IsLunar() || k >= 8 ? YearText(p0) : FormatStdString("%4d/%02d/%02d", p0.wYear, p0.wMonth, p0.wDay);
    DrawLabel(pDC, x0 + 2, m_rcAxis.top + 1, head);
    s.labelEnd = x0 + pDC->GetTextExtent(head).cx;

    for (int i = first + 1; i <= last; ++i) {
        s.x = LinearValueToPixel(i);
        const tagDATE_PARTS& p = GetDateParts(i);
        const tagDATE_PARTS& q = GetDateParts(i - 1);
        // The weekday number falls when a new week starts, as from Friday (6) to Monday (2).
        if (s.weekMarks && p.wWeekday < q.wWeekday)
            DrawGridLine(pDC, s.x, s.h / 3, ChartColor(CLR_AXIS_LINE), bGrid);
        // The order matters: on intraday bars a new month or year is handled as a day change, and
        // a time label is tried only when neither change applies.
        if (s.intraday && !SameDay(p, q)) {
            DrawDayChange(pDC, s, i);
        } else if (p.wMonth != q.wMonth || p.wYear != q.wYear) {
            if (!DrawMonthChange(pDC, s, i))
                continue;
        } else if (s.timeLabels) {
            DrawTimeLabel(pDC, s, i);
        }
        DrawTermMarks(pDC, s, i);
    }
}

void CDateTimeAxis::DrawDayChange(CDC* pDC, tagLABEL_STATE& s, int i)
{
    DrawGridLine(pDC, s.x, s.h / 3, ChartColor(CLR_AXIS_LINE), s.bGrid);
    const std::string text = FormatBarTime(m_times[static_cast<size_t>(i)], "%m/%d");
    const int width = pDC->GetTextExtent(text).cx;
    // The line above marks each day, but the text needs a gap after the last label and room at the
    // right. With labelEnd 100, a width of 30 and the right end at 600, x must be 116 to 569. A
    // skipped text leaves labelEnd alone, so the next day is measured against the last label
    // written.
    if (s.x > s.labelEnd + 15 && s.x < m_rcAxis.right - width) {
        DrawLabel(pDC, s.x + 2, m_rcAxis.top + 1, text);
        s.labelX = s.x;
        s.labelEnd = s.x + width;
    }
}

// False when the bar is left out (no term marks either).
bool CDateTimeAxis::DrawMonthChange(CDC* pDC, tagLABEL_STATE& s, int i)
{
    const tagDATE_PARTS& p = GetDateParts(i);
    const COLORREF line = ChartColor(CLR_AXIS_LINE);
    if (p.wYear != GetDateParts(i - 1).wYear) {
        DrawGridLine(pDC, s.x, s.h, line, s.bGrid);
        // Within 26 pixels of the right end a new year keeps its line but gets no text.
        if (m_rcAxis.right - s.x < 26)
            return false;
        const std::string text = YearText(p);
        if (s.x > s.labelEnd + 10) {
            DrawLabel(pDC, s.x + 2, m_rcAxis.top + 1, text);
            s.labelX = s.x;
        }
        s.labelEnd = s.labelX + pDC->GetTextExtent(text).cx;
        return true;
    }
    // A month needs 30 pixels from the last label's start and must clear labelEnd, so at 20 pixels
    // a month about every second one is marked; the others get no tick either.
    if (!s.monthLabels || s.x - s.labelX < 30 || s.x < s.labelEnd)
        return false;
    // The dotted line is dropped where week separators already run through the plot.
    DrawGridLine(pDC, s.x, 10, line, s.bGrid && !s.weekMarks);
    // The tick stands even where the text does not fit: lunar month names are given three strip
    // heights, digits 14 pixels.
    if (IsLunar() ? m_rcAxis.right - s.x < 3 * s.h : m_rcAxis.right - s.x < 14)
        return false;
    DrawLabel(pDC, s.x + 2, m_rcAxis.top + 1,
              IsLunar() ? FormatLunarMonth(p.wMonth, true, true) : FormatStdString("%02d", p.wMonth));
    s.labelX = s.x;
    return true;
}

void CDateTimeAxis::DrawTimeLabel(CDC* pDC, tagLABEL_STATE& s, int i)
{
    const time32_t t = m_times[static_cast<size_t>(i)];
    if (t < s.lastTime + kTimeLabelSeconds)
        return;
    // Moved on even when the text is then refused for lack of space. With one-minute bars from
    // 09:30, a label refused at 09:35 is followed by a try at 09:40, not at 09:36.
    s.lastTime = t;
    const std::string text = FormatBarTime(t, "%H:%M");
    const int width = pDC->GetTextExtent(text).cx;
    if (s.x <= s.labelEnd + 15 || s.x >= m_rcAxis.right - width)
        return;
    DrawGridLine(pDC, s.x, s.h / 3, ChartColor(CLR_AXIS_LINE), s.bGrid);
    DrawLabel(pDC, s.x + 2, m_rcAxis.top + 1, text);
    s.labelX = s.x;
    s.labelEnd = s.x + width;
}

void CDateTimeAxis::DrawTermMarks(CDC* pDC, const tagLABEL_STATE& s, int i)
{
    if (!IsLunar() || !m_bTermLines || !s.monthLabels)
        return;
    const tagDATE_PARTS& p = GetDateParts(i);
    // The lunar days of new moon, first quarter, full moon and last quarter. A colour other than
    // the axis line's is what makes DrawGridLine draw the dotted line even with the grid off.
    if (p.wDay == 1 || p.wDay == 8 || p.wDay == 15 || p.wDay == 23)
        DrawGridLine(pDC, s.x, -5, ChartColor(CLR_DOWN_BAR), s.bGrid);
    // A solar term on a moon-phase day is drawn second at the same x, over the first line.
    if (p.wTerm != 0)
        DrawGridLine(pDC, s.x, -5, ChartColor(CLR_UP_BAR), s.bGrid);
}
