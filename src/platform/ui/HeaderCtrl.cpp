/*
 * A column header control drawn and run by its own code. m_items holds the columns by index and
 * m_order lists those indices from left to right; m_order must stay a permutation of 0 to count -
 * 1, as painting, hit testing and dragging index m_items through it. The public calls send HDM_
 * messages to the header's own window, and DefWindowProc answers them there. Mouse input moves
 * m_mode from Idle to Pressed, Tracking or Dragging and back, with the parent asked or told by
 * HDN_ notices. Changes to the items or their order end in TellOwner, which lets an owning list
 * follow.
 */
#include "platform/ui/HeaderCtrl.h"

#include <algorithm>
#include <cstring>

#include "platform/gdi/SysColor.h"
#include "platform/ui/CtrlDraw.h"
#include "platform/ui/CtrlNotify.h"
#include "platform/ui/CursorApi.h"
#include "platform/ui/ImageListSize.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/VirtualKeys.h"

IMPLEMENT_DYNAMIC(CHeaderCtrl, CWnd)

namespace {

constexpr int kDivider = 4;    // how far from an item's right edge the sizing cursor shows
constexpr int kDragStart = 5;  // pixels the pointer moves before a press becomes a drag
constexpr int kTextPad = 6;

void CopyText(const std::string& text, LPSTR buffer, int cchMax)
{
    if (buffer == nullptr || cchMax <= 0)
        return;
    // cchMax counts the terminator: "Name" into a buffer of 3 gives "Na".
    const size_t n = std::min<size_t>(text.size(), static_cast<size_t>(cchMax - 1));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
}

}  // namespace

BOOL CHeaderCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("SysHeader32", nullptr, dwStyle, rect, pParentWnd, nID);
}

int CHeaderCtrl::GetIdealHeight() const
{
    // The device context wants a non-const window, though measuring changes nothing in the header.
    CClientDC dc(const_cast<CHeaderCtrl*>(this));
    dc.SelectObject(AfxControlFont(this));
    TEXTMETRIC tm{};
    dc.GetTextMetrics(&tm);
    // Eight pixels of room around the text: a font 16 high gives a header of 24.
    return tm.tmHeight + 8;
}

int CHeaderCtrl::TotalWidth() const
{
    int width = 0;
    for (const Item& item : m_items)
        width += item.cxy;
    return width;
}

CRect CHeaderCtrl::ItemRect(int nIndex) const
{
    CRect client;
    GetClientRect(&client);
    int x = 0;
    // Adds up widths in display order until the item is met, so the result follows reordering. An
    // index that is not in m_order gets an empty rectangle.
    for (int index : m_order) {
        const int cx = m_items[static_cast<size_t>(index)].cxy;
        if (index == nIndex)
            return CRect(x, 0, x + cx, client.bottom);
        x += cx;
    }
    return CRect(0, 0, 0, 0);
}

int CHeaderCtrl::Hit(CPoint pt, UINT* pFlags) const
{
    CRect client;
    GetClientRect(&client);
    *pFlags = HHT_NOWHERE;
    if (pt.y < 0) { *pFlags = HHT_ABOVE; return -1; }
    if (pt.y >= client.bottom) { *pFlags = HHT_BELOW; return -1; }
    if (pt.x < 0) { *pFlags = HHT_TOLEFT; return -1; }
    // Dividers first: the one nearest to the point wins, the last item's too.
    for (auto it = m_order.rbegin(); it != m_order.rend(); ++it) {
        // Going from right to left lets a zero-width item win over its left neighbour, whose right
        // edge is at the same place. That is how a hidden column can be dragged open again.
        const CRect r = ItemRect(*it);
        // For a right edge at 100 this takes x from 96 to 103, so the divider also covers the
        // first pixels of the next item and still belongs to the item on its left.
        if (pt.x >= r.right - kDivider && pt.x < r.right + kDivider) {
            *pFlags = m_items[static_cast<size_t>(*it)].cxy == 0 ? HHT_ONDIVOPEN : HHT_ONDIVIDER;
            return *it;
        }
    }
    for (int index : m_order) {
        if (ItemRect(index).PtInRect(pt)) {
            *pFlags = HHT_ONHEADER;
            return index;
        }
    }
    *pFlags = HHT_TORIGHT;
    return -1;
}

LRESULT CHeaderCtrl::Notify(UINT nCode, int nItem, HDITEM* pItem)
{
    NMHEADER nm{};
    nm.iItem = nItem;
    nm.iButton = 0;
    nm.pitem = pItem;
    return AfxSendNotify(this, &nm.hdr, nCode);
}

void CHeaderCtrl::TellOwner()
{
    // A header whose parent is no CListCtrl just repaints itself.
    if (auto* pList = dynamic_cast<CListCtrl*>(GetParent()))
        pList->HeaderChanged();
    Invalidate(FALSE);
}

bool CHeaderCtrl::ChangeItem(int nIndex, const HDITEM& changes, bool bNotify)
{
    if (nIndex < 0 || nIndex >= static_cast<int>(m_items.size()))
        return false;
    // The handlers get a copy; the values stored below come from changes.
    HDITEM proposed = changes;
    // A non-zero answer refuses the change before anything is stored.
    if (bNotify && Notify(HDN_ITEMCHANGING, nIndex, &proposed) != 0)
        return false;
    Item& item = m_items[static_cast<size_t>(nIndex)];
    if ((changes.mask & HDI_WIDTH) != 0) item.cxy = std::max(0, changes.cxy);
    // LPSTR_TEXTCALLBACK is a marker, not a string, so it must not be read; it leaves the text
    // empty.
    if ((changes.mask & HDI_TEXT) != 0) item.text = changes.pszText != nullptr && changes.pszText != LPSTR_TEXTCALLBACK ? changes.pszText : "";
    if ((changes.mask & HDI_FORMAT) != 0) item.fmt = changes.fmt;
    if ((changes.mask & HDI_LPARAM) != 0) item.lParam = changes.lParam;
    if ((changes.mask & HDI_IMAGE) != 0) item.iImage = changes.iImage;
    if ((changes.mask & HDI_ORDER) != 0) {
        // The position counts the order without the moved item: in [0, 1, 2], moving item 0 to
        // position 2 leaves [1, 2] and then gives [1, 2, 0]. Hence the upper limit is size - 1.
        const int order = std::clamp(changes.iOrder, 0, static_cast<int>(m_order.size()) - 1);
        m_order.erase(std::find(m_order.begin(), m_order.end(), nIndex));
        m_order.insert(m_order.begin() + order, nIndex);
    }
    // A handler of the notice may destroy the header, so the handle is saved first and members are
    // used again just when it still leads to this object. The change counts as made either way.
    const HWND hWnd = m_hWnd;
    if (bNotify)
        Notify(HDN_ITEMCHANGED, nIndex, &proposed);
    if (FromHandle(hWnd) == this)
        TellOwner();
    return true;
}

void CHeaderCtrl::PaintItem(CDC& dc, int nIndex, const CRect& rect)
{
    const Item& item = m_items[static_cast<size_t>(nIndex)];
    const bool bPressed = (m_mode == Mode::Pressed || m_mode == Mode::Dragging) && m_nActive == nIndex;
    if ((item.fmt & HDF_OWNERDRAW) != 0) {
        DRAWITEMSTRUCT dis{ODT_HEADER, static_cast<UINT>(GetDlgCtrlID()), static_cast<UINT>(nIndex), ODA_DRAWENTIRE,
                           bPressed ? ODS_SELECTED : 0u, m_hWnd, dc.GetSafeHdc(), rect, static_cast<DWORD_PTR>(item.lParam)};
        // Whatever the parent's handler selects or sets in the device context is undone, so the
        // next item is painted from a known state.
        const int saved = dc.SaveDC();
        if (CWnd* pParent = GetParent())
            pParent->SendMessage(WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
        dc.RestoreDC(saved);
        return;
    }
    dc.FillSolidRect(&rect, GetSysColor(COLOR_BTNFACE));
    if (bPressed)
        dc.Draw3dRect(&rect, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNSHADOW));
    else
        dc.Draw3dRect(&rect, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
    CRect text = rect;
    text.DeflateRect(kTextPad, 0);
    // A pressed item's content shifts by one pixel, so it looks pushed in.
    if (bPressed)
        text.OffsetRect(1, 1);
    if ((item.fmt & HDF_IMAGE) != 0 && m_pImageList != nullptr && item.iImage >= 0) {
        const CSize size = AfxGetImageListIconSize(m_pImageList);
        // Centred vertically in the item: an icon 16 high in a header 24 high starts 4 pixels
        // down.
        m_pImageList->Draw(&dc, item.iImage, POINT{text.left, rect.top + (rect.Height() - size.cy) / 2}, ILD_TRANSPARENT);
        text.left += size.cx + 2;
    }
    const bool bSort = (item.fmt & (HDF_SORTUP | HDF_SORTDOWN)) != 0;
    // Keeps 12 pixels free for the sort mark, so long text is cut with an ellipsis before it.
    if (bSort)
        text.right -= 12;
    const int align = item.fmt & HDF_JUSTIFYMASK;
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
    dc.DrawText(item.text, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS |
                                      (align == HDF_RIGHT ? DT_RIGHT : align == HDF_CENTER ? DT_CENTER : DT_LEFT));
    if (bSort) {
        // A small triangle: up for ascending, down for descending.
        const int cx = text.right + 6;
        // The mark sits in the middle of the reserved strip: an unpressed item from 0 to 100 has
        // its text end at 100 - 6 - 12 = 82, its centre at 88 and the triangle from 84 to 92.
        const int cy = rect.top + rect.Height() / 2;
        const bool bUp = (item.fmt & HDF_SORTUP) != 0;
        POINT tri[3] = {{cx - 4, bUp ? cy + 2 : cy - 2}, {cx + 4, bUp ? cy + 2 : cy - 2}, {cx, bUp ? cy - 2 : cy + 2}};
        CBrush brush(GetSysColor(COLOR_BTNSHADOW));
        CPen pen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
        CBrush* pOldBrush = dc.SelectObject(&brush);
        CPen* pOldPen = dc.SelectObject(&pen);
        dc.Polygon(tri, 3);
        // The old objects go back in before brush and pen are destroyed at the end of the block,
        // as a GDI object must not be deleted while selected.
        dc.SelectObject(pOldBrush);
        dc.SelectObject(pOldPen);
    }
}

void CHeaderCtrl::Paint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.SelectObject(AfxControlFont(this));
    int x = 0;
    for (int index : m_order) {
        const CRect r(x, 0, x + m_items[static_cast<size_t>(index)].cxy, client.bottom);
        x = r.right;
        // Zero-width items and those outside the area to repaint are skipped, but x has moved on
        // already, so the later items keep their places.
        if (r.Width() > 0 && dc.RectVisible(&r))
            PaintItem(dc, index, r);
    }
    // The background is never erased beforehand, so the strip right of the last item has to be
    // filled here.
    if (x < client.right) {
        const CRect rest(x, 0, client.right, client.bottom);
        dc.FillSolidRect(&rest, GetSysColor(COLOR_BTNFACE));
        dc.Draw3dRect(&rest, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
    }
    if (m_mode == Mode::Dragging && m_nDropOrder >= 0) {
        // Where the dragged item would go.
        int edge = 0;
        // The left edge of the drop position is the sum of the widths before it. The marker is
        // painted last, two pixels wide across that edge, so no item covers it.
        for (int i = 0; i < m_nDropOrder && i < static_cast<int>(m_order.size()); ++i)
            edge += m_items[static_cast<size_t>(m_order[static_cast<size_t>(i)])].cxy;
        const CRect marker(edge - 1, 0, edge + 1, client.bottom);
        dc.FillSolidRect(&marker, GetSysColor(COLOR_HIGHLIGHT));
    }
}

int CHeaderCtrl::DropOrder(int x) const
{
    int left = 0;
    for (size_t i = 0; i < m_order.size(); ++i) {
        const int cx = m_items[static_cast<size_t>(m_order[i])].cxy;
        // An item's middle decides: with widths 100 and 60, x 40 gives 0, x 70 gives 1 and x 140
        // gives 2, behind the last. Positions still count the dragged item in its old place;
        // OnButtonUp corrects for that.
        if (x < left + cx / 2)
            return static_cast<int>(i);
        left += cx;
    }
    return static_cast<int>(m_order.size());
}

void CHeaderCtrl::OnButtonDown(CPoint pt)
{
    UINT flags = 0;
    const int hit = Hit(pt, &flags);
    m_ptDown = pt;
    m_nActive = hit;
    if (hit < 0)
        return;
    if ((flags & (HHT_ONDIVIDER | HHT_ONDIVOPEN)) != 0) {
        HDITEM current{HDI_WIDTH, m_items[static_cast<size_t>(hit)].cxy, nullptr, nullptr, 0, 0, 0, 0, 0};
        // The parent can forbid sizing with a non-zero answer; the mode then stays as it was and
        // the mouse is not captured.
        if (Notify(HDN_BEGINTRACK, hit, &current) != 0)
            return;
        m_mode = Mode::Tracking;
        // Remembers where the divider was gripped, so it does not jump to the pointer. Gripped at
        // 98 with the edge at 100 the offset is -2; moved to 118, an item starting at 0 becomes
        // 118 + 2 = 120 wide.
        m_nTrackOffset = pt.x - ItemRect(hit).right;
        SetCapture();
        return;
    }
    // Without either style a press on an item has no effect beyond the noted point and item.
    if ((GetStyle() & (HDS_BUTTONS | HDS_DRAGDROP)) != 0) {
        m_mode = Mode::Pressed;
        SetCapture();
        Invalidate(FALSE);
    }
}

void CHeaderCtrl::OnMouseMoved(CPoint pt)
{
    if (m_mode == Mode::Tracking) {
        const CRect r = ItemRect(m_nActive);
        // Dragging left past the item's start gives width 0, not a negative one.
        HDITEM changes{HDI_WIDTH, std::max(0, static_cast<int>(pt.x - m_nTrackOffset - r.left)), nullptr, nullptr, 0, 0, 0, 0, 0};
        const HWND hWnd = m_hWnd;
        // The handler gets the same structure that ChangeItem takes next, so a width it writes
        // there is the one proposed. ChangeItem then sends its own notices and may still be
        // refused.
        Notify(HDN_TRACK, m_nActive, &changes);
        if (FromHandle(hWnd) == this)
            ChangeItem(m_nActive, changes, true);
        return;
    }
    // Just horizontal movement counts: pressed at x 50, the pointer at 55 is still a press and at
    // 56 a drag.
    if (m_mode == Mode::Pressed && (GetStyle() & HDS_DRAGDROP) != 0 && std::abs(pt.x - m_ptDown.x) > kDragStart) {
        if (Notify(HDN_BEGINDRAG, m_nActive) != 0) {
            // Back to Idle before the capture goes, so the later release counts as neither a drop
            // nor a click.
            m_mode = Mode::Idle;
            ReleaseCapture();
            return;
        }
        m_mode = Mode::Dragging;
    }
    if (m_mode == Mode::Dragging) {
        const int drop = DropOrder(pt.x);
        // Repaints when the marker moves to another position, not at every mouse move.
        if (drop != m_nDropOrder) {
            m_nDropOrder = drop;
            Invalidate(FALSE);
        }
    }
}

void CHeaderCtrl::OnButtonUp(CPoint pt)
{
    // Mode and item are copied and m_mode is set to Idle before the capture is released.
    // WM_CAPTURECHANGED would otherwise take this for an interrupted drag and set m_nDropOrder to
    // -1, and the drop position would be lost.
    const Mode mode = m_mode;
    const int nItem = m_nActive;
    m_mode = Mode::Idle;
    if (GetCapture() == this)
        ReleaseCapture();
    Invalidate(FALSE);
    if (mode == Mode::Tracking) {
        HDITEM done{HDI_WIDTH, m_items[static_cast<size_t>(nItem)].cxy, nullptr, nullptr, 0, 0, 0, 0, 0};
        Notify(HDN_ENDTRACK, nItem, &done);
    } else if (mode == Mode::Dragging) {
        const int from = static_cast<int>(std::find(m_order.begin(), m_order.end(), nItem) - m_order.begin());
        int to = m_nDropOrder;
        m_nDropOrder = -1;
        // Taking the item out shifts the positions behind it by one. In [0, 1, 2], item 0 dropped
        // at position 2 goes to 1 and gives [1, 0, 2]; dropped at 0 or 1 it ends where it was and
        // nothing is sent.
        if (to > from)
            --to;
        HDITEM order{HDI_ORDER, 0, nullptr, nullptr, 0, 0, 0, 0, to};
        // A non-zero answer to HDN_ENDDRAG leaves the order alone. The parent has been asked here,
        // so ChangeItem sends no further notices.
        if (to != from && Notify(HDN_ENDDRAG, nItem, &order) == 0)
            ChangeItem(nItem, order, false);
    } else if (mode == Mode::Pressed && (GetStyle() & HDS_BUTTONS) != 0) {
        UINT flags = 0;
        // A click needs the release on the body of the item that was pressed; sliding off it or
        // onto a divider cancels the click.
        if (Hit(pt, &flags) == nItem && (flags & HHT_ONHEADER) != 0) {
            const HWND hWnd = m_hWnd;
            Notify(HDN_ITEMCLICK, nItem);
            // The parent hears of the click first, and the list is told afterwards if the header
            // is still there.
            if (auto* pList = FromHandle(hWnd) == this ? dynamic_cast<CListCtrl*>(GetParent()) : nullptr)
                pList->HeaderClicked(nItem);
        }
    }
}

LRESULT CHeaderCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The halves are read as signed, because a captured mouse can be left of or above the header:
    // 0xFFFF is -1, not 65535. For messages that carry no point, pt is not used.
    const CPoint pt(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
    const int count = static_cast<int>(m_items.size());
    const int index = static_cast<int>(wParam);
    switch (message) {
    case WM_PAINT:
        Paint();
        return 0;
    case WM_ERASEBKGND:
        // Claims the erasing as done, which avoids flicker, since Paint covers the whole client
        // area.
        return TRUE;
    case WM_LBUTTONDOWN:
        OnButtonDown(pt);
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMoved(pt);
        return 0;
    case WM_LBUTTONUP:
        OnButtonUp(pt);
        return 0;
    case WM_LBUTTONDBLCLK: {
        UINT flags = 0;
        const int hit = Hit(pt, &flags);
        // Starts no press of its own, so the release after a double click sends no HDN_ITEMCLICK.
        if (hit >= 0)
            Notify((flags & (HHT_ONDIVIDER | HHT_ONDIVOPEN)) != 0 ? HDN_DIVIDERDBLCLICK : HDN_ITEMDBLCLICK, hit);
        return 0;
    }
    case WM_RBUTTONUP: {
        NMHDR hdr{};
        AfxSendNotify(this, &hdr, NM_RCLICK);
        return 0;
    }
    case WM_CAPTURECHANGED:
        // Another window took the mouse: the press or drag ends with no closing notice. After
        // sizing, the last width set stays.
        if (reinterpret_cast<HWND>(lParam) != m_hWnd && m_mode != Mode::Idle) {
            m_mode = Mode::Idle;
            m_nDropOrder = -1;
            Invalidate(FALSE);
        }
        return 0;
    case WM_SETCURSOR: {
        CPoint cursor;
        // The message carries no position, so the pointer is asked for and turned into client
        // coordinates.
        GetCursorPos(&cursor);
        ScreenToClient(&cursor);
        UINT flags = 0;
        Hit(cursor, &flags);
        if ((flags & (HHT_ONDIVIDER | HHT_ONDIVOPEN)) != 0) {
            ::SetCursor(::LoadCursor(nullptr, IDC_SIZEWE));
            return TRUE;
        }
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
    case HDM_GETITEMCOUNT:
        return count;
    case HDM_INSERTITEM: {
        const auto* phdi = reinterpret_cast<const HDITEM*>(lParam);
        if (phdi == nullptr) return -1;
        // A position beyond the end appends, and a negative one inserts at the front.
        const int at = std::clamp(index, 0, count);
        Item item;
        if ((phdi->mask & HDI_WIDTH) != 0) item.cxy = std::max(0, phdi->cxy);
        if ((phdi->mask & HDI_TEXT) != 0 && phdi->pszText != nullptr && phdi->pszText != LPSTR_TEXTCALLBACK) item.text = phdi->pszText;
        if ((phdi->mask & HDI_FORMAT) != 0) item.fmt = phdi->fmt;
        if ((phdi->mask & HDI_LPARAM) != 0) item.lParam = phdi->lParam;
        if ((phdi->mask & HDI_IMAGE) != 0) item.iImage = phdi->iImage;
        m_items.insert(m_items.begin() + at, item);
        // Items from at onwards got a higher index, so m_order is renumbered before the new index
        // goes in. With [2, 0, 1], inserting at 1 gives [3, 0, 2] and then, with no order asked
        // for, [3, 1, 0, 2].
        for (int& i : m_order) {
            if (i >= at) ++i;
        }
        const int order = (phdi->mask & HDI_ORDER) != 0 ? std::clamp(phdi->iOrder, 0, count) : at;
        m_order.insert(m_order.begin() + std::min<int>(order, static_cast<int>(m_order.size())), at);
        TellOwner();
        return at;
    }
    case HDM_DELETEITEM: {
        if (index < 0 || index >= count) return FALSE;
        m_items.erase(m_items.begin() + index);
        m_order.erase(std::find(m_order.begin(), m_order.end(), index));
        // The reverse of inserting: deleting item 1 from [3, 1, 0, 2] leaves [3, 0, 2], renumbered
        // to [2, 0, 1].
        for (int& i : m_order) {
            if (i > index) --i;
        }
        TellOwner();
        return TRUE;
    }
    case HDM_GETITEM: {
        auto* phdi = reinterpret_cast<HDITEM*>(lParam);
        if (phdi == nullptr || index < 0 || index >= count) return FALSE;
        const Item& item = m_items[static_cast<size_t>(index)];
        if ((phdi->mask & HDI_WIDTH) != 0) phdi->cxy = item.cxy;
        // Copied into the caller's buffer and cut to cchTextMax; the other fields are filled in
        // just as the mask asks.
        if ((phdi->mask & HDI_TEXT) != 0) CopyText(item.text, phdi->pszText, phdi->cchTextMax);
        if ((phdi->mask & HDI_FORMAT) != 0) phdi->fmt = item.fmt;
        if ((phdi->mask & HDI_LPARAM) != 0) phdi->lParam = item.lParam;
        if ((phdi->mask & HDI_IMAGE) != 0) phdi->iImage = item.iImage;
        if ((phdi->mask & HDI_ORDER) != 0) phdi->iOrder = static_cast<int>(std::find(m_order.begin(), m_order.end(), index) - m_order.begin());
        return TRUE;
    }
    case HDM_SETITEM: {
        const auto* phdi = reinterpret_cast<const HDITEM*>(lParam);
        return phdi != nullptr && ChangeItem(index, *phdi, true);
    }
    case HDM_GETITEMRECT: {
        if (index < 0 || index >= count || lParam == 0) return FALSE;
        *reinterpret_cast<LPRECT>(lParam) = ItemRect(index);
        return TRUE;
    }
    case HDM_HITTEST: {
        auto* info = reinterpret_cast<HDHITTESTINFO*>(lParam);
        if (info == nullptr) return -1;
        info->iItem = Hit(CPoint(info->pt), &info->flags);
        return info->iItem;
    }
    case HDM_ORDERTOINDEX:
        // A position out of range comes back unchanged, not as an error.
        return index >= 0 && index < static_cast<int>(m_order.size()) ? m_order[static_cast<size_t>(index)] : index;
    case HDM_GETORDERARRAY: {
        auto* out = reinterpret_cast<LPINT>(lParam);
        // wParam is the room in the caller's array, which must hold all items; a larger array is
        // filled in part.
        if (out == nullptr || index < count) return FALSE;
        std::copy(m_order.begin(), m_order.end(), out);
        return TRUE;
    }
    case HDM_SETORDERARRAY: {
        const auto* in = reinterpret_cast<const int*>(lParam);
        if (in == nullptr || index != count) return FALSE;
        std::vector<int> order(in, in + count);
        // Sorted, a valid order reads 0, 1, 2 and so on. [0, 0, 2] fails at the second place and
        // is refused with the old order kept, as a double or foreign index would break the lookups
        // into m_items.
        std::vector<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        for (int i = 0; i < count; ++i) {
            if (sorted[static_cast<size_t>(i)] != i) return FALSE;
        }
        m_order = std::move(order);
        TellOwner();
        return TRUE;
    }
    default:
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
}

BOOL CHeaderCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The base class has the first say; the owner-draw reflection is tried when it did not handle
    // the message.
    return CWnd::OnChildNotify(message, wParam, lParam, pResult) || AfxOwnerDrawReflect(this, message, lParam);
}

// Empty here: the header itself adds nothing to an owner-drawn item.
void CHeaderCtrl::DrawItem(LPDRAWITEMSTRUCT) {}

// These calls keep no logic of their own: position or count travels in wParam and the structure in
// lParam, so arguments are checked in DefWindowProc, the same for callers that send the messages
// directly.
int CHeaderCtrl::GetItemCount() const { return static_cast<int>(::SendMessage(m_hWnd, HDM_GETITEMCOUNT, 0, 0)); }
int CHeaderCtrl::InsertItem(int nPos, HDITEM* phdi) { return static_cast<int>(SendMessage(HDM_INSERTITEM, static_cast<WPARAM>(nPos), reinterpret_cast<LPARAM>(phdi))); }
BOOL CHeaderCtrl::DeleteItem(int nPos) { return static_cast<BOOL>(SendMessage(HDM_DELETEITEM, static_cast<WPARAM>(nPos))); }
BOOL CHeaderCtrl::GetItem(int nPos, HDITEM* pHeaderItem) const { return static_cast<BOOL>(::SendMessage(m_hWnd, HDM_GETITEM, static_cast<WPARAM>(nPos), reinterpret_cast<LPARAM>(pHeaderItem))); }
BOOL CHeaderCtrl::SetItem(int nPos, HDITEM* pHeaderItem) { return static_cast<BOOL>(SendMessage(HDM_SETITEM, static_cast<WPARAM>(nPos), reinterpret_cast<LPARAM>(pHeaderItem))); }
BOOL CHeaderCtrl::GetItemRect(int nIndex, LPRECT lpRect) const { return static_cast<BOOL>(::SendMessage(m_hWnd, HDM_GETITEMRECT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpRect))); }
int CHeaderCtrl::HitTest(HDHITTESTINFO* pHeaderHitTestInfo) const { return static_cast<int>(::SendMessage(m_hWnd, HDM_HITTEST, 0, reinterpret_cast<LPARAM>(pHeaderHitTestInfo))); }
int CHeaderCtrl::OrderToIndex(int nOrder) const { return static_cast<int>(::SendMessage(m_hWnd, HDM_ORDERTOINDEX, static_cast<WPARAM>(nOrder), 0)); }
BOOL CHeaderCtrl::GetOrderArray(LPINT piArray, int iCount) const { return static_cast<BOOL>(::SendMessage(m_hWnd, HDM_GETORDERARRAY, static_cast<WPARAM>(iCount), reinterpret_cast<LPARAM>(piArray))); }
BOOL CHeaderCtrl::SetOrderArray(int iCount, LPINT piArray) { return static_cast<BOOL>(SendMessage(HDM_SETORDERARRAY, static_cast<WPARAM>(iCount), reinterpret_cast<LPARAM>(piArray))); }
CImageList* CHeaderCtrl::GetImageList() const { return m_pImageList; }

CImageList* CHeaderCtrl::SetImageList(CImageList* pImageList)
{
    CImageList* pOld = m_pImageList;
    // Just the pointer is kept, so the image list must live as long as the header paints with it.
    m_pImageList = pImageList;
    Invalidate(FALSE);
    return pOld;
}

void CHeaderCtrl::TakeContents(const CHeaderCtrl& from)
{
    // Items and order are taken together, since the order holds indices into these very items. The
    // image list is shared with the other header, a press or drag in progress there is not taken
    // over, and no HDN_ notices are sent.
    m_items = from.m_items;
    m_order = from.m_order;
    m_pImageList = from.m_pImageList;
    TellOwner();
}
