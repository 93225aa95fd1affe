/*
 * Handles the mouse on a quote list's header and paints the items flagged as owner-drawn. A press
 * records the item under the cursor; the release then either sorts through the parent list or,
 * once the mouse has moved far enough sideways, ends a drag by passing the old and new positions
 * to the reorder callback. Column widths are captured when a drag starts, and both the drop
 * position and its marker are computed from them. The sort state kept here decides which mark is
 * painted and what the next click does, so list and header must be updated together.
 */
#include "quotelist/SpListHeaderCtrl.h"

#include <cstdlib>
#include <string>

#include "chart/ChartColors.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Pen.h"
#include "platform/sys/MessageMap.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/CursorApi.h"
#include "platform/ui/IconApi.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/VirtualKeys.h"
#include "quotelist/QuoteColumnIds.h"
#include "quotelist/SpListCtrl.h"
#include "res/QuoteListPictures.h"
#include "settings/ColorEntries.h"

namespace {

// DT_VCENTER takes effect only together with DT_SINGLELINE; DT_NOPREFIX keeps an ampersand in a
// caption from being drawn as an underline.
constexpr UINT kCaptionFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;

}  // namespace

IMPLEMENT_DYNAMIC(CSpListHeaderCtrl, CHeaderCtrl)

BEGIN_MESSAGE_MAP(CSpListHeaderCtrl, CHeaderCtrl)
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_SETCURSOR()
END_MESSAGE_MAP()

int CSpListHeaderCtrl::SetSortColumn(int position, int direction)
{
    const int previous = m_nSortPosition;
    SetSortPosition(position);
    m_nSortDirection = direction;
    SetAscendingBit(position, direction == 1);
    // The state can be set before the window exists; then there is nothing to repaint.
    if (GetSafeHwnd() != nullptr) Invalidate();
    return previous;
}

// The previous sort column stays owner-drawn; it loses its mark because DrawItem compares
// positions. -1 stands for no sort column.
void CSpListHeaderCtrl::SetSortPosition(int position)
{
    m_nSortPosition = position;
    SetOwnerDrawn(position);
}

void CSpListHeaderCtrl::SetOwnerDrawn(int position)
{
    if (GetSafeHwnd() == nullptr || position < 0 || position >= GetItemCount()) return;
    HDITEM item{HDI_FORMAT, 0, nullptr, nullptr, 0, 0, 0, 0, 0};
    // The current format is read first so that its other bits survive the write.
    GetItem(position, &item);
    if ((item.fmt & HDF_OWNERDRAW) != 0) return;
    item.fmt |= HDF_OWNERDRAW;
    SetItem(position, &item);
}

bool CSpListHeaderCtrl::IsAscending(int position) const
{
    return position >= 0 && (m_dwAscending & ColumnBit(position)) != 0;
}

void CSpListHeaderCtrl::SetAscendingBit(int position, bool ascending)
{
    m_dwAscending = ascending && position >= 0 ? ColumnBit(position) : 0;
}

void CSpListHeaderCtrl::AddColumnFlags(int id, int flags)
{
    if ((flags & kColFlagSortable) != 0) m_dwAscending |= ColumnBit(id);
    if ((flags & kColFlagNoSortMark) != 0) m_dwNoMark |= ColumnBit(id);
    if ((flags & kColFlagFixedWidth) != 0) m_dwFixedWidth |= ColumnBit(id);
}

// The column id travels in the item's lParam, so it stays right when positions change; -1 if the
// item cannot be read.
int CSpListHeaderCtrl::ColumnIdAt(int position) const
{
    HDITEM item{HDI_LPARAM, 0, nullptr, nullptr, 0, 0, 0, 0, 0};
    return GetItem(position, &item) ? static_cast<int>(item.lParam) : -1;
}

bool CSpListHeaderCtrl::IsOutsideLockedDivider(int x) const
{
    if (m_dwFixedWidth == 0) return true;
    // With a cursor 32 pixels wide, half is 16, and an edge at 100 covers x from 84 to 116.
    const int half = GetSystemMetrics(SM_CXCURSOR) / 2;
    for (int p = 0; p < GetItemCount(); ++p) {
        CRect rect;
        GetItemRect(p, &rect);
        if ((m_dwFixedWidth & ColumnBit(ColumnIdAt(p))) != 0 && std::abs(x - rect.right) <= half) return false;
    }
    return true;
}

// Makes no image: it stores the size of the frame that DragTo draws, the item's width by the
// header's height.
void CSpListHeaderCtrl::BeginDragImage(int position)
{
    CRect rect(0, 0, 0, 0);
    CRect client;
    GetItemRect(position, &rect);
    GetClientRect(&client);
    m_dragSize = CSize(rect.Width(), client.Height());
}

void CSpListHeaderCtrl::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC dc;
    dc.Attach(lpDrawItemStruct->hDC);
    CRect rect = lpDrawItemStruct->rcItem;
    const int position = static_cast<int>(lpDrawItemStruct->itemID);
    dc.FillSolidRect(&rect, ChartColor(CLR_CHART_BACK));
    CPen pen(PS_SOLID, 2, ChartColor(CLR_DATA_TEXT));
    CPen* oldPen = dc.SelectObject(&pen);
    dc.MoveTo(rect.left - 1, rect.bottom - 1);
    dc.LineTo(rect.right, rect.bottom - 1);
    dc.MoveTo(rect.right - 1, rect.top);
    dc.LineTo(rect.right - 1, rect.bottom);
    // The local pen must be out of the DC before it is destroyed.
    dc.SelectObject(oldPen);
    char caption[256] = {};
    HDITEM item{HDI_TEXT | HDI_LPARAM, 0, caption, nullptr, sizeof caption, 0, 0, 0, 0};
    GetItem(position, &item);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(ChartColor(CLR_DATA_TEXT));
    std::string arrow;
    // The sort column is matched by position, but the no-mark set is looked up by the id from
    // lParam.
    if (position == m_nSortPosition && (m_dwNoMark & ColumnBit(static_cast<int>(item.lParam))) == 0) {
        const bool ascending = IsAscending(position);
        // The first column shows its mark as a picture centred in the item, if it is wide enough,
        // with magenta as the transparent colour. Other columns get an arrow character in front of
        // the caption.
        if (position == 0) {
            CBitmap picture;
            if (AfxLoadBitmap(&picture, ascending ? IDB_SORT_ASCENDING : IDB_SORT_DESCENDING)) {
                BITMAP info{};
                picture.GetBitmap(&info);
                if (rect.Width() >= info.bmWidth) {
                    CDC mem;
                    mem.CreateCompatibleDC(&dc);
                    CBitmap* old = mem.SelectObject(&picture);
                    dc.TransparentBlt(rect.left + (rect.Width() - info.bmWidth) / 2, rect.top + (rect.Height() - info.bmHeight) / 2,
                                      info.bmWidth, info.bmHeight, &mem, 0, 0, info.bmWidth, info.bmHeight, RGB(255, 0, 255));
                    mem.SelectObject(old);
                }
            }
        } else {
            arrow = ascending ? "↑" : "↓";
            dc.SetTextColor(ChartColor(ascending ? CLR_LIST_FALL : CLR_LIST_RISE));
        }
    }
    CRect text(rect.left + 1, rect.top, rect.right - 1, rect.bottom);
    if (text.Width() > 0) {
        // The arrow in its colour, the caption after it, the two centred as one text.
        const int arrowWidth = arrow.empty() ? 0 : dc.GetTextExtent(arrow).cx;
        const int total = arrowWidth + dc.GetTextExtent(caption).cx;
        CRect arrowRect = text;
        // With a mark, 80 pixels of room, an arrow of 10 and a caption of 50 leave 20 over, so the
        // arrow starts 10 in and the caption at 20. If the text is too wide, it starts at the left
        // edge and loses its end.
        arrowRect.left = std::max<LONG>(text.left, text.left + (text.Width() - total) / 2);
        if (!arrow.empty()) dc.DrawText(arrow, &arrowRect, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        dc.SetTextColor(ChartColor(CLR_DATA_TEXT));
        CRect captionRect = text;
        captionRect.left = arrowRect.left + arrowWidth;
        dc.DrawText(caption, &captionRect, arrow.empty() ? kCaptionFormat : DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    if (m_bDragging && position == m_nPressedItem) {
        // PATINVERT with a white brush inverts the pixels, so this has to come after the item is
        // fully painted.
        dc.SelectStockObject(WHITE_BRUSH);
        dc.PatBlt(rect.left, rect.top, rect.Width(), rect.Height(), PATINVERT);
    }
    // The DC belongs to the caller; without Detach the CDC destructor would delete it.
    dc.Detach();
}

void CSpListHeaderCtrl::OnLButtonDown(UINT, CPoint point)
{
    if (m_bDragEnabled) {
        m_downPoint = point;
        HDHITTESTINFO hit{point, 0, -1};
        HitTest(&hit);
        // A press on a divider or on empty header space gives -1, which rules out a sort or a
        // column drag and leaves the press to the control's own handling.
        m_nPressedItem = (hit.flags & HHT_ONHEADER) != 0 ? hit.iItem : -1;
        m_bPressed = m_nPressedItem >= 0;
        if (m_bPressed) Invalidate();
    }
    Default();
}

void CSpListHeaderCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    // A move without the left button ends any pressed or dragging state, for instance when the
    // release went to another window.
    if (!m_bDragEnabled || (nFlags & MK_LBUTTON) == 0) {
        m_bPressed = false;
        m_bDragging = false;
        Default();
        return;
    }
    // Only sideways distance counts, and it must exceed the threshold: 10 pixels still make a
    // click, 11 start a drag.
    if (m_bPressed && !m_bDragging && std::abs(point.x - m_downPoint.x) > kDragThreshold) StartDrag();
    if (m_bDragging)
        DragTo(point);
    else
        Default();
}

// The drop position starts at the dragged item itself, so a release without further movement
// reorders nothing. The empty m_dragRect tells DragTo that no frame has been drawn yet.
void CSpListHeaderCtrl::StartDrag()
{
    m_bDragging = true;
    m_bPressed = false;
    m_nDropPosition = m_nPressedItem;
    SetCapture();
    m_savedWidths.clear();
    for (int p = 0; p < GetItemCount(); ++p) {
        CRect rect;
        GetItemRect(p, &rect);
        m_savedWidths.push_back(rect.Width());
        SetOwnerDrawn(p);
    }
    m_dragRect.SetRectEmpty();
    BeginDragImage(m_nPressedItem);
    Invalidate();
}

// The drop marker before the item under the cursor, and the drag frame in the list.
void CSpListHeaderCtrl::DragTo(CPoint point)
{
    int drop = 0;
    if (point.x > 0) {
        // The widths' count stands for the place behind the last column. With widths 60, 80 and
        // 50, x = 70 gives 1 and x = 200 gives 3.
        drop = static_cast<int>(m_savedWidths.size());
        int left = 0;
        for (size_t p = 0; p < m_savedWidths.size(); ++p) {
            if (point.x >= left && point.x < left + m_savedWidths[p]) {
                drop = static_cast<int>(p);
                break;
            }
            left += m_savedWidths[p];
        }
    }
    if (drop != m_nDropPosition) {
        m_nDropPosition = drop;
        DrawDropMarker(drop);
    }
    CWnd* list = GetParent();
    if (list == nullptr) return;
    CPoint centre = point;
    ClientToScreen(&centre);
    list->ScreenToClient(&centre);
    // The added 1 keeps odd sizes whole: a width of 75 reaches 37 pixels left and 38 right of the
    // cursor.
    const CRect frame(centre.x - m_dragSize.cx / 2, centre.y - m_dragSize.cy / 2, centre.x + (m_dragSize.cx + 1) / 2,
                      centre.y + (m_dragSize.cy + 1) / 2);
    CClientDC dc(list);
    // DrawDragRect erases the previous frame by drawing over it, so m_dragRect must hold exactly
    // what was drawn last.
    dc.DrawDragRect(&frame, CSize(2, 2), m_dragRect.IsRectEmpty() ? nullptr : &m_dragRect, CSize(2, 2));
    m_dragRect = frame;
}

void CSpListHeaderCtrl::DrawDropMarker(int position)
{
    if (!m_markerRect.IsRectEmpty()) InvalidateRect(&m_markerRect, TRUE);
    // The old marker is painted away at once; a repaint still pending could otherwise wipe out the
    // new one.
    UpdateWindow();
    int b = 0;
    for (int p = 0; p < position && p < static_cast<int>(m_savedWidths.size()); ++p) b += m_savedWidths[static_cast<size_t>(p)];
    CRect client;
    GetClientRect(&client);
    const int h = client.Height();
    CClientDC dc(this);
    CBrush red(RGB(255, 0, 0));
    CPen pen(PS_SOLID, 1, RGB(255, 0, 0));
    CBrush* oldBrush = dc.SelectObject(&red);
    CPen* oldPen = dc.SelectObject(&pen);
    const POINT marker[3] = {{b, h - 8}, {b - 3, h - 1}, {b + 3, h - 1}};
    dc.Polygon(marker, 3);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
    m_markerRect = CRect(b - 4, client.bottom - 8, b + 4, client.bottom);
}

void CSpListHeaderCtrl::EndDrag()
{
    if (!m_dragRect.IsRectEmpty()) {
        if (CWnd* list = GetParent()) {
            CRect under = m_dragRect;
            under.top -= 1;
            list->InvalidateRect(&under, TRUE);
            list->UpdateWindow();
        }
        m_dragRect.SetRectEmpty();
    }
    m_bDragging = false;
    m_savedWidths.clear();
    ::ReleaseCapture();
    // Drop positions mean "before this item" in the old numbering, so for item 3 both 3 and 4
    // leave it where it is. An empty callback must not be called.
    if (m_nDropPosition != m_nPressedItem && m_nDropPosition != m_nPressedItem + 1 && m_reorder)
        m_reorder(m_nPressedItem, m_nDropPosition);
    Invalidate();
}

// Not sorted by it: descending; descending: ascending; ascending: the unsorted rows.
void CSpListHeaderCtrl::ClickSort(int position)
{
    auto* list = dynamic_cast<CSpListCtrl*>(GetParent());
    if (list == nullptr) return;
    const int id = ColumnIdAt(position);
    // A first click sorts with direction 0, which leaves the ascending bit clear, so the second
    // click reaches the last branch and the third finds the bit set.
    if (position != m_nSortPosition)
        list->SortByColumn(id, 0, TRUE);
    else if (IsAscending(position))
        list->ClearSort();
    else
        list->SortByColumn(id, 1, TRUE);
}

void CSpListHeaderCtrl::OnLButtonUp(UINT, CPoint)
{
    const int pressed = m_nPressedItem;
    if (m_bDragEnabled && m_bDragging)
        EndDrag();
    else if (m_bDragEnabled && pressed >= 0)
        ClickSort(pressed);
    m_bPressed = false;
    // Reset after the branches above, because EndDrag still reads m_nPressedItem.
    m_nPressedItem = -1;
    // Sorting and reordering run code outside the header, so the window is checked before the
    // message is passed on.
    if (::IsWindow(m_hWnd)) Default();
}

// Without a call to Default the control does not act on a double-click. The second press also
// records no item, so its release does not sort again.
void CSpListHeaderCtrl::OnLButtonDblClk(UINT, CPoint) {}

BOOL CSpListHeaderCtrl::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    CPoint cursor;
    ::GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    if (IsOutsideLockedDivider(cursor.x)) return CHeaderCtrl::OnSetCursor(pWnd, nHitTest, message);
    ::SetCursor(LoadCursor(nullptr, IDC_ARROW));
    return TRUE;
}
