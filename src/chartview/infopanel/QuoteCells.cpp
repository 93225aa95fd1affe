/*
 * Splits a rectangle into rows of equal height and two halves, and draws labels, values, lines and
 * fills into them. The constructor stores the rectangle, row height and middle; RowTop, Cell and
 * InnerRow turn row or item numbers into rectangles, which the caller passes on to the drawing
 * methods. The object holds a reference to the draw record, so the record must outlive it, and
 * FieldValue needs the record's security and quote to be set.
 */
#include "chartview/infopanel/QuoteCells.h"

#include "BaseObject/Stk.h"
#include "chart/ChartColors.h"
#include "platform/gdi/DC.h"
#include "settings/ColorEntries.h"
#include "settings/OptionSlots.h"

namespace {

constexpr UINT kLeft = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
constexpr UINT kRight = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;
// Prices come as floats: a value this close to a limit counts as at it.
constexpr float kLimitTolerance = 0.0007f;
constexpr float kLimitPublished = 0.001f;

}  // namespace

int LimitReached(float value, float limitUp, float limitDown)
{
    // The limit-up test comes first and wins if both would hold. With a limit-up of 50, a value of
    // 49.9995 counts as reached, since it lies above 49.9993.
    if (limitUp >= kLimitPublished && value > limitUp - kLimitTolerance)
        return 1;
    if (limitDown >= kLimitPublished && value < limitDown + kLimitTolerance)
        return -1;
    return 0;
}

void FillBarPiece(CDC* pDC, int x1, int x2, int y, COLORREF colour)
{
    if (x2 > x1)
        pDC->FillSolidRect(x1, y, x2 - x1, 2, colour);
}

CQuoteCells::CQuoteCells(const tagQUOTE_DRAW& a, const CRect& area, int rowHeight)
    : m_a(a), m_area(area), m_nRow(rowHeight), m_nMid((area.left + area.right) / 2)
{
}

CRect CQuoteCells::Cell(int item) const
{
    // Item 5 of an area from 0 to 200 lands in row 2 and spans 100 to 195; item 4 spans 3 to 92.
    const int y = RowTop(item / 2);
    return item % 2 == 0 ? CRect(m_area.left + 3, y, m_nMid - 8, y + m_nRow)
                         : CRect(m_nMid, y, m_area.right - 5, y + m_nRow);
}

CRect CQuoteCells::InnerRow(int firstRow, int rows) const
{
    CRect rc(m_area.left, RowTop(firstRow), m_area.right, RowTop(firstRow + rows));
    rc.DeflateRect(1, 1);
    return rc;
}

void CQuoteCells::Label(const std::string& text, const CRect& cell, COLORREF colour, COLORREF back) const
{
    m_a.pDC->SetBkColor(back);
    WriteChartText(m_a.pDC, text, cell, kLeft, colour, m_a.pTexts);
}

void CQuoteCells::Value(const std::string& text, const CRect& cell, COLORREF colour, COLORREF back) const
{
    m_a.pDC->SetBkColor(back);
    WriteChartText(m_a.pDC, text, cell, kRight, colour, m_a.pTexts);
}

void CQuoteCells::FieldValue(int field, const std::string& text, const CRect& cell, COLORREF back, bool price) const
{
    const tagSTK_REPORT& q = *m_a.pQuote;
    const int limit = price && !IsOptionOn(EOption::LimitHighlightOff)
                          ? LimitReached(GetReportFloat(q, field), q.fLimitUp, q.fLimitDown)
                          : 0;
    // At a limit the colours swap roles: the cell's background becomes the text colour, on a
    // ground in the rise or fall colour.
    if (limit != 0)
        Value(text, cell, back, ChartColor(limit > 0 ? CLR_LIST_RISE : CLR_LIST_FALL));
    else
        Value(text, cell, m_a.stk->GetFieldColor(field, &q), back);
}

void CQuoteCells::HLine(int y) const
{
    HLine(y, m_area.left, m_area.right);
}

void CQuoteCells::HLine(int y, int left, int right) const
{
    m_a.pDC->MoveTo(left, y);
    m_a.pDC->LineTo(right, y);
}

void CQuoteCells::Fill(const CRect& rc, COLORREF colour) const
{
    if (!rc.IsRectEmpty())
        m_a.pDC->FillSolidRect(&rc, colour);
}
