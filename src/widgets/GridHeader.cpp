/*
 * Keeps the columns as a chain in which each rectangle starts at the right edge of the one before,
 * so a change of width or order must be followed by Layout from that column on. InsertColumn and
 * DragTo do this themselves. A drag runs from BeginDrag, which picks the border, through DragTo to
 * EndDrag.
 */
#include "widgets/GridHeader.h"

#include <algorithm>

#include "platform/gdi/DC.h"
#include "widgets/MyBrush.h"
#include "widgets/MyPen.h"

namespace {

constexpr int kDefaultWidth = 100;
constexpr int kBorderBand = 2;
constexpr float kFontScale = 0.8F;
constexpr COLORREF kHeaderLine = RGB(255, 0, 0);

}  // namespace

UINT GridAlignFormat(int nAlign)
{
    switch (nAlign) {
    case 0: return DT_LEFT;
    case 2: return DT_CENTER;
    default: return DT_RIGHT;
    }
}

void CGridHeader::CreateFont(const LOGFONT& gridFont)
{
    LOGFONT lf = gridFont;
    // The cast truncates toward zero, and the sign is kept: -12 becomes -9.
    lf.lfHeight = static_cast<LONG>(static_cast<float>(lf.lfHeight) * kFontScale);
    m_font.DeleteObject();
    m_font.CreateFontIndirect(&lf);
}

void CGridHeader::SetRect(const CRect& rect)
{
    // The column rectangles keep their old place until Layout(-1) is called.
    m_rect = rect;
}

int CGridHeader::InsertColumn(int nIndex, const std::string& caption, int nAlign, int nWidth)
{
    // This comes before the width is chosen, because the column before is looked up by the index.
    nIndex = std::clamp(nIndex, 0, GetColumnCount());
    if (nWidth < 1)
        nWidth = nIndex > 0 ? m_columns[static_cast<size_t>(nIndex - 1)].nWidth : kDefaultWidth;
    m_columns.insert(m_columns.begin() + nIndex, LIST_HEADER{caption, nAlign, nWidth, CRect()});
    // Layout starts after its argument, so this places the new column and those it pushed right.
    Layout(nIndex - 1);
    return nIndex;
}

void CGridHeader::Layout(int nFrom)
{
    // Column nFrom must already be placed, as its right edge is the starting point.
    for (int i = std::max(0, nFrom + 1); i < GetColumnCount(); ++i) {
        LIST_HEADER& column = m_columns[static_cast<size_t>(i)];
        const int left = i == 0 ? m_rect.left : m_columns[static_cast<size_t>(i - 1)].rect.right;
        column.rect = CRect(left, m_rect.top, left + column.nWidth, m_rect.bottom);
    }
}

int CGridHeader::BorderAt(POINT point) const
{
    if (point.y < m_rect.top || point.y >= m_rect.bottom)
        return -1;
    for (int i = 0; i < GetColumnCount(); ++i) {
        const int right = m_columns[static_cast<size_t>(i)].rect.right;
        // With a right edge of 100, x from 98 to 101 hits. Where the bands of narrow columns
        // overlap, the leftmost column wins.
        if (point.x >= right - kBorderBand && point.x < right + kBorderBand)
            return i;
    }
    return -1;
}

bool CGridHeader::BeginDrag(POINT point)
{
    m_nDragColumn = BorderAt(point);
    m_bDragging = m_nDragColumn >= 0;
    return m_bDragging;
}

BOOL CGridHeader::DragTo(int x, int nMinWidth)
{
    if (!m_bDragging)
        return FALSE;
    LIST_HEADER& column = m_columns[static_cast<size_t>(m_nDragColumn)];
    // With a left edge of 40, x 45 asks for 5 pixels and gets at least kMinWidth, 10.
    const int width = std::max({x - column.rect.left, kMinWidth, nMinWidth});
    if (width == column.nWidth)
        return FALSE;
    column.nWidth = width;
    Layout(m_nDragColumn - 1);
    return TRUE;
}

void CGridHeader::Draw(CDC& dc, COLORREF crBack, COLORREF crText)
{
    if (m_rect.Height() < 1)
        return;
    CMyBrush brush(&dc, crBack);
    CMyPen pen(&dc, PS_SOLID, 1, kHeaderLine);
    dc.SetTextColor(crText);
    dc.Rectangle(&m_rect);
    CFont* pOldFont = dc.SelectObject(&m_font);
    for (const LIST_HEADER& column : m_columns) {
        dc.SetBkColor(crBack);
        CRect text = column.rect;
        text.DeflateRect(1, 1);
        dc.DrawText(column.strCaption, &text, GridAlignFormat(column.nAlign) | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        dc.MoveTo(column.rect.right, column.rect.top);
        dc.LineTo(column.rect.right, column.rect.bottom);
        // This column already reaches past the header's edge, so those after it would lie wholly
        // outside.
        if (column.rect.right > m_rect.right)
            break;
    }
    // The old font goes back so that the caller's DC does not keep m_font selected.
    if (pOldFont != nullptr)
        dc.SelectObject(pOldFont);
}
