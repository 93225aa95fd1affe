/*
 * Draws a grid with header, rows and scroll bar on its owner's window and handles the mouse events
 * passed to it. SetRowCount comes before SetRect, since the layout compares the rows that fit with
 * the row count to decide on the bar. Cell texts are fetched through a callback at each draw; only
 * the check marks are kept here. Drawing and hit testing both go through GetCellRect and
 * m_nFirstVisible, so a click finds the row that was last drawn.
 */
#include "widgets/ZVGrid.h"

#include <algorithm>
#include <cstring>

#include "platform/gdi/DC.h"
#include "platform/gdi/ImageList.h"
#include "platform/gdi/MemDC.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/IconApi.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/Wnd.h"
#include "res/WidgetPictures.h"
#include "widgets/ChartLook.h"
#include "widgets/MyBrush.h"
#include "widgets/MyPen.h"

namespace {

constexpr int kCheckIcon = 16;
constexpr int kImageMax = 16;

LOGFONT GridFont()
{
    LOGFONT lf{};
    // A negative height asks for characters 14 units high, without the internal leading.
    lf.lfHeight = -14;
    lf.lfWeight = FW_BOLD;
    lf.lfCharSet = ANSI_CHARSET;
    lf.lfOutPrecision = OUT_STRING_PRECIS;
    lf.lfClipPrecision = CLIP_STROKE_PRECIS;
    lf.lfQuality = DRAFT_QUALITY;
    lf.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    std::strcpy(lf.lfFaceName, "System");
    return lf;
}

}  // namespace

CZVGrid::CZVGrid(CWnd* pOwner)
    : m_pOwner(pOwner), m_lfGrid(GridFont()), m_pScrollBar(std::make_unique<CMyScrollBar>())
{
    m_font.CreateFontIndirect(&m_lfGrid);
    m_header.CreateFont(m_lfGrid);
    // Made with an empty rectangle; SetRect places it when the rows do not all fit.
    m_pScrollBar->Create(CMyScrollBar::kVertical, CRect(), pOwner);
}

CZVGrid::~CZVGrid() = default;

void CZVGrid::SetImageList(CImageList* pImageList)
{
    // A plain pointer, never deleted here: the list must outlive its use by the grid.
    m_pImages = pImageList;
    int cx = 0;
    int cy = 0;
    if (pImageList != nullptr && pImageList->GetIconSize(&cx, &cy))
        m_sizeImage = CSize(cx, cy);
    else
        m_sizeImage = CSize(0, 0);
}

int CZVGrid::ImageWidth() const
{
    // An empty list counts as none, so column 0 keeps no room for a picture.
    return m_pImages != nullptr && m_pImages->GetImageCount() > 0 ? m_sizeImage.cx : 0;
}

int CZVGrid::CheckWidth() const
{
    return (m_nStyle & STYLE_CHECKS) != 0 ? m_sizeCheck.cx : 0;
}

int CZVGrid::InsertColumn(int nIndex, const std::string& caption, int nAlign, int nWidth)
{
    return m_header.InsertColumn(nIndex, caption, nAlign, nWidth);
}

void CZVGrid::SetRowCount(int nRows)
{
    m_nRows = std::max(0, nRows);
    m_pScrollBar->SetRange(m_nRows);
    // More rows than before clear all the marks, old ones included; the same number or fewer keep
    // the marks that remain. Going from 3 to 5 clears five, going from 5 to 3 keeps the first
    // three.
    const bool bGrows = static_cast<size_t>(m_nRows) > m_checks.size();
    m_checks.resize(static_cast<size_t>(m_nRows));
    if (bGrows)
        std::fill(m_checks.begin(), m_checks.end(), false);
}

void CZVGrid::MeasureRows()
{
    // Measures once, at the first call that finds the owner's window; after that the height
    // stands, so style and images should be set before.
    if (m_nRowHeight != 0 || m_pOwner == nullptr || !::IsWindow(m_pOwner->GetSafeHwnd()))
        return;
    CClientDC dc(m_pOwner);
    CFont* pOld = dc.SelectObject(&m_font);
    TEXTMETRIC tm{};
    dc.GetTextMetrics(&tm);
    if (pOld != nullptr)
        dc.SelectObject(pOld);
    // A text line of 16 without leading gives 18, or 19 with STYLE_TALLER_ROWS; an image 20 high
    // then raises it to 21, and the check box becomes 19 square.
    m_nRowHeight = tm.tmHeight + tm.tmExternalLeading + 2 + ((m_nStyle & STYLE_TALLER_ROWS) != 0 ? 1 : 0);
    if (ImageWidth() > 0)
        m_nRowHeight = std::max<int>(m_nRowHeight, m_sizeImage.cy + 1);
    m_sizeCheck = CSize(m_nRowHeight - 2, m_nRowHeight - 2);
}

void CZVGrid::SetRect(int left, int top, int right, int bottom)
{
    MeasureRows();
    m_rcGrid = CRect(left, top, right, bottom);
    m_rcHeader = CRect(left, top, right, top + m_nRowHeight);
    m_rcBody = CRect(left, m_rcHeader.bottom, right, bottom);
    // Only whole rows count: a body 100 high with rows of 18 shows 5, so a sixth row brings up the
    // bar.
    m_nVisibleRows = m_nRowHeight > 0 ? m_rcBody.Height() / m_nRowHeight : 0;
    m_bBarShown = m_nVisibleRows < m_nRows;
    if (m_bBarShown) {
        // The bar takes its width from the body alone; the header keeps the full width.
        m_rcBody.right -= kBarWidth;
        m_pScrollBar->SetRect(CRect(right - kBarWidth, m_rcBody.top, right, bottom));
        m_nVisibleRows = m_rcBody.Height() / m_nRowHeight;
        m_pScrollBar->SetPage(m_nVisibleRows);
    }
    m_header.SetRect(m_rcHeader);
    m_header.Layout(-1);
}

BOOL CZVGrid::GetCellRect(int nRow, int nCol, int nPart, CRect& rect) const
{
    if (nCol < 0 || nCol >= m_header.GetColumnCount())
        return FALSE;
    const int offset = nRow - m_nFirstVisible;
    // An offset equal to m_nVisibleRows is let through: that is the row cut off at the bottom,
    // which can still be clicked though DrawRows leaves it out.
    if (offset < 0 || offset > m_nVisibleRows)
        return FALSE;
    const CRect& column = m_header.GetColumn(nCol).rect;
    rect.left = column.left;
    rect.right = column.right;
    rect.top = offset * m_nRowHeight + m_rcBody.top;
    rect.bottom = rect.top + m_nRowHeight;
    // Only column 0 has parts: 1 is the image, 2 the text after check and image. With a check of
    // 16, an image of 20 and a column from 0 to 100, the image takes 16 to 36 and the text 36 to
    // 100.
    if (nCol == 0 && nPart == 1) {
        rect.left += CheckWidth();
        rect.right = rect.left + ImageWidth();
    } else if (nCol == 0 && nPart == 2) {
        rect.left += CheckWidth() + ImageWidth();
    }
    // Cuts a part at the column's edge; in a column too narrow for it the width becomes 0, never
    // negative.
    rect.right = std::max(rect.left, std::min(rect.right, column.right));
    return TRUE;
}

BOOL CZVGrid::GetCheck(int nRow) const
{
    return nRow >= 0 && static_cast<size_t>(nRow) < m_checks.size() && m_checks[static_cast<size_t>(nRow)];
}

int CZVGrid::GetCursorKind(POINT point) const
{
    // A drag keeps the 2 even when the pointer has left the border.
    return m_header.IsDragging() || m_header.BorderAt(point) >= 0 ? 2 : 0;
}

void CZVGrid::Draw(CDC* pDC)
{
    const COLORREF crBack = ChartLookColor(LOOK_BACK);
    pDC->SetBkMode(TRANSPARENT);
    {
        CMyPen pen(pDC, PS_SOLID, 1, ChartLookColor(LOOK_FRAME));
        CMyBrush brush(pDC, crBack);
        // Comes first because it fills the whole grid and would cover header and rows.
        pDC->Rectangle(&m_rcGrid);
    }
    m_header.Draw(*pDC, crBack, ChartLookColor(LOOK_TEXT));
    if (m_bBarShown)
        m_pScrollBar->Draw(pDC);
    DrawRows(*pDC);
}

void CZVGrid::DrawRows(CDC& dc)
{
    // The one place that takes over the bar's position, so RowAt and GetCellRect keep to the rows
    // on the screen until the next draw.
    m_nFirstVisible = m_pScrollBar->GetPos();
    dc.SetBkMode(TRANSPARENT);
    dc.SetBkColor(ChartLookColor(LOOK_BACK));
    dc.SetTextColor(ChartLookColor(LOOK_TEXT));
    const int saved = dc.SaveDC();
    // Keeps pictures and texts off the header and the bar; RestoreDC lifts the clip again.
    dc.IntersectClipRect(&m_rcBody);
    CFont* pOld = dc.SelectObject(&m_font);
    for (int shown = 0, row = m_nFirstVisible; shown < m_nVisibleRows && row < m_nRows; ++shown, ++row) {
        for (int col = 0; col < m_header.GetColumnCount(); ++col)
            DrawCell(dc, row, col);
    }
    if (pOld != nullptr)
        dc.SelectObject(pOld);
    dc.RestoreDC(saved);
}

void CZVGrid::DrawCell(CDC& dc, int nRow, int nCol)
{
    CRect cell;
    CRect text;
    if (!GetCellRect(nRow, nCol, 0, cell) || !GetCellRect(nRow, nCol, 2, text))
        return;
    std::string value;
    // Without a callback the cell stays empty.
    if (m_pfnText != nullptr)
        m_pfnText(nRow, nCol, value, m_pUserData);
    if (nCol == 0 && (m_nStyle & STYLE_CHECKS) != 0) {
        const HICON hIcon = ::LoadIcon(nullptr, GetCheck(nRow) ? IDI_GRID_CHECKED : IDI_GRID_UNCHECKED);
        ::DrawIconEx(&dc, cell.left, cell.top, hIcon, kCheckIcon, kCheckIcon);
    }
    CRect image;
    if (nCol == 0 && ImageWidth() > 0 && GetCellRect(nRow, 0, 1, image)) {
        const int saved = dc.SaveDC();
        // Shows at most 16 x 16 of the picture, however large the list's images are; each row gets
        // image 0.
        dc.IntersectClipRect(image.left, image.top, image.left + std::min(image.Width(), kImageMax), image.top + kImageMax);
        m_pImages->Draw(&dc, 0, image.TopLeft(), ILD_NORMAL);
        dc.RestoreDC(saved);
    }
    // DT_NOPREFIX shows an ampersand as it is instead of underlining the next letter.
    dc.DrawCachedText(value, &text, GridAlignFormat(m_header.GetColumn(nCol).nAlign) | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

// Paints at once instead of waiting for a paint message, through a memory DC, and does nothing
// while the owner has no window. The clip keeps the work inside rect, so a caller may redraw just
// one part.
template <typename Paint>
void CZVGrid::PaintOwner(const CRect& rect, Paint paint)
{
    if (m_pOwner == nullptr || !::IsWindow(m_pOwner->GetSafeHwnd()))
        return;
    CClientDC dc(m_pOwner);
    CRgn clip;
    clip.CreateRectRgnIndirect(&rect);
    dc.SelectClipRgn(&clip);
    CMemDC mem(&dc, rect);
    paint(mem.GetDC());
}

void CZVGrid::Redraw()
{
    PaintOwner(m_rcGrid, [this](CDC& dc) { Draw(&dc); });
}

void CZVGrid::RedrawRows()
{
    PaintOwner(m_rcBody, [this](CDC& dc) {
        // Draw's filled frame is not run here, so the old rows must be wiped first.
        dc.FillSolidRect(&m_rcBody, ChartLookColor(LOOK_BACK));
        DrawRows(dc);
    });
}

int CZVGrid::RowAt(POINT point) const
{
    if (m_nRowHeight <= 0)
        return -1;
    // With rows of 18 and first visible row 10, a point 40 below the body's top gives 2 + 10 = 12.
    // The result can lie past the last row; PressRow tests for that.
    return (point.y - m_rcBody.top) / m_nRowHeight + m_nFirstVisible;
}

void CZVGrid::OnLButtonDown(UINT, POINT point)
{
    if (m_rcHeader.PtInRect(point)) {
        // The capture keeps the moves coming when the pointer leaves the window during the drag;
        // OnLButtonUp gives it back.
        if (m_header.BeginDrag(point) && m_pOwner != nullptr && ::IsWindow(m_pOwner->GetSafeHwnd()))
            m_pOwner->SetCapture();
        return;
    }
    if (m_bBarShown && m_pScrollBar->GetRect().PtInRect(point)) {
        // A press on the thumb only begins a drag; elsewhere on the bar HitTest tells whether a
        // redraw is needed.
        if (m_pScrollBar->PtInThumb(point))
            m_pScrollBar->OnLButtonDown(point);
        else if (m_pScrollBar->HitTest(point))
            Redraw();
        return;
    }
    if (m_rcBody.PtInRect(point))
        PressRow(point);
}

void CZVGrid::PressRow(POINT point)
{
    const int row = RowAt(point);
    if (row < 0 || row >= m_nRows)
        return;
    CRect image;
    // Tested before the check box, so a press on the picture calls the click callback and leaves
    // the mark alone.
    if (GetCellRect(row, 0, 1, image) && image.PtInRect(point)) {
        if (m_pfnClick != nullptr)
            m_pfnClick(row, m_pUserData);
        return;
    }
    CRect cell;
    if (!GetCellRect(row, 0, 0, cell) || point.x < cell.left || point.x >= cell.left + m_sizeCheck.cx ||
        static_cast<size_t>(row) >= m_checks.size())
        return;
    const bool bChecked = !m_checks[static_cast<size_t>(row)];
    m_checks[static_cast<size_t>(row)] = bChecked;
    // Drawn before the callback, so the new mark already shows while the owner acts on it.
    RedrawRows();
    if (m_pfnCheck != nullptr)
        m_pfnCheck(row, bChecked ? TRUE : FALSE, m_pUserData);
}

void CZVGrid::OnLButtonDblClk(UINT, POINT point)
{
    // The second of two quick presses can arrive as a double click; it counts as another press on
    // the bar here, so fast clicking keeps scrolling.
    if (m_bBarShown && m_pScrollBar->GetRect().PtInRect(point) && !m_pScrollBar->PtInThumb(point) &&
        m_pScrollBar->HitTest(point))
        Redraw();
}

void CZVGrid::OnLButtonUp(UINT, POINT)
{
    // Asked before EndDrag ends the drag, as it decides whether the capture is given back.
    const bool bHeld = m_header.IsDragging();
    m_header.EndDrag();
    m_pScrollBar->OnLButtonUp();
    if (bHeld && m_pOwner != nullptr && ::GetCapture() == m_pOwner->GetSafeHwnd())
        ::ReleaseCapture();
}

void CZVGrid::OnMouseMove(UINT nFlags, POINT point)
{
    if (m_header.IsDragging()) {
        // Holds the border inside the header, even when the captured pointer is far outside.
        const int x = std::clamp<int>(point.x, m_rcHeader.left, m_rcHeader.right - 1);
        // Column 0 cannot get narrower than its check box and picture: 16 and 20 give at least 36.
        // The others may shrink to 0.
        const int minWidth = m_header.GetDragColumn() == 0 ? CheckWidth() + ImageWidth() : 0;
        if (m_header.DragTo(x, minWidth))
            Redraw();
        return;
    }
    if (!m_pScrollBar->IsDragging() || (nFlags & MK_LBUTTON) == 0 || m_nRows <= 0)
        return;
    const int before = m_pScrollBar->GetPos();
    m_pScrollBar->OnMouseMove(nFlags, point);
    // Thumb moves too small to change the position cost no repaint.
    if (m_pScrollBar->GetPos() == before)
        return;
    RedrawRows();
    // RedrawRows covers the body only, which leaves out the bar, so the thumb is drawn on its own.
    PaintOwner(m_pScrollBar->GetRect(), [this](CDC& dc) { m_pScrollBar->Draw(&dc); });
}
