/*
 * Draws and runs a list view in rows and columns, with a header control as child window for the
 * columns. Public members pack their arguments into LVM_* messages, and DefWindowProc works on
 * m_rows, or for an owner-data list on m_virtualStates, whose texts and images come from the
 * parent through LVN_GETDISPINFO. User changes of selection, focus and checks run through
 * ChangeState and ChangeAllStates, which tell the parent. Layout clamps the scroll offsets m_nTop
 * and m_xScroll, on which painting and hit testing both rest. A notification may change the rows
 * or end the window, hence the checks after many of them.
 */
#include "platform/ui/ListCtrl.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

#include "platform/gdi/SysColor.h"
#include "platform/ui/CommCtrlDefs.h"
#include "platform/ui/CtrlDraw.h"
#include "platform/ui/CtrlNotify.h"
#include "platform/ui/CtrlSubclass.h"
#include "platform/ui/DialogDefs.h"
#include "platform/ui/ImageListSize.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/ScrollDefs.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WndState.h"

IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

namespace {

constexpr int kTextPad = 6;       // left and right of a cell's text
constexpr int kCheckSize = 13;
// Pixels the mouse may stray from the press point in either direction before the press becomes a
// drag: 4 is still a click, 5 is a drag.
constexpr int kDragStart = 4;
constexpr int kWheelRows = 3;
// Buffer size for one cell's text with its terminator, so texts asked from the parent into the
// buffer hold at most 1023 bytes.
constexpr int kDispTextMax = 1024;
// The state bits a row can hold; anything else in a caller's state is dropped before it is stored.
constexpr UINT kStateBits = LVIS_FOCUSED | LVIS_SELECTED | LVIS_CUT | LVIS_DROPHILITED | LVIS_OVERLAYMASK | LVIS_STATEIMAGEMASK;

// Cuts the text to the buffer, always ends it, and returns the bytes copied without the
// terminator: Report into 4 bytes gives Rep and 3. A null buffer or one without room gives 0 and
// is not touched.
int CopyText(const std::string& text, LPSTR buffer, int cchMax)
{
    if (buffer == nullptr || cchMax <= 0)
        return 0;
    const size_t n = std::min<size_t>(text.size(), static_cast<size_t>(cchMax - 1));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

// Any alignment other than right or centre is drawn left-aligned.
UINT TextFormat(int fmt)
{
    const int align = fmt & LVCFMT_JUSTIFYMASK;
    return DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS |
           (align == LVCFMT_RIGHT ? DT_RIGHT : align == LVCFMT_CENTER ? DT_CENTER : DT_LEFT);
}

}  // namespace

// The system colours are read once, at construction; after that only the LVM_SET*COLOR messages
// and TakeContents change these three.
CListCtrl::CListCtrl()
    : m_crBk(GetSysColor(COLOR_WINDOW)), m_crText(GetSysColor(COLOR_WINDOWTEXT)), m_crTextBk(GetSysColor(COLOR_WINDOW))
{
    AfxInstallTakeOver();
}

CListCtrl::~CListCtrl()
{
    // Done in this destructor because virtual calls made while the window goes down still reach
    // CListCtrl here, which they no longer do in the base destructor. A handle that now belongs to
    // another object is left alone.
    if (m_hWnd != nullptr && FromHandle(m_hWnd) == this)
        DestroyWindow();
}

BOOL CListCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("SysListView32", nullptr, dwStyle, rect, pParentWnd, nID);
}

BOOL CListCtrl::PreCreateWindow(CREATESTRUCT& cs)
{
    // The list shows its scroll bars when the rows or columns need them.
    cs.style |= static_cast<LONG>(WS_VSCROLL | WS_HSCROLL);
    return CWnd::PreCreateWindow(cs);
}

LRESULT CListCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Read before the message is handled, since handling may end the window; the comparison below
    // then tells whether this object still stands behind it.
    const HWND hWnd = m_hWnd;
    const LRESULT result = CWnd::WindowProc(message, wParam, lParam);
    // The header is made once creation has gone through; -1 means that it was refused.
    if (message == WM_CREATE && result != -1 && FromHandle(hWnd) == this) {
        SetBackgroundColor(CLR_NONE);
        const DWORD style = GetStyle();
        DWORD headerStyle = WS_CHILD | HDS_HORZ;
        if ((style & LVS_NOSORTHEADER) == 0) headerStyle |= HDS_BUTTONS;
        // The header is created in every view, because the column messages store widths and titles
        // in it, but it is shown only in report view with column headers. Hidden, it takes no
        // height.
        if ((style & LVS_TYPEMASK) == LVS_REPORT && (style & LVS_NOCOLUMNHEADER) == 0) headerStyle |= WS_VISIBLE;
        // The empty rectangle is only a start; Layout gives the header its place and width.
        m_header.Create(headerStyle, CRect(0, 0, 0, 0), this, 0);
        Layout();
        if ((style & LVS_OWNERDRAWFIXED) != 0)
            MeasureRows();
    }
    return result;
}

// Searches the children for the object that stands behind the header's handle now, without
// assuming that it is still m_header. Null until the header exists, so callers have to check.
CHeaderCtrl* CListCtrl::Header() const
{
    for (HWND hChild : State().children) {
        if (auto* pHeader = dynamic_cast<CHeaderCtrl*>(FromHandle(hChild)))
            return pHeader;
    }
    return nullptr;
}

CHeaderCtrl* CListCtrl::GetHeaderCtrl() const
{
    // The message's answer is a window handle and serves only as a yes or no; the object itself
    // comes from Header().
    return reinterpret_cast<CHeaderCtrl*>(::SendMessage(m_hWnd, LVM_GETHEADER, 0, 0)) != nullptr
               ? Header() : nullptr;
}

bool CListCtrl::IsVirtual() const
{
    return (State().dwStyle & LVS_OWNERDATA) != 0;
}

int CListCtrl::Count() const
{
    // In an owner-data list the length of the state vector is the item count; it is set with
    // LVM_SETITEMCOUNT.
    return IsVirtual() ? static_cast<int>(m_virtualStates.size()) : static_cast<int>(m_rows.size());
}

UINT CListCtrl::StateOf(int nRow) const
{
    // A row outside the list has state 0, so callers can pass -1, such as a missing focus row,
    // without a check of their own.
    if (nRow < 0 || nRow >= Count())
        return 0;
    return IsVirtual() ? m_virtualStates[static_cast<size_t>(nRow)] : m_rows[static_cast<size_t>(nRow)].state;
}

// Sends an NMLISTVIEW to the parent and returns its answer. Item -1 stands for the list as a
// whole; the row's lParam is filled in only when the row exists and is stored here.
LRESULT CListCtrl::NotifyList(UINT nCode, int nItem, int nSubItem, UINT uNew, UINT uOld, UINT uChanged, CPoint pt)
{
    NMLISTVIEW nm{};
    nm.iItem = nItem;
    nm.iSubItem = nSubItem;
    nm.uNewState = uNew;
    nm.uOldState = uOld;
    nm.uChanged = uChanged;
    nm.ptAction = pt;
    nm.lParam = nItem >= 0 && nItem < Count() && !IsVirtual() ? m_rows[static_cast<size_t>(nItem)].lParam : 0;
    return AfxSendNotify(this, &nm.hdr, nCode);
}

// Changes the masked state bits of one row, with its notifications and repaint. True means that
// the row now has the wanted state, also when nothing had to change; false means a bad row, a
// refusal by the parent or a list changed under the call.
bool CListCtrl::ChangeState(int nRow, UINT nState, UINT nMask)
{
    if (nRow < 0 || nRow >= Count())
        return false;
    const UINT old = StateOf(nRow);
    // Bits outside the mask stay as they are: a selected row (2) given state 1 with mask 1 becomes
    // 3, selected and focused.
    const UINT wanted = (old & ~nMask) | (nState & nMask & kStateBits);
    if (wanted == old)
        return true;
    const HWND hWnd = m_hWnd;
    // A nonzero answer forbids the change. An owner-data list does not ask.
    if (!IsVirtual() && NotifyList(LVN_ITEMCHANGING, nRow, 0, wanted, old, LVIF_STATE, CPoint(0, 0)) != 0)
        return false;
    // The parent's handler may have destroyed the window or deleted rows, so both are checked
    // before the row is written.
    if (FromHandle(hWnd) != this || nRow >= Count())
        return false;
    if (IsVirtual())
        m_virtualStates[static_cast<size_t>(nRow)] = wanted;
    else
        m_rows[static_cast<size_t>(nRow)].state = wanted;
    // Only one row has the focus. m_nFocus takes the new row before the old one is cleared;
    // otherwise the nested call would find its own row there and reset the focus to -1. An old
    // focus of -1 ends at the range check.
    if ((wanted & LVIS_FOCUSED) != 0 && m_nFocus != nRow) {
        const int old = m_nFocus;
        m_nFocus = nRow;
        ChangeState(old, 0, LVIS_FOCUSED);
    } else if ((wanted & LVIS_FOCUSED) == 0 && m_nFocus == nRow) {
        m_nFocus = -1;
    }
    CRect r = RowBounds(nRow);
    InvalidateRect(&r, FALSE);
    NotifyList(LVN_ITEMCHANGED, nRow, 0, wanted, old, LVIF_STATE, CPoint(0, 0));
    return true;
}

// Applies the masked bits to all rows but nExcept; pass -1 to leave none out. Stored rows change
// one by one with their own notifications.
void CListCtrl::ChangeAllStates(UINT nState, UINT nMask, int nExcept)
{
    const int count = Count();
    if (!IsVirtual()) {
        // Count() is asked again on each turn because a notification may delete rows.
        for (int i = 0; i < count && i < Count(); ++i) {
            if (i != nExcept)
                ChangeState(i, nState, nMask);
        }
        return;
    }
    // An owner-data list tells its owner once, for every row (item -1).
    bool bChanged = false;
    UINT oldState = 0;
    for (int i = 0; i < count; ++i) {
        UINT& state = m_virtualStates[static_cast<size_t>(i)];
        const UINT wanted = (state & ~nMask) | (nState & nMask & kStateBits);
        if (i == nExcept || wanted == state)
            continue;
        // Gathers the earlier bits of all changed rows, since a single notification has to report
        // them together.
        oldState |= state & nMask;
        state = wanted;
        bChanged = true;
    }
    // Clearing the focus bit directly bypasses ChangeState, so m_nFocus has to be brought in line
    // here, unless the focused row was the one left out.
    if ((nMask & LVIS_FOCUSED) != 0 && (nState & LVIS_FOCUSED) == 0 && m_nFocus != nExcept)
        m_nFocus = -1;
    if (!bChanged)
        return;
    Invalidate(FALSE);
    NotifyList(LVN_ITEMCHANGED, -1, 0, nState & nMask, oldState, LVIF_STATE, CPoint(0, 0));
}

void CListCtrl::SetFocusRow(int nRow)
{
    // A bad row leaves the focus where it is; a good one takes it over, while selection and mark
    // stay untouched.
    if (nRow < 0 || nRow >= Count())
        return;
    ChangeState(nRow, LVIS_FOCUSED, LVIS_FOCUSED);
}

// Applies a click or key move: plain selects just this row, Ctrl toggles it, Shift selects from
// the mark to it. The mark moves with the first two and stays put on Shift, so that repeated Shift
// clicks turn around the same row.
void CListCtrl::SelectRow(int nRow, bool bCtrl, bool bShift)
{
    const bool bSingle = (State().dwStyle & LVS_SINGLESEL) != 0;
    // A click off the rows clears the selection, but with Ctrl or Shift held it does nothing.
    if (nRow < 0) {
        if (!bCtrl && !bShift)
            ChangeAllStates(0, LVIS_SELECTED, -1);
        return;
    }
    if (bSingle || (!bCtrl && !bShift)) {
        // The target row is left out of the clearing, so a row that is already selected is not
        // deselected and selected again with needless notifications.
        ChangeAllStates(0, LVIS_SELECTED, nRow);
        ChangeState(nRow, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        m_nMark = nRow;
    } else if (bShift) {
        // With the mark at 5, Shift on row 2 selects rows 2 to 5 and puts the focus on 2. Without
        // a mark the range is the row alone. Ctrl with Shift keeps what was selected before.
        const int anchor = m_nMark >= 0 ? m_nMark : nRow;
        if (!bCtrl)
            ChangeAllStates(0, LVIS_SELECTED, -1);
        for (int i = std::min(anchor, nRow); i <= std::max(anchor, nRow); ++i)
            ChangeState(i, LVIS_SELECTED, LVIS_SELECTED);
        SetFocusRow(nRow);
    } else {
        ChangeState(nRow, (StateOf(nRow) & LVIS_SELECTED) != 0 ? 0 : LVIS_SELECTED, LVIS_SELECTED);
        SetFocusRow(nRow);
        m_nMark = nRow;
    }
}

// ---- geometry

int CListCtrl::HeaderHeight() const
{
    // A missing or hidden header counts as 0, and the rows then start at the top of the client
    // area.
    CHeaderCtrl* pHeader = Header();
    return pHeader != nullptr && (pHeader->GetStyle() & WS_VISIBLE) != 0 ? pHeader->GetIdealHeight() : 0;
}

// Owner-drawn rows have the height the parent gave; until that is known, and in other lists, the
// taller of the text height plus 4 and the small icon plus 1 decides. A text height of 16 with
// icons of 16 gives 20, with icons of 32 it gives 33.
int CListCtrl::RowHeight() const
{
    if ((State().dwStyle & LVS_OWNERDRAWFIXED) != 0 && m_cyOwnerRow > 0)
        return m_cyOwnerRow;
    CClientDC dc(const_cast<CListCtrl*>(this));
    dc.SelectObject(AfxControlFont(this));
    TEXTMETRIC tm{};
    dc.GetTextMetrics(&tm);
    const CSize icon = AfxGetImageListIconSize(m_pImages[LVSIL_SMALL]);
    return std::max<int>(tm.tmHeight + 4, icon.cy + 1);
}

// Counts whole rows only: a client height of 210 with a header of 25 and rows of 20 holds 9. Never
// below 1, so that paging and clamping always have a usable page.
int CListCtrl::RowsPerPage() const
{
    CRect client;
    GetClientRect(&client);
    return std::max(1, (client.Height() - HeaderHeight()) / std::max(1, RowHeight()));
}

int CListCtrl::TotalWidth() const
{
    CHeaderCtrl* pHeader = Header();
    return pHeader != nullptr ? pHeader->TotalWidth() : 0;
}

// Client coordinates of a row, whether in view or not: with a header of 25, rows of 20 and top row
// 10, row 12 runs from 65 to 85. The width is that of the columns, not of the window, and rows
// above the top one get places above the first visible row.
CRect CListCtrl::RowBounds(int nRow) const
{
    CRect client;
    GetClientRect(&client);
    const int cy = RowHeight();
    const int top = HeaderHeight() + (nRow - m_nTop) * cy;
    return CRect(-m_xScroll, top, -m_xScroll + std::max(TotalWidth(), 0), top + cy);
}

// Takes the column's edges from the header, so cells follow its widths and order, and shifts them
// by the horizontal scroll. On false the two outputs are not written.
bool CListCtrl::ColumnSpan(int nCol, int* pLeft, int* pRight) const
{
    CHeaderCtrl* pHeader = Header();
    CRect r;
    if (pHeader == nullptr || !pHeader->GetItemRect(nCol, &r))
        return false;
    *pLeft = r.left - m_xScroll;
    *pRight = r.right - m_xScroll;
    return true;
}

// The first column showing this sub-item, -1 when none does; a column's index and its sub-item may
// differ.
int CListCtrl::ColumnOfSubItem(int nSubItem) const
{
    for (size_t i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i].iSubItem == nSubItem)
            return static_cast<int>(i);
    }
    return -1;
}

// Brings scroll offsets, header and scroll bars in line with the rows, columns and client size.
// Has to run after any of these change; it does not repaint, which callers do themselves.
void CListCtrl::Layout()
{
    // Moving the header or setting a scroll bar can send messages that lead back here; the flag
    // stops that recursion. A list without a window has nothing to lay out.
    if (m_bInLayout || !::IsWindow(m_hWnd))
        return;
    m_bInLayout = true;
    CRect client;
    GetClientRect(&client);
    const int total = TotalWidth();
    // Clamped before the header is placed by it: with columns 500 wide in a client of 300, an
    // offset of 250 falls back to 200.
    m_xScroll = std::clamp(m_xScroll, 0, std::max(0, total - client.Width()));
    // The header slides left with the rows and is made wide enough to still reach the right edge
    // of the client area.
    if (CHeaderCtrl* pHeader = Header())
        pHeader->SetWindowPos(nullptr, -m_xScroll, 0, std::max(total, client.Width() + m_xScroll), HeaderHeight(),
                              SWP_NOZORDER | SWP_NOACTIVATE);
    const int perPage = RowsPerPage();
    m_nTop = std::clamp(m_nTop, 0, std::max(0, Count() - perPage));
    // The range includes its end, and the last position is the end less the page plus 1: 100 rows
    // with 9 to a page give 0 to 99 and a last position of 91, the same as the clamp of m_nTop
    // above.
    SCROLLINFO vert{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, std::max(0, Count() - 1),
                    static_cast<UINT>(perPage), m_nTop, 0};
    SetScrollInfo(SB_VERT, &vert, TRUE);
    SCROLLINFO horz{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, std::max(0, total - 1),
                    static_cast<UINT>(std::max(1, static_cast<int>(client.Width()))), m_xScroll, 0};
    SetScrollInfo(SB_HORZ, &horz, TRUE);
    m_bInLayout = false;
}

// Moves the top row within its limits. Callers may overshoot at either end, and a call that
// changes nothing causes no repaint.
void CListCtrl::SetTop(int nTop)
{
    const int top = std::clamp(nTop, 0, std::max(0, Count() - RowsPerPage()));
    if (top == m_nTop)
        return;
    m_nTop = top;
    SetScrollPos(SB_VERT, m_nTop, TRUE);
    Invalidate(FALSE);
}

// Scrolls no further than needed: with top row 10 and 9 rows to a page, row 25 makes 17 the top
// row and comes last on the page. A row in full view moves nothing.
void CListCtrl::ScrollTo(int nRow)
{
    const int perPage = RowsPerPage();
    if (nRow < m_nTop)
        SetTop(nRow);
    else if (nRow >= m_nTop + perPage)
        SetTop(nRow - perPage + 1);
}

void CListCtrl::MeasureRows()
{
    CWnd* pParent = GetParent();
    if (pParent == nullptr)
        return;
    MEASUREITEMSTRUCT mis{ODT_LISTVIEW, static_cast<UINT>(GetDlgCtrlID()), 0, 0, 0, 0};
    // Cleared first, so that RowHeight returns the height from font and icon as the suggested
    // value and not the parent's last answer.
    m_cyOwnerRow = 0;
    mis.itemHeight = static_cast<UINT>(RowHeight());
    pParent->SendMessage(WM_MEASUREITEM, mis.CtlID, reinterpret_cast<LPARAM>(&mis));
    m_cyOwnerRow = static_cast<int>(mis.itemHeight);
    Layout();
    Invalidate(FALSE);
}

void CListCtrl::HeaderChanged()
{
    Layout();
    Invalidate(FALSE);
}

void CListCtrl::HeaderClicked(int nItem)
{
    // The parent is told the column's sub-item, not its index; an index without a column is passed
    // on as it is.
    const int nSubItem = nItem >= 0 && nItem < static_cast<int>(m_columns.size()) ? m_columns[static_cast<size_t>(nItem)].iSubItem : nItem;
    NotifyList(LVN_COLUMNCLICK, -1, nSubItem, 0, 0, 0, CPoint(0, 0));
}

// ---- texts and images

std::string CListCtrl::CellText(int nRow, int nSubItem) const
{
    // Gives the text a row shows in a sub-item: the stored one, or the parent's answer for an
    // owner-data list and for texts marked as callback. The row is not checked here, so callers
    // must pass one that exists.
    if (!IsVirtual()) {
        const Row& row = m_rows[static_cast<size_t>(nRow)];
        const auto i = static_cast<size_t>(nSubItem);
        // The text and callback vectors of a row have the same length; a sub-item past their end
        // was never set and is empty.
        if (i >= row.texts.size() || !row.callback[i])
            return i < row.texts.size() ? row.texts[i] : std::string();
    }
    char buffer[kDispTextMax] = {};
    NMLVDISPINFO info{};
    info.item.mask = LVIF_TEXT;
    info.item.iItem = nRow;
    info.item.iSubItem = nSubItem;
    info.item.pszText = buffer;
    info.item.cchTextMax = kDispTextMax;
    info.item.lParam = IsVirtual() ? 0 : m_rows[static_cast<size_t>(nRow)].lParam;
    AfxSendNotify(const_cast<CListCtrl*>(this), &info.hdr, LVN_GETDISPINFO);
    // The callback marker is not an address that can be read, so as an answer it counts as no
    // text.
    if (info.item.pszText == nullptr || info.item.pszText == LPSTR_TEXTCALLBACK)
        return {};
    buffer[kDispTextMax - 1] = '\0';
    // The parent may have pointed pszText at a string of its own instead of filling the buffer, so
    // the pointer is returned and not the buffer; the result is a copy.
    return info.item.pszText;
}

int CListCtrl::CellImage(int nRow) const
{
    if (!IsVirtual() && m_rows[static_cast<size_t>(nRow)].iImage != I_IMAGECALLBACK)
        return m_rows[static_cast<size_t>(nRow)].iImage;
    NMLVDISPINFO info{};
    info.item.mask = LVIF_IMAGE;
    info.item.iItem = nRow;
    // Preset to -1, which painting takes as no image, in case the parent does not answer.
    info.item.iImage = -1;
    AfxSendNotify(const_cast<CListCtrl*>(this), &info.hdr, LVN_GETDISPINFO);
    return info.item.iImage;
}

// ---- painting

void CListCtrl::AskCacheHint()
{
    if (!IsVirtual() || Count() == 0)
        return;
    const int from = m_nTop;
    // The range includes the row after the last whole one, which may show in part: top row 10 with
    // 9 to a page gives 10 to 19.
    const int to = std::min(Count() - 1, m_nTop + RowsPerPage());
    // The same range is not announced twice; LVM_SETITEMCOUNT and LVM_DELETEALLITEMS forget it so
    // that the next paint asks again.
    if (from == m_nHintFrom && to == m_nHintTo)
        return;
    m_nHintFrom = from;
    m_nHintTo = to;
    NMLVCACHEHINT hint{};
    hint.iFrom = from;
    hint.iTo = to;
    AfxSendNotify(this, &hint.hdr, LVN_ODCACHEHINT);
}

bool CListCtrl::HasStateImages() const
{
    // Tells whether room for a check box or state image is kept at the left of the first column;
    // painting, item rectangles and hit testing all go by this answer.
    return (m_dwExStyle & LVS_EX_CHECKBOXES) != 0 || m_pImages[LVSIL_STATE] != nullptr;
}

// A row without a state image of its own asks its owner for one, as lists whose owner keeps the
// check states do.
UINT CListCtrl::StateImageOf(int nRow) const
{
    // The state image is a number in bits 12 to 15, with 0 for none: 0x2000 shifted gives 2.
    const UINT own = (StateOf(nRow) & LVIS_STATEIMAGEMASK) >> 12;
    if (own != 0)
        return own;
    NMLVDISPINFO info{};
    info.item.mask = LVIF_STATE;
    info.item.iItem = nRow;
    info.item.stateMask = LVIS_STATEIMAGEMASK;
    info.item.lParam = IsVirtual() ? 0 : m_rows[static_cast<size_t>(nRow)].lParam;
    AfxSendNotify(const_cast<CListCtrl*>(this), &info.hdr, LVN_GETDISPINFO);
    // The structure starts out zeroed, so a parent that does not answer yields 0 and no state
    // image.
    return (info.item.mask & LVIF_STATE) != 0 ? (info.item.state & LVIS_STATEIMAGEMASK) >> 12 : 0;
}

void CListCtrl::PaintCheck(CDC& dc, int nRow, const CRect& box)
{
    const UINT image = StateImageOf(nRow);
    if (image == 0)
        return;
    if (CImageList* pState = m_pImages[LVSIL_STATE]) {
        // State images count from 1, the image list from 0.
        pState->Draw(&dc, static_cast<int>(image) - 1, POINT{box.left, box.top}, ILD_TRANSPARENT);
        return;
    }
    // Without a state image list only the two check states exist: 2 is drawn checked, anything
    // else unchecked.
    AfxDrawCheckBox(dc, box, image == 2);
}

// Paints one cell: background, then for sub-item 0 the state image, the small image and the
// selected label, then the text. CLR_NONE as crSelBack stands for a row that does not show a
// selection.
void CListCtrl::PaintCell(CDC& dc, int nRow, int nCol, const CRect& cell, COLORREF crText, COLORREF crBack,
                          COLORREF crSelText, COLORREF crSelBack)
{
    const Column& column = m_columns[static_cast<size_t>(nCol)];
    const bool bFirst = column.iSubItem == 0;
    const bool bSelected = crSelBack != CLR_NONE;
    // Without full-row selection only the label of the first column shows the selection.
    const bool bWholeCell = bSelected && (m_dwExStyle & LVS_EX_FULLROWSELECT) != 0;
    dc.FillSolidRect(&cell, bWholeCell ? crSelBack : crBack);
    CRect text = cell;
    if (bFirst) {
        if (HasStateImages()) {
            const int top = cell.top + (cell.Height() - kCheckSize) / 2;
            const CRect box(cell.left + 3, top, cell.left + 3 + kCheckSize, top + kCheckSize);
            PaintCheck(dc, nRow, box);
            // From here text.left is moved right past each picture, so what remains at the end is
            // the room for the label.
            text.left = box.right + 1;
        }
        if (CImageList* pSmall = m_pImages[LVSIL_SMALL]) {
            const CSize size = AfxGetImageListIconSize(pSmall);
            const int image = CellImage(nRow);
            if (image >= 0)
                pSmall->Draw(&dc, image, POINT{text.left + 2, cell.top + (cell.Height() - size.cy) / 2}, ILD_TRANSPARENT);
            // The image's room is kept also when the row has none, so that the labels of all rows
            // line up.
            text.left += size.cx + 2;
        }
        // Filled after the pictures have taken their room, so the selection colour starts at the
        // label.
        if (bSelected && !bWholeCell)
            dc.FillSolidRect(&text, crSelBack);
    }
    text.DeflateRect(kTextPad, 0);
    // In a column narrower than its padding no room is left, and the text is not even asked for.
    if (text.Width() <= 0)
        return;
    dc.SetBkMode(TRANSPARENT);
    // The selection's text colour is used only where its background was painted, or the text could
    // become unreadable in the other columns.
    dc.SetTextColor(bSelected && (bWholeCell || bFirst) ? crSelText : crText);
    dc.DrawText(CellText(nRow, column.iSubItem), &text, TextFormat(column.fmt));
}

// Paints one row, either by handing it to the parent (owner-drawn) or cell by cell with custom
// draw. The custom-draw stages nest: prePaint must ask for the row stage, the row's answer for the
// cell stage and for the one after painting.
void CListCtrl::PaintRow(CDC& dc, int nRow, LRESULT prePaint)
{
    const CRect bounds = RowBounds(nRow);
    const UINT state = StateOf(nRow);
    const bool bFocusWindow = GetFocus() == this;
    if ((State().dwStyle & LVS_OWNERDRAWFIXED) != 0) {
        UINT itemState = 0;
        if ((state & LVIS_SELECTED) != 0) itemState |= ODS_SELECTED;
        if ((state & LVIS_FOCUSED) != 0 && bFocusWindow) itemState |= ODS_FOCUS;
        DRAWITEMSTRUCT dis{ODT_LISTVIEW, static_cast<UINT>(GetDlgCtrlID()), static_cast<UINT>(nRow), ODA_DRAWENTIRE,
                           itemState, m_hWnd, dc.GetSafeHdc(), bounds,
                           IsVirtual() ? 0 : static_cast<DWORD_PTR>(m_rows[static_cast<size_t>(nRow)].lParam)};
        // Saved and restored around the parent's drawing, so that fonts, colours and clipping it
        // leaves behind do not reach the next row.
        const int saved = dc.SaveDC();
        if (CWnd* pParent = GetParent())
            pParent->SendMessage(WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
        dc.RestoreDC(saved);
        return;
    }
    NMLVCUSTOMDRAW cd{};
    cd.nmcd.dwDrawStage = CDDS_ITEMPREPAINT;
    cd.nmcd.hdc = dc.GetSafeHdc();
    cd.nmcd.rc = bounds;
    cd.nmcd.dwItemSpec = static_cast<DWORD_PTR>(nRow);
    cd.nmcd.uItemState = ((state & LVIS_SELECTED) != 0 ? CDIS_SELECTED : 0u) |
                         ((state & LVIS_FOCUSED) != 0 && bFocusWindow ? CDIS_FOCUS : 0u);
    cd.nmcd.lItemlParam = IsVirtual() ? 0 : m_rows[static_cast<size_t>(nRow)].lParam;
    // Offered to the parent, which may change both colours in its handler; the cells read them
    // back from this structure.
    cd.clrText = m_crText;
    cd.clrTextBk = m_crTextBk;
    const int saved = dc.SaveDC();
    LRESULT itemAnswer = CDRF_DODEFAULT;
    if ((prePaint & CDRF_NOTIFYITEMDRAW) != 0) {
        itemAnswer = AfxSendNotify(this, &cd.nmcd.hdr, NM_CUSTOMDRAW);
        // The parent has drawn the row itself. The device context still has to be restored before
        // leaving.
        if ((itemAnswer & CDRF_SKIPDEFAULT) != 0) {
            dc.RestoreDC(saved);
            return;
        }
    }
    // Without the keyboard focus the selection shows only with LVS_SHOWSELALWAYS, and then in the
    // button colours chosen below.
    const bool bShowSel = bFocusWindow || (State().dwStyle & LVS_SHOWSELALWAYS) != 0;
    const int count = static_cast<int>(m_columns.size());
    for (int nCol = 0; nCol < count; ++nCol) {
        int left = 0;
        int right = 0;
        // A column that is hidden or dragged to zero width costs no notification and no painting.
        if (!ColumnSpan(nCol, &left, &right) || right <= left)
            continue;
        CRect cell(left, bounds.top, right, bounds.bottom);
        // Each cell starts from the row's answer in a copy of its own, so a colour set for one
        // cell does not carry over to the next.
        NMLVCUSTOMDRAW sub = cd;
        if ((itemAnswer & CDRF_NOTIFYSUBITEMDRAW) != 0) {
            sub.nmcd.dwDrawStage = CDDS_ITEMPREPAINT | CDDS_SUBITEM;
            sub.iSubItem = m_columns[static_cast<size_t>(nCol)].iSubItem;
            sub.nmcd.rc = cell;
            const LRESULT answer = AfxSendNotify(this, &sub.nmcd.hdr, NM_CUSTOMDRAW);
            if ((answer & CDRF_SKIPDEFAULT) != 0)
                continue;
        }
        // Read from the structure and not from the row's state: a parent that clears CDIS_SELECTED
        // in its handler gets the cell painted unselected.
        const bool bSelected = (sub.nmcd.uItemState & CDIS_SELECTED) != 0 && bShowSel;
        const COLORREF crText = sub.clrText == CLR_DEFAULT ? m_crText : sub.clrText;
        // The background is resolved in steps: CLR_DEFAULT gives the list's text background, and
        // CLR_NONE gives the list's background or, if that is CLR_NONE too, the window colour.
        COLORREF crBack = sub.clrTextBk == CLR_DEFAULT ? m_crTextBk : sub.clrTextBk;
        if (crBack == CLR_NONE)
            crBack = m_crBk == CLR_NONE ? GetSysColor(COLOR_WINDOW) : m_crBk;
        PaintCell(dc, nRow, nCol, cell, crText, crBack, GetSysColor(bFocusWindow ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT),
                  bSelected ? GetSysColor(bFocusWindow ? COLOR_HIGHLIGHT : COLOR_BTNFACE) : CLR_NONE);
    }
    if ((state & LVIS_FOCUSED) != 0 && bFocusWindow) {
        CPen dotted(PS_DOT, 1, GetSysColor(COLOR_WINDOWTEXT));
        CPen* pOld = dc.SelectObject(&dotted);
        // The hollow brush keeps the rectangle from painting over the cells.
        CBrush* pOldBrush = static_cast<CBrush*>(dc.SelectStockObject(NULL_BRUSH));
        const CRect r(bounds.left, bounds.top, std::max(bounds.right, bounds.left + 1), bounds.bottom);
        dc.Rectangle(&r);
        // The old pen goes back before dotted is destroyed at the end of the block, since a pen
        // must not be deleted while it is selected.
        dc.SelectObject(pOld);
        dc.SelectObject(pOldBrush);
    }
    // Restored before the last notification, so the parent draws on a device context without this
    // row's settings.
    dc.RestoreDC(saved);
    if ((itemAnswer & CDRF_NOTIFYPOSTPAINT) != 0) {
        cd.nmcd.dwDrawStage = CDDS_ITEMPOSTPAINT;
        AfxSendNotify(this, &cd.nmcd.hdr, NM_CUSTOMDRAW);
    }
}

// Paints the visible rows, then the empty area below them and the grid lines. The parent is asked
// first what it wants to draw itself, unless the list is owner-drawn.
void CListCtrl::Paint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.SelectObject(AfxControlFont(this));
    const COLORREF crBk = m_crBk == CLR_NONE ? GetSysColor(COLOR_WINDOW) : m_crBk;
    const bool bOwnerDrawn = (State().dwStyle & LVS_OWNERDRAWFIXED) != 0;
    NMLVCUSTOMDRAW cd{};
    cd.nmcd.dwDrawStage = CDDS_PREPAINT;
    cd.nmcd.hdc = dc.GetSafeHdc();
    cd.nmcd.rc = client;
    LRESULT prePaint = CDRF_DODEFAULT;
    if (!bOwnerDrawn)
        prePaint = AfxSendNotify(this, &cd.nmcd.hdr, NM_CUSTOMDRAW);
    if ((prePaint & CDRF_SKIPDEFAULT) != 0)
        return;
    // Comes before the rows, so that the parent can fetch the whole range before it is asked for
    // single texts.
    AskCacheHint();
    const int headerHeight = HeaderHeight();
    const int cy = RowHeight();
    const int count = Count();
    int y = headerHeight;
    // Runs until a row starts below the client area, so a last row that shows only in part is
    // painted too.
    for (int nRow = m_nTop; nRow < count && y < client.bottom; ++nRow, y += cy) {
        CRect row(client.left, y, client.right, y + cy);
        // Rows outside the area to repaint are skipped, which for callback rows also saves the
        // questions to the parent; y still advances in the loop header.
        if (!dc.RectVisible(&row))
            continue;
        const CRect bounds = RowBounds(nRow);
        // What lies right of the columns belongs to the background.
        if (bounds.right < client.right) {
            const CRect rest(std::max<LONG>(bounds.right, client.left), y, client.right, y + cy);
            dc.FillSolidRect(&rest, crBk);
        }
        // Fills the row's own area before the cells, so gaps that no column covers, or cells the
        // parent skips, have a background.
        if (!bOwnerDrawn) {
            const CRect filled(bounds.left, y, bounds.right, y + cy);
            dc.FillSolidRect(&filled, m_crTextBk == CLR_NONE ? crBk : m_crTextBk);
        }
        PaintRow(dc, nRow, prePaint);
    }
    if (y < client.bottom) {
        const CRect empty(client.left, std::max(y, headerHeight), client.right, client.bottom);
        dc.FillSolidRect(&empty, crBk);
    }
    // Drawn after the rows, whose fills would cover the lines. They run on through the empty area
    // to the bottom.
    if ((m_dwExStyle & LVS_EX_GRIDLINES) != 0 && !bOwnerDrawn) {
        CPen grid(PS_SOLID, 1, GetSysColor(COLOR_BTNFACE));
        CPen* pOld = dc.SelectObject(&grid);
        for (size_t nCol = 0; nCol < m_columns.size(); ++nCol) {
            int left = 0;
            int right = 0;
            if (ColumnSpan(static_cast<int>(nCol), &left, &right)) {
                dc.MoveTo(right - 1, headerHeight);
                dc.LineTo(right - 1, client.bottom);
            }
        }
        // A line lies on the last pixel of its row: with a header of 25 and rows of 20 the first
        // is at 44.
        for (int gy = headerHeight + cy - 1; gy < client.bottom; gy += cy) {
            dc.MoveTo(client.left, gy);
            dc.LineTo(client.right, gy);
        }
        dc.SelectObject(pOld);
    }
    if ((prePaint & CDRF_NOTIFYPOSTPAINT) != 0) {
        cd.nmcd.dwDrawStage = CDDS_POSTPAINT;
        AfxSendNotify(this, &cd.nmcd.hdr, NM_CUSTOMDRAW);
    }
}

// ---- mouse and keys

int CListCtrl::HitTest(LVHITTESTINFO* pHitTestInfo) const
{
    return static_cast<int>(::SendMessage(m_hWnd, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(pHitTestInfo)));
}

// Wraps the structure form for callers that have only a point; pFlags may be null.
int CListCtrl::HitTest(CPoint pt, UINT* pFlags) const
{
    LVHITTESTINFO info{pt, 0, -1, 0};
    const int row = HitTest(&info);
    if (pFlags != nullptr)
        *pFlags = info.flags;
    return row;
}

// Reports a click or activation with the row and sub-item under the point. The row is returned
// from a local variable, so it is good even when the parent has destroyed the window; callers must
// check for that themselves.
int CListCtrl::NotifyActivate(UINT nCode, CPoint pt)
{
    LVHITTESTINFO info{pt, 0, -1, 0};
    SubItemHitTest(&info);
    NMITEMACTIVATE nm{};
    nm.iItem = info.iItem;
    nm.iSubItem = info.iSubItem;
    nm.ptAction = pt;
    AfxSendNotify(this, &nm.hdr, nCode);
    return info.iItem;
}

// Starts a press: checks are toggled, or the selection changes, at button down; the click itself
// is reported only in OnButtonUp.
void CListCtrl::OnButtonDown(CPoint pt, UINT nFlags, bool bRight)
{
    SetFocus();
    LVHITTESTINFO info{pt, 0, -1, 0};
    const int row = HitTest(&info);
    const bool bCtrl = (nFlags & MK_CONTROL) != 0;
    const bool bShift = (nFlags & MK_SHIFT) != 0;
    // Kept for OnMoved and OnButtonUp, which decide from it between a drag and a click; row -1
    // marks a press off the rows.
    m_press = Press{row, pt, bRight, false};
    // A press on the check box only toggles it. Selection and focus stay, and without the capture
    // no drag can start.
    if (row >= 0 && !bRight && (info.flags & LVHT_ONITEMSTATEICON) != 0 && (m_dwExStyle & LVS_EX_CHECKBOXES) != 0) {
        SetCheck(row, !GetCheck(row));
        return;
    }
    // A right press on a row that is already selected keeps the whole selection, so that a menu
    // can act on all of it; only the focus moves.
    if (bRight) {
        if (row >= 0 && (StateOf(row) & LVIS_SELECTED) == 0)
            SelectRow(row, false, false);
        else if (row >= 0)
            SetFocusRow(row);
        return;
    }
    SelectRow(row, bCtrl, bShift);
    // OnMoved starts a drag only while the capture is held, so it is taken just for a left press
    // on a row.
    if (row >= 0)
        SetCapture();
}

void CListCtrl::OnMoved(CPoint pt)
{
    if (m_press.nRow < 0 || m_press.bDragged || m_press.bRight || GetCapture() != this)
        return;
    // Either direction is enough: from (100, 50) the point (104, 54) is still no drag, (105, 50)
    // is one.
    if (std::abs(pt.x - m_press.pt.x) <= kDragStart && std::abs(pt.y - m_press.pt.y) <= kDragStart)
        return;
    // Set before the parent is told, because its handler may run a whole drag; the release that
    // follows must not count as a click.
    m_press.bDragged = true;
    ReleaseCapture();
    // Reports the point of the press, not the present one, since that is where the dragged row was
    // taken hold of.
    NotifyList(LVN_BEGINDRAG, m_press.nRow, 0, 0, 0, 0, m_press.pt);
}

void CListCtrl::OnButtonUp(CPoint pt, bool bRight)
{
    if (GetCapture() == this)
        ReleaseCapture();
    // Copied and cleared before the notification, so that messages handled during it find no press
    // under way.
    const Press press = m_press;
    m_press = Press{};
    // The end of a drag, or the release of another button than the one pressed, is not a click.
    if (press.bDragged || press.bRight != bRight)
        return;
    NotifyActivate(bRight ? NM_RCLICK : NM_CLICK, pt);
}

void CListCtrl::OnKey(UINT vk)
{
    const HWND hWnd = m_hWnd;
    NMLVKEYDOWN key{};
    key.wVKey = static_cast<WORD>(vk);
    // The parent hears of the key before the list acts on it. Its handler may close the window or
    // change the rows, so the window is checked and the count read only afterwards.
    AfxSendNotify(this, &key.hdr, LVN_KEYDOWN);
    if (FromHandle(hWnd) != this)
        return;
    const int count = Count();
    // Handled before the test for an empty list: Return is reported even when there are no rows.
    if (vk == VK_RETURN) {
        NMHDR hdr{};
        AfxSendNotify(this, &hdr, NM_RETURN);
        return;
    }
    if (count == 0)
        return;
    const int focus = m_nFocus >= 0 ? m_nFocus : 0;
    int target = -1;
    switch (vk) {
    case VK_UP: target = std::max(0, focus - 1); break;
    // Without a focus row the first Down goes to row 0; adding 1 to the assumed 0 would skip it.
    case VK_DOWN: target = std::min(count - 1, m_nFocus < 0 ? 0 : focus + 1); break;
    // A page moves one row less than fits, so that one row stays in view as a guide: with 9 to a
    // page, Page Down takes row 20 to 28.
    case VK_PRIOR: target = std::max(0, focus - (RowsPerPage() - 1)); break;
    case VK_NEXT: target = std::min(count - 1, focus + (RowsPerPage() - 1)); break;
    case VK_HOME: target = 0; break;
    case VK_END: target = count - 1; break;
    case VK_SPACE:
        // Space toggles only the check of the focus row, and only in a list with check boxes; it
        // does not select.
        if ((m_dwExStyle & LVS_EX_CHECKBOXES) != 0 && m_nFocus >= 0)
            SetCheck(m_nFocus, !GetCheck(m_nFocus));
        return;
    default: return;
    }
    const bool bCtrl = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
    const bool bShift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
    // Ctrl alone moves the focus and leaves the selection; otherwise the target is selected, with
    // Shift as a range from the mark.
    if (bCtrl && !bShift)
        SetFocusRow(target);
    else
        SelectRow(target, false, bShift);
    ScrollTo(target);
}

// Serves both scroll bars. Vertical positions count rows, horizontal ones pixels. Codes not
// listed, such as the end of scrolling, change nothing.
void CListCtrl::OnScroll(int nBar, UINT nCode)
{
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(nBar, &info, SIF_ALL);
    if (nBar == SB_VERT) {
        int top = m_nTop;
        switch (nCode) {
        case SB_LINEUP: --top; break;
        case SB_LINEDOWN: ++top; break;
        case SB_PAGEUP: top -= RowsPerPage(); break;
        case SB_PAGEDOWN: top += RowsPerPage(); break;
        case SB_TOP: top = 0; break;
        // Past the end on purpose: SetTop clamps it to the last full page.
        case SB_BOTTOM: top = Count(); break;
        case SB_THUMBTRACK:
        // Taken from the scroll info, because the position in the message itself has only 16 bits.
        case SB_THUMBPOSITION: top = info.nTrackPos; break;
        default: return;
        }
        SetTop(top);
        return;
    }
    CRect client;
    GetClientRect(&client);
    int x = m_xScroll;
    const int line = 16;
    switch (nCode) {
    case SB_LINELEFT: x -= line; break;
    case SB_LINERIGHT: x += line; break;
    case SB_PAGELEFT: x -= client.Width(); break;
    case SB_PAGERIGHT: x += client.Width(); break;
    case SB_LEFT: x = 0; break;
    case SB_RIGHT: x = TotalWidth(); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: x = info.nTrackPos; break;
    default: return;
    }
    x = std::clamp(x, 0, std::max(0, TotalWidth() - client.Width()));
    if (x == m_xScroll)
        return;
    m_xScroll = x;
    // Moves the header and the scroll bar along with the new offset; without it the titles would
    // no longer stand over their columns.
    Layout();
    Invalidate(FALSE);
}

// ---- the window procedure

LRESULT CListCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Decoded once for all cases, though pt has a meaning only for mouse messages and nItem only
    // where wParam is an index. The signed casts keep points left of or above the window negative.
    // count is a snapshot: cases that notify the parent ask Count() again.
    const CPoint pt(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
    const int count = Count();
    const int nItem = static_cast<int>(wParam);
    const bool bValid = nItem >= 0 && nItem < count;
    switch (message) {
    case WM_PAINT:
        Paint();
        return 0;
    case WM_ERASEBKGND:
        // Reports the background as done, because Paint fills it itself; erasing first would only
        // make the list flicker.
        return TRUE;
    case WM_SIZE:
    case WM_WINDOWPOSCHANGED:
        if (message == WM_WINDOWPOSCHANGED && (State().dwStyle & LVS_OWNERDRAWFIXED) != 0)
            MeasureRows();
        Layout();
        return CWnd::DefWindowProc(message, wParam, lParam);
    case WM_SETFONT: {
        // The base class takes the font first, since the header, the measuring and the layout that
        // follow use it.
        const LRESULT result = CWnd::DefWindowProc(message, wParam, lParam);
        if (CHeaderCtrl* pHeader = Header())
            pHeader->SendMessage(WM_SETFONT, wParam, lParam);
        if ((State().dwStyle & LVS_OWNERDRAWFIXED) != 0)
            MeasureRows();
        Layout();
        Invalidate(FALSE);
        return result;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
        NMHDR hdr{};
        AfxSendNotify(this, &hdr, message == WM_SETFOCUS ? NM_SETFOCUS : NM_KILLFOCUS);
        // The selection's colours and the focus frame depend on the keyboard focus, so all rows
        // are painted anew.
        Invalidate(FALSE);
        return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        OnButtonDown(pt, static_cast<UINT>(wParam), message == WM_RBUTTONDOWN);
        return 0;
    case WM_MOUSEMOVE:
        OnMoved(pt);
        return 0;
    case WM_LBUTTONUP:
        OnButtonUp(pt, false);
        return 0;
    case WM_RBUTTONUP: {
        const HWND hWnd = m_hWnd;
        OnButtonUp(pt, true);
        // The click notification may have destroyed the window. If not, the base class gets the
        // message too, as on Windows it is the default handling of this message that asks for a
        // context menu.
        return FromHandle(hWnd) == this ? CWnd::DefWindowProc(message, wParam, lParam) : 0;
    }
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK: {
        const HWND hWnd = m_hWnd;
        const int nRow = NotifyActivate(message == WM_LBUTTONDBLCLK ? NM_DBLCLK : NM_RDBLCLK, pt);
        // Activation follows the double click only for the left button, on a row, and while the
        // window still exists.
        if (message == WM_LBUTTONDBLCLK && nRow >= 0 && FromHandle(hWnd) == this)
            NotifyActivate(LVN_ITEMACTIVATE, pt);
        return 0;
    }
    case WM_MOUSEWHEEL: {
        // One wheel notch is 120, positive when turned away from the user: 240 gives 2 notches and
        // moves the top row up by 6.
        const int notches = static_cast<short>(HIWORD(wParam)) / 120;
        SetTop(m_nTop - notches * kWheelRows);
        return 0;
    }
    case WM_KEYDOWN:
        OnKey(static_cast<UINT>(wParam));
        return 0;
    case WM_VSCROLL:
    case WM_HSCROLL:
        // Zero stands for the list's own scroll bar; anything else is the handle of a scroll bar
        // control and not the list's business.
        if (lParam == 0) {
            OnScroll(message == WM_VSCROLL ? SB_VERT : SB_HORZ, LOWORD(wParam));
            return 0;
        }
        return CWnd::DefWindowProc(message, wParam, lParam);
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_DRAWITEM: {
        // The header's own items come back to it (the header is child 0, which the general
        // reflection by id leaves to the parent).
        const auto* dis = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        CWnd* pChild = dis != nullptr ? FromHandle(dis->hwndItem) : nullptr;
        LRESULT result = 0;
        if (pChild != nullptr && pChild != this && pChild->OnChildNotify(message, wParam, lParam, &result))
            return result;
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
    case WM_NOTIFY: {
        // The header's notifications go on to the list's parent, as on Windows.
        auto* hdr = reinterpret_cast<NMHDR*>(lParam);
        CWnd* pParent = GetParent();
        if (hdr == nullptr || pParent == nullptr || FromHandle(hdr->hwndFrom) != Header())
            return 0;
        return pParent->SendMessage(WM_NOTIFY, wParam, lParam);
    }

    // ---- LVM_*
    case LVM_GETITEMCOUNT:
        return count;
    case LVM_SETITEMCOUNT: {
        // For a list with stored rows the number only reserves memory; no rows appear.
        if (!IsVirtual()) {
            m_rows.reserve(static_cast<size_t>(std::max(nItem, 0)));
            return TRUE;
        }
        const int newCount = std::max(nItem, 0);
        // Rows that remain keep their states, new ones start with 0. Focus and mark are dropped if
        // their row is gone.
        m_virtualStates.resize(static_cast<size_t>(newCount), 0);
        if (m_nFocus >= newCount) m_nFocus = -1;
        if (m_nMark >= newCount) m_nMark = -1;
        m_nHintFrom = m_nHintTo = -1;
        if ((lParam & LVSICF_NOSCROLL) == 0)
            m_nTop = std::min(m_nTop, std::max(0, newCount - RowsPerPage()));
        Layout();
        Invalidate(FALSE);
        return TRUE;
    }
    case LVM_INSERTITEM: {
        const auto* item = reinterpret_cast<const LVITEM*>(lParam);
        // An owner-data list has no rows to insert; its size is set with LVM_SETITEMCOUNT. The
        // answer -1 means that nothing was inserted.
        if (item == nullptr || IsVirtual()) return -1;
        Row row;
        const bool bText = (item->mask & LVIF_TEXT) != 0;
        // The marker is kept as a flag beside an empty text, since it cannot be read as a string.
        // Both vectors grow together.
        row.texts.push_back(bText && item->pszText != nullptr && item->pszText != LPSTR_TEXTCALLBACK ? item->pszText : "");
        row.callback.push_back(bText && item->pszText == LPSTR_TEXTCALLBACK);
        if ((item->mask & LVIF_IMAGE) != 0) row.iImage = item->iImage;
        if ((item->mask & LVIF_PARAM) != 0) row.lParam = item->lParam;
        if ((item->mask & LVIF_INDENT) != 0) row.iIndent = item->iIndent;
        if ((item->mask & LVIF_STATE) != 0) row.state = item->state & item->stateMask & kStateBits;
        // State image 1 is the unchecked box, so a new row shows one unless the caller gave a
        // state image of its own.
        if ((m_dwExStyle & LVS_EX_CHECKBOXES) != 0 && (row.state & LVIS_STATEIMAGEMASK) == 0)
            row.state |= INDEXTOSTATEIMAGEMASK(1);
        // Any index is accepted: a negative one inserts at the top, one past the end appends.
        int at = std::clamp(item->iItem, 0, count);
        const DWORD sort = State().dwStyle & (LVS_SORTASCENDING | LVS_SORTDESCENDING);
        // A sorted list ignores the index asked for and compares labels byte by byte, so capitals
        // come before small letters. Equal labels go after those present: b between a and c lands
        // at 1. A callback label has no text to compare and keeps the given index.
        if (sort != 0 && !row.callback[0]) {
            at = 0;
            while (at < count) {
                const int cmp = strcmp(m_rows[static_cast<size_t>(at)].texts[0].c_str(), row.texts[0].c_str());
                if ((sort == LVS_SORTASCENDING && cmp > 0) || (sort == LVS_SORTDESCENDING && cmp < 0))
                    break;
                ++at;
            }
        }
        m_rows.insert(m_rows.begin() + at, std::move(row));
        // Rows from the insertion point on have moved down by one, and focus and mark go with
        // their rows; -1 stays, as at is never negative.
        if (m_nFocus >= at) ++m_nFocus;
        if (m_nMark >= at) ++m_nMark;
        Layout();
        Invalidate(FALSE);
        NotifyList(LVN_INSERTITEM, at, 0, 0, 0, 0, CPoint(0, 0));
        return at;
    }
    case LVM_DELETEITEM: {
        if (!bValid) return FALSE;
        // Sent while the row still exists, so that the parent can read its lParam and release what
        // it refers to.
        NotifyList(LVN_DELETEITEM, nItem, 0, 0, 0, 0, CPoint(0, 0));
        // The parent may have removed rows in its handler, so the index is tested once more.
        if (nItem >= Count()) return FALSE;
        if (IsVirtual())
            m_virtualStates.erase(m_virtualStates.begin() + nItem);
        else
            m_rows.erase(m_rows.begin() + nItem);
        // Focus and mark follow their rows: after deleting row 3 a focus on 5 becomes 4, and a
        // focus on 3 is gone.
        if (m_nFocus == nItem) m_nFocus = -1; else if (m_nFocus > nItem) --m_nFocus;
        if (m_nMark == nItem) m_nMark = -1; else if (m_nMark > nItem) --m_nMark;
        Layout();
        Invalidate(FALSE);
        return TRUE;
    }
    case LVM_DELETEALLITEMS: {
        const LRESULT each = NotifyList(LVN_DELETEALLITEMS, -1, 0, 0, 0, 0, CPoint(0, 0));
        // A nonzero answer tells that the parent needs no notice for the single rows; otherwise
        // each stored row is announced before the rows are cleared together.
        if (each == 0 && !IsVirtual()) {
            for (int i = 0; i < static_cast<int>(m_rows.size()); ++i)
                NotifyList(LVN_DELETEITEM, i, 0, 0, 0, 0, CPoint(0, 0));
        }
        m_rows.clear();
        m_virtualStates.clear();
        m_nFocus = m_nMark = -1;
        m_nTop = 0;
        m_nHintFrom = m_nHintTo = -1;
        Layout();
        Invalidate(FALSE);
        return TRUE;
    }
    case LVM_GETITEM: {
        auto* item = reinterpret_cast<LVITEM*>(lParam);
        if (item == nullptr || item->iItem < 0 || item->iItem >= count) return FALSE;
        if ((item->mask & LVIF_STATE) != 0) item->state = StateOf(item->iItem) & item->stateMask;
        // An owner-data list can give only state, text and image; the other fields the caller
        // asked for stay as they were.
        if (IsVirtual()) {
            if ((item->mask & LVIF_TEXT) != 0) CopyText(CellText(item->iItem, item->iSubItem), item->pszText, item->cchTextMax);
            if ((item->mask & LVIF_IMAGE) != 0) item->iImage = CellImage(item->iItem);
            return TRUE;
        }
        const Row& row = m_rows[static_cast<size_t>(item->iItem)];
        if ((item->mask & LVIF_TEXT) != 0) CopyText(CellText(item->iItem, item->iSubItem), item->pszText, item->cchTextMax);
        // The stored value, which may be I_IMAGECALLBACK; unlike painting, this does not ask the
        // parent for the image.
        if ((item->mask & LVIF_IMAGE) != 0) item->iImage = row.iImage;
        if ((item->mask & LVIF_PARAM) != 0) item->lParam = row.lParam;
        if ((item->mask & LVIF_INDENT) != 0) item->iIndent = row.iIndent;
        return TRUE;
    }
    case LVM_SETITEM:
    case LVM_SETITEMTEXT: {
        auto* item = reinterpret_cast<LVITEM*>(lParam);
        // LVM_SETITEM names the row in the structure, LVM_SETITEMTEXT in wParam; the second also
        // ignores the mask and sets only the text.
        const int row = message == LVM_SETITEM ? (item != nullptr ? item->iItem : -1) : nItem;
        if (item == nullptr || row < 0 || row >= count) return FALSE;
        const UINT mask = message == LVM_SETITEM ? item->mask : LVIF_TEXT;
        // Comes before a reference into m_rows is taken, because its notifications may change the
        // rows; the row is therefore tested again afterwards.
        if ((mask & LVIF_STATE) != 0 && item->iSubItem == 0)
            ChangeState(row, item->state, item->stateMask);
        if (IsVirtual() || row >= Count()) return TRUE;
        Row& r = m_rows[static_cast<size_t>(row)];
        if ((mask & LVIF_TEXT) != 0) {
            const auto sub = static_cast<size_t>(std::max(item->iSubItem, 0));
            // A row's texts grow on demand: setting sub-item 3 of a row with only a label makes
            // four entries, with 1 and 2 empty.
            if (r.texts.size() <= sub) {
                r.texts.resize(sub + 1);
                r.callback.resize(sub + 1, false);
            }
            r.callback[sub] = item->pszText == LPSTR_TEXTCALLBACK;
            r.texts[sub] = item->pszText != nullptr && item->pszText != LPSTR_TEXTCALLBACK ? item->pszText : "";
        }
        // Image, data and indent belong to the row as a whole and are taken only with sub-item 0.
        if (item->iSubItem == 0) {
            if ((mask & LVIF_IMAGE) != 0) r.iImage = item->iImage;
            if ((mask & LVIF_PARAM) != 0) r.lParam = item->lParam;
            if ((mask & LVIF_INDENT) != 0) r.iIndent = item->iIndent;
        }
        CRect bounds = RowBounds(row);
        InvalidateRect(&bounds, FALSE);
        return TRUE;
    }
    case LVM_GETITEMTEXT: {
        auto* item = reinterpret_cast<LVITEM*>(lParam);
        if (item == nullptr || !bValid) return 0;
        return CopyText(CellText(nItem, item->iSubItem), item->pszText, item->cchTextMax);
    }
    case LVM_GETITEMSTATE:
        return StateOf(nItem) & static_cast<UINT>(lParam);
    case LVM_SETITEMSTATE: {
        const auto* item = reinterpret_cast<const LVITEM*>(lParam);
        if (item == nullptr) return FALSE;
        // Item -1 means all rows. The focus is then also dropped by hand, so that it is gone even
        // if no row had the bit.
        if (nItem == -1) {
            ChangeAllStates(item->state, item->stateMask, -1);
            if ((item->stateMask & LVIS_FOCUSED) != 0 && (item->state & LVIS_FOCUSED) == 0) m_nFocus = -1;
            return TRUE;
        }
        return ChangeState(nItem, item->state, item->stateMask);
    }
    case LVM_GETNEXTITEM: {
        const UINT flags = static_cast<UINT>(lParam);
        // These two give the neighbouring row and look at no other flag.
        if ((flags & LVNI_ABOVE) != 0) return nItem > 0 ? nItem - 1 : -1;
        if ((flags & LVNI_BELOW) != 0) return nItem + 1 < count ? nItem + 1 : -1;
        // Starts after nItem, so -1 searches from the top. A row has to meet all the flags given;
        // with none, the next row is the answer.
        for (int i = std::max(nItem + 1, 0); i < count; ++i) {
            const UINT state = StateOf(i);
            if ((flags & LVNI_SELECTED) != 0 && (state & LVIS_SELECTED) == 0) continue;
            if ((flags & LVNI_FOCUSED) != 0 && (state & LVIS_FOCUSED) == 0) continue;
            return i;
        }
        return -1;
    }
    case LVM_GETSELECTEDCOUNT: {
        int n = 0;
        for (int i = 0; i < count; ++i) {
            if ((StateOf(i) & LVIS_SELECTED) != 0) ++n;
        }
        return n;
    }
    case LVM_GETSELECTIONMARK:
        return m_nMark;
    case LVM_SETSELECTIONMARK: {
        const int old = m_nMark;
        m_nMark = static_cast<int>(lParam);
        return old;
    }
    case LVM_INSERTCOLUMN: {
        const auto* column = reinterpret_cast<const LVCOLUMN*>(lParam);
        CHeaderCtrl* pHeader = Header();
        if (column == nullptr || pHeader == nullptr) return -1;
        // m_columns and the header's items match by index, so each insertion and deletion must be
        // made in both at the same place.
        const int at = std::clamp(nItem, 0, static_cast<int>(m_columns.size()));
        Column c;
        c.fmt = (column->mask & LVCF_FMT) != 0 ? column->fmt : LVCFMT_LEFT;
        // Without a sub-item the column shows the one with its own index.
        c.iSubItem = (column->mask & LVCF_SUBITEM) != 0 ? column->iSubItem : at;
        c.iImage = (column->mask & LVCF_IMAGE) != 0 ? column->iImage : -1;
        m_columns.insert(m_columns.begin() + at, c);
        // The header item's data word carries the sub-item, as the Windows list keeps it.
        HDITEM hd{HDI_FORMAT | HDI_WIDTH | HDI_TEXT | HDI_LPARAM, (column->mask & LVCF_WIDTH) != 0 ? column->cx : 100,
                  (column->mask & LVCF_TEXT) != 0 ? column->pszText : nullptr, nullptr, 0,
                  HDF_STRING | (c.fmt & LVCFMT_JUSTIFYMASK), c.iSubItem, c.iImage, at};
        if ((column->mask & LVCF_ORDER) != 0) {
            hd.mask |= HDI_ORDER;
            hd.iOrder = column->iOrder;
        }
        // After m_columns has the new entry, so that a layout or repaint set off by the header
        // finds the column already there.
        pHeader->InsertItem(at, &hd);
        return at;
    }
    case LVM_DELETECOLUMN: {
        CHeaderCtrl* pHeader = Header();
        if (pHeader == nullptr || nItem < 0 || nItem >= static_cast<int>(m_columns.size())) return FALSE;
        const int sub = m_columns[static_cast<size_t>(nItem)].iSubItem;
        m_columns.erase(m_columns.begin() + nItem);
        for (Row& row : m_rows) {
            // The texts of the column's sub-item leave the rows and later ones move down. Sub-item
            // 0 is the row's label and stays.
            if (sub > 0 && static_cast<size_t>(sub) < row.texts.size()) {
                row.texts.erase(row.texts.begin() + sub);
                row.callback.erase(row.callback.begin() + sub);
            }
        }
        pHeader->DeleteItem(nItem);
        return TRUE;
    }
    case LVM_GETCOLUMN: {
        auto* column = reinterpret_cast<LVCOLUMN*>(lParam);
        CHeaderCtrl* pHeader = Header();
        if (column == nullptr || pHeader == nullptr || nItem < 0 || nItem >= static_cast<int>(m_columns.size())) return FALSE;
        const Column& c = m_columns[static_cast<size_t>(nItem)];
        // The header writes the title straight into the caller's buffer, so the pointer and size
        // are passed on, and taken out again when no text is asked for.
        HDITEM hd{HDI_WIDTH | HDI_TEXT | HDI_ORDER, 0, column->pszText, nullptr, column->cchTextMax, 0, 0, 0, 0};
        if ((column->mask & LVCF_TEXT) == 0) { hd.mask &= ~HDI_TEXT; hd.pszText = nullptr; }
        pHeader->GetItem(nItem, &hd);
        // Format, sub-item and image are kept in m_columns, width and order only in the header.
        if ((column->mask & LVCF_FMT) != 0) column->fmt = c.fmt;
        if ((column->mask & LVCF_WIDTH) != 0) column->cx = hd.cxy;
        if ((column->mask & LVCF_SUBITEM) != 0) column->iSubItem = c.iSubItem;
        if ((column->mask & LVCF_IMAGE) != 0) column->iImage = c.iImage;
        if ((column->mask & LVCF_ORDER) != 0) column->iOrder = hd.iOrder;
        return TRUE;
    }
    case LVM_SETCOLUMN: {
        const auto* column = reinterpret_cast<const LVCOLUMN*>(lParam);
        CHeaderCtrl* pHeader = Header();
        if (column == nullptr || pHeader == nullptr || nItem < 0 || nItem >= static_cast<int>(m_columns.size())) return FALSE;
        Column& c = m_columns[static_cast<size_t>(nItem)];
        HDITEM hd{0, 0, nullptr, nullptr, 0, 0, 0, 0, 0};
        // Only the fields named in the mask change. The header gets its own mask, built up step by
        // step, and is not called if nothing concerns it, as with the image alone.
        if ((column->mask & LVCF_FMT) != 0) { c.fmt = column->fmt; hd.mask |= HDI_FORMAT; hd.fmt = HDF_STRING | (c.fmt & LVCFMT_JUSTIFYMASK); }
        if ((column->mask & LVCF_WIDTH) != 0) { hd.mask |= HDI_WIDTH; hd.cxy = column->cx; }
        if ((column->mask & LVCF_TEXT) != 0) { hd.mask |= HDI_TEXT; hd.pszText = column->pszText; }
        if ((column->mask & LVCF_SUBITEM) != 0) { c.iSubItem = column->iSubItem; hd.mask |= HDI_LPARAM; hd.lParam = c.iSubItem; }
        if ((column->mask & LVCF_IMAGE) != 0) c.iImage = column->iImage;
        if ((column->mask & LVCF_ORDER) != 0) { hd.mask |= HDI_ORDER; hd.iOrder = column->iOrder; }
        if (hd.mask != 0) pHeader->SetItem(nItem, &hd);
        Invalidate(FALSE);
        return TRUE;
    }
    case LVM_GETCOLUMNWIDTH: {
        CHeaderCtrl* pHeader = Header();
        HDITEM hd{HDI_WIDTH, 0, nullptr, nullptr, 0, 0, 0, 0, 0};
        return pHeader != nullptr && pHeader->GetItem(nItem, &hd) ? hd.cxy : 0;
    }
    case LVM_SETCOLUMNWIDTH: {
        CHeaderCtrl* pHeader = Header();
        if (pHeader == nullptr || nItem < 0 || nItem >= static_cast<int>(m_columns.size())) return FALSE;
        // Read with its sign, because the two automatic widths are the negative values -1 and -2.
        int cx = static_cast<short>(LOWORD(lParam));
        if (cx == LVSCW_AUTOSIZE || cx == LVSCW_AUTOSIZE_USEHEADER) {
            CClientDC dc(this);
            dc.SelectObject(AfxControlFont(this));
            int widest = 0;
            const int sub = m_columns[static_cast<size_t>(nItem)].iSubItem;
            // Looks at every row, not just the visible ones; for an owner-data list this asks the
            // parent for the text of each.
            for (int i = 0; i < count; ++i)
                widest = std::max<int>(widest, dc.GetTextExtent(CellText(i, sub)).cx);
            // The first column's texts stand right of the row's image.
            if (CImageList* pSmall = m_pImages[LVSIL_SMALL]; pSmall != nullptr && sub == 0 && count > 0)
                widest += AfxGetImageListIconSize(pSmall).cx + 2;
            if (cx == LVSCW_AUTOSIZE_USEHEADER) {
                char title[256] = {};
                HDITEM hd{HDI_TEXT, 0, title, nullptr, sizeof title, 0, 0, 0, 0};
                pHeader->GetItem(nItem, &hd);
                // The title competes with the texts and gets 12 pixels more than its own width.
                widest = std::max<int>(widest, dc.GetTextExtent(title).cx + 12);
            }
            // The padding PaintCell takes off on both sides is added back: a widest text of 80
            // gives a column of 92.
            cx = widest + 2 * kTextPad;
        }
        HDITEM hd{HDI_WIDTH, std::max(0, cx), nullptr, nullptr, 0, 0, 0, 0, 0};
        return pHeader->SetItem(nItem, &hd);
    }
    case LVM_GETCOLUMNORDERARRAY: {
        CHeaderCtrl* pHeader = Header();
        return pHeader != nullptr && pHeader->GetOrderArray(reinterpret_cast<LPINT>(lParam), nItem);
    }
    case LVM_SETCOLUMNORDERARRAY: {
        CHeaderCtrl* pHeader = Header();
        return pHeader != nullptr && pHeader->SetOrderArray(nItem, reinterpret_cast<LPINT>(lParam));
    }
    case LVM_GETHEADER:
        return reinterpret_cast<LRESULT>(Header() != nullptr ? Header()->GetSafeHwnd() : nullptr);
    case LVM_GETITEMRECT: {
        auto* rect = reinterpret_cast<LPRECT>(lParam);
        if (rect == nullptr || !bValid) return FALSE;
        // On the way in, rect->left carries the code of the wanted part, so it is read before the
        // rectangle is filled.
        const int code = rect->left;
        CRect r = RowBounds(nItem);
        if (code == LVIR_LABEL || code == LVIR_ICON) {
            int left = 0;
            int right = 0;
            if (ColumnSpan(0, &left, &right)) {
                int labelLeft = left;
                // The same 17 pixels PaintCell uses for the box: 3 before it, 13 for it and 1
                // after. The hit test relies on the same sum.
                if (HasStateImages()) labelLeft += kCheckSize + 4;
                const int iconWidth = m_pImages[LVSIL_SMALL] != nullptr ? AfxGetImageListIconSize(m_pImages[LVSIL_SMALL]).cx + 2 : 0;
                // With the first column from 0 to 200, check boxes and icons 16 wide, the icon
                // part runs from 17 to 35 and the label from 35 to 200.
                r = code == LVIR_ICON ? CRect(labelLeft, r.top, labelLeft + iconWidth, r.bottom)
                                      : CRect(labelLeft + iconWidth, r.top, right, r.bottom);
            }
        }
        *rect = r;
        return TRUE;
    }
    case LVM_GETSUBITEMRECT: {
        auto* rect = reinterpret_cast<LPRECT>(lParam);
        if (rect == nullptr || !bValid) return FALSE;
        // Here rect->top carries the sub-item and rect->left the code, and both are read before
        // the result is written.
        const int nCol = ColumnOfSubItem(rect->top);
        const CRect bounds = RowBounds(nItem);
        // Sub-item 0 with LVIR_BOUNDS means the whole row; for other codes it is just that
        // column's cell.
        if (rect->top == 0 && rect->left == LVIR_BOUNDS) {
            *rect = bounds;
            return TRUE;
        }
        int left = 0;
        int right = 0;
        if (nCol < 0 || !ColumnSpan(nCol, &left, &right)) return FALSE;
        *rect = CRect(left, bounds.top, right, bounds.bottom);
        return TRUE;
    }
    case LVM_HITTEST:
    case LVM_SUBITEMHITTEST: {
        auto* info = reinterpret_cast<LVHITTESTINFO*>(lParam);
        if (info == nullptr) return -1;
        CRect client;
        GetClientRect(&client);
        // Set to a miss first, so that the early returns leave no row of an earlier test behind.
        info->iItem = -1;
        info->iSubItem = 0;
        const CPoint p(info->pt);
        const int headerHeight = HeaderHeight();
        if (p.y < headerHeight) { info->flags = LVHT_ABOVE; return -1; }
        if (p.y >= client.bottom) { info->flags = LVHT_BELOW; return -1; }
        // The inverse of RowBounds: with a header of 25, rows of 20 and top row 10, y 70 gives 10
        // + 45 / 20 = 12. It may lie past the last row, which is tested next.
        const int row = m_nTop + (p.y - headerHeight) / std::max(1, RowHeight());
        const CRect bounds = RowBounds(row);
        if (row >= count || p.x < bounds.left || p.x >= bounds.right) {
            info->flags = p.x >= bounds.right ? LVHT_TORIGHT : LVHT_NOWHERE;
            return -1;
        }
        info->iItem = row;
        info->flags = LVHT_ONITEMLABEL;
        for (size_t nCol = 0; nCol < m_columns.size(); ++nCol) {
            int left = 0;
            int right = 0;
            // A point in no column keeps sub-item 0.
            if (ColumnSpan(static_cast<int>(nCol), &left, &right) && p.x >= left && p.x < right)
                info->iSubItem = m_columns[nCol].iSubItem;
        }
        int left = 0;
        int right = 0;
        // The check box area replaces the label flag; OnButtonDown relies on this to toggle the
        // check instead of selecting.
        if (ColumnSpan(0, &left, &right) && HasStateImages() && p.x >= left && p.x < left + kCheckSize + 4)
            info->flags = LVHT_ONITEMSTATEICON;
        return row;
    }
    case LVM_ENSUREVISIBLE:
        if (!bValid) return FALSE;
        ScrollTo(nItem);
        return TRUE;
    case LVM_SCROLL: {
        const int dx = static_cast<int>(wParam);
        const int dy = static_cast<int>(lParam);
        // dy comes in pixels but the list scrolls by whole rows: 45 with rows of 20 moves 2, and
        // less than a row moves nothing.
        if (dy != 0) SetTop(m_nTop + dy / std::max(1, RowHeight()));
        if (dx != 0) {
            CRect client;
            GetClientRect(&client);
            m_xScroll = std::clamp(m_xScroll + dx, 0, std::max(0, TotalWidth() - client.Width()));
            Layout();
            Invalidate(FALSE);
        }
        return TRUE;
    }
    case LVM_REDRAWITEMS: {
        const int first = std::max(0, nItem);
        const int last = std::min(count - 1, static_cast<int>(lParam));
        for (int i = first; i <= last; ++i) {
            CRect r = RowBounds(i);
            r.right = std::max(r.right, r.left + 1);
            CRect client;
            GetClientRect(&client);
            // Widened to the client area, so that the part right of the columns is painted too.
            r.left = client.left;
            r.right = client.right;
            InvalidateRect(&r, FALSE);
        }
        return TRUE;
    }
    case LVM_UPDATE: {
        CRect client;
        GetClientRect(&client);
        CRect r = RowBounds(nItem);
        r.left = client.left;
        r.right = client.right;
        InvalidateRect(&r, FALSE);
        return TRUE;
    }
    case LVM_GETTOPINDEX:
        return m_nTop;
    case LVM_GETCOUNTPERPAGE:
        return RowsPerPage();
    case LVM_GETBKCOLOR: return m_crBk;
    case LVM_SETBKCOLOR: m_crBk = static_cast<COLORREF>(lParam); Invalidate(FALSE); return TRUE;
    case LVM_GETTEXTCOLOR: return m_crText;
    case LVM_SETTEXTCOLOR: m_crText = static_cast<COLORREF>(lParam); Invalidate(FALSE); return TRUE;
    case LVM_GETTEXTBKCOLOR: return m_crTextBk;
    case LVM_SETTEXTBKCOLOR: m_crTextBk = static_cast<COLORREF>(lParam); Invalidate(FALSE); return TRUE;
    case LVM_GETEXTENDEDLISTVIEWSTYLE:
        return m_dwExStyle;
    case LVM_SETEXTENDEDLISTVIEWSTYLE: {
        const DWORD old = m_dwExStyle;
        // A mask of 0 means all bits. With full-row selection (0x20) set, mask 4 and value 4 add
        // check boxes and give 0x24; mask 0 and value 4 leave check boxes alone.
        const DWORD mask = wParam != 0 ? static_cast<DWORD>(wParam) : 0xFFFFFFFF;
        m_dwExStyle = (old & ~mask) | (static_cast<DWORD>(lParam) & mask);
        // Only when check boxes are switched on: rows without a state image get the unchecked one,
        // rows that have one keep it. The parent is not told.
        if ((m_dwExStyle & LVS_EX_CHECKBOXES) != 0 && (old & LVS_EX_CHECKBOXES) == 0) {
            for (Row& row : m_rows) {
                if ((row.state & LVIS_STATEIMAGEMASK) == 0) row.state |= INDEXTOSTATEIMAGEMASK(1);
            }
            for (UINT& state : m_virtualStates) {
                if ((state & LVIS_STATEIMAGEMASK) == 0) state |= INDEXTOSTATEIMAGEMASK(1);
            }
        }
        // Dragging of columns is done by the header, so the list's style is passed on as the
        // header's own.
        if (CHeaderCtrl* pHeader = Header())
            pHeader->ModifyStyle((m_dwExStyle & LVS_EX_HEADERDRAGDROP) != 0 ? 0 : HDS_DRAGDROP,
                                 (m_dwExStyle & LVS_EX_HEADERDRAGDROP) != 0 ? HDS_DRAGDROP : 0);
        Invalidate(FALSE);
        return old;
    }
    case LVM_SETIMAGELIST: {
        if (nItem < 0 || nItem > LVSIL_STATE) return 0;
        CImageList* pOld = m_pImages[nItem];
        // Only the pointer is kept, so the image list must live as long as it is set here. The
        // previous one is returned to the caller.
        m_pImages[nItem] = reinterpret_cast<CImageList*>(lParam);
        AfxForgetImageListSize(m_pImages[nItem]);
        Layout();
        Invalidate(FALSE);
        return reinterpret_cast<LRESULT>(pOld);
    }
    case LVM_GETIMAGELIST:
        return nItem >= 0 && nItem <= LVSIL_STATE ? reinterpret_cast<LRESULT>(m_pImages[nItem]) : 0;
    case LVM_FINDITEM: {
        const auto* find = reinterpret_cast<const LVFINDINFO*>(lParam);
        if (find == nullptr || count == 0) return -1;
        // The texts belong to the parent, so it does the search; its answer, a row or -1, is
        // passed back.
        if (IsVirtual()) {
            NMLVFINDITEM nm{};
            nm.iStart = nItem + 1;
            nm.lvfi = *find;
            return AfxSendNotify(this, &nm.hdr, LVN_ODFINDITEM);
        }
        for (int step = 0; step < count; ++step) {
            // Starts after nItem, so -1 begins at row 0. With LVFI_WRAP in a list of 5, a start of
            // 3 visits 4, 0, 1, 2, 3; without it the search stops at the end.
            const int i = nItem + 1 + step;
            if (i >= count && (find->flags & LVFI_WRAP) == 0) break;
            const int row = i % count;
            const Row& r = m_rows[static_cast<size_t>(row)];
            if ((find->flags & LVFI_PARAM) != 0 && r.lParam == find->lParam) return row;
            if ((find->flags & (LVFI_STRING | LVFI_PARTIAL)) != 0 && find->psz != nullptr) {
                const std::string text = CellText(row, 0);
                const size_t n = (find->flags & LVFI_PARTIAL) != 0 ? std::strlen(find->psz) : std::string::npos;
                // Both forms ignore case. A partial search compares only as many bytes as were
                // asked for; a full one includes the terminator, so Rep does not find Report.
                if (strncasecmp(text.c_str(), find->psz, n == std::string::npos ? text.size() + 1 : n) == 0) return row;
            }
        }
        return -1;
    }
    case LVM_SORTITEMS: {
        auto pfnCompare = reinterpret_cast<PFNLVCOMPARE>(lParam);
        if (pfnCompare == nullptr || IsVirtual()) return FALSE;
        const auto data = static_cast<LPARAM>(wParam);
        // The compare function gets the rows' lParam values, not their indexes, so the rows need
        // data it can tell apart. Being stable, the sort leaves equal rows in their earlier order.
        std::stable_sort(m_rows.begin(), m_rows.end(),
                         [&](const Row& a, const Row& b) { return pfnCompare(a.lParam, b.lParam, data) < 0; });
        // States move with their rows, so the focus row is found again by its bit.
        m_nFocus = -1;
        for (size_t i = 0; i < m_rows.size(); ++i) {
            if ((m_rows[i].state & LVIS_FOCUSED) != 0) m_nFocus = static_cast<int>(i);
        }
        Invalidate(FALSE);
        return TRUE;
    }
    default:
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
}

BOOL CListCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The owner-draw reflection is tried only when the base class has not handled the message.
    return CWnd::OnChildNotify(message, wParam, lParam, pResult) || AfxOwnerDrawReflect(this, message, lParam);
}

void CListCtrl::DrawItem(LPDRAWITEMSTRUCT) {}
void CListCtrl::MeasureItem(LPMEASUREITEMSTRUCT) {}

// ---- members over the messages

int CListCtrl::InsertColumn(int nCol, const LVCOLUMN* pColumn) { return static_cast<int>(SendMessage(LVM_INSERTCOLUMN, static_cast<WPARAM>(nCol), reinterpret_cast<LPARAM>(pColumn))); }
// Like the list box's wrappers, these pack the parameters the way DefWindowProc reads them, and
// both sides have to change together.
BOOL CListCtrl::DeleteColumn(int nCol) { return static_cast<BOOL>(SendMessage(LVM_DELETECOLUMN, static_cast<WPARAM>(nCol))); }
BOOL CListCtrl::GetColumn(int nCol, LVCOLUMN* pColumn) const { return static_cast<BOOL>(::SendMessage(m_hWnd, LVM_GETCOLUMN, static_cast<WPARAM>(nCol), reinterpret_cast<LPARAM>(pColumn))); }
BOOL CListCtrl::SetColumn(int nCol, const LVCOLUMN* pColumn) { return static_cast<BOOL>(SendMessage(LVM_SETCOLUMN, static_cast<WPARAM>(nCol), reinterpret_cast<LPARAM>(pColumn))); }
int CListCtrl::GetColumnWidth(int nCol) const { return static_cast<int>(::SendMessage(m_hWnd, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(nCol), 0)); }
BOOL CListCtrl::SetColumnWidth(int nCol, int cx) { return static_cast<BOOL>(SendMessage(LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(nCol), MAKELPARAM(static_cast<WORD>(cx), 0))); }
BOOL CListCtrl::SetColumnOrderArray(int iCount, LPINT piArray) { return static_cast<BOOL>(SendMessage(LVM_SETCOLUMNORDERARRAY, static_cast<WPARAM>(iCount), reinterpret_cast<LPARAM>(piArray))); }
int CListCtrl::GetItemCount() const { return static_cast<int>(::SendMessage(m_hWnd, LVM_GETITEMCOUNT, 0, 0)); }
void CListCtrl::SetItemCount(int nItems) { SendMessage(LVM_SETITEMCOUNT, static_cast<WPARAM>(nItems), 0); }
BOOL CListCtrl::SetItemCountEx(int iCount, DWORD dwFlags) { return static_cast<BOOL>(SendMessage(LVM_SETITEMCOUNT, static_cast<WPARAM>(iCount), static_cast<LPARAM>(dwFlags))); }
int CListCtrl::InsertItem(const LVITEM* pItem) { return static_cast<int>(SendMessage(LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(pItem))); }
BOOL CListCtrl::DeleteItem(int nItem) { return static_cast<BOOL>(SendMessage(LVM_DELETEITEM, static_cast<WPARAM>(nItem))); }
BOOL CListCtrl::DeleteAllItems() { return static_cast<BOOL>(SendMessage(LVM_DELETEALLITEMS)); }
BOOL CListCtrl::GetItem(LVITEM* pItem) const { return static_cast<BOOL>(::SendMessage(m_hWnd, LVM_GETITEM, 0, reinterpret_cast<LPARAM>(pItem))); }
BOOL CListCtrl::SetItem(const LVITEM* pItem) { return static_cast<BOOL>(SendMessage(LVM_SETITEM, 0, reinterpret_cast<LPARAM>(pItem))); }
UINT CListCtrl::GetItemState(int nItem, UINT nMask) const { return static_cast<UINT>(::SendMessage(m_hWnd, LVM_GETITEMSTATE, static_cast<WPARAM>(nItem), static_cast<LPARAM>(nMask))); }
BOOL CListCtrl::SetItemState(int nItem, LVITEM* pItem) { return static_cast<BOOL>(SendMessage(LVM_SETITEMSTATE, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(pItem))); }
int CListCtrl::GetNextItem(int nItem, int nFlags) const { return static_cast<int>(::SendMessage(m_hWnd, LVM_GETNEXTITEM, static_cast<WPARAM>(nItem), nFlags)); }
UINT CListCtrl::GetSelectedCount() const { return static_cast<UINT>(::SendMessage(m_hWnd, LVM_GETSELECTEDCOUNT, 0, 0)); }
int CListCtrl::GetSelectionMark() const { return static_cast<int>(::SendMessage(m_hWnd, LVM_GETSELECTIONMARK, 0, 0)); }
int CListCtrl::SetSelectionMark(int iIndex) { return static_cast<int>(SendMessage(LVM_SETSELECTIONMARK, 0, iIndex)); }
int CListCtrl::FindItem(LVFINDINFO* pFindInfo, int nStart) const { return static_cast<int>(::SendMessage(m_hWnd, LVM_FINDITEM, static_cast<WPARAM>(nStart), reinterpret_cast<LPARAM>(pFindInfo))); }
BOOL CListCtrl::SortItems(PFNLVCOMPARE pfnCompare, DWORD_PTR dwData) { return static_cast<BOOL>(SendMessage(LVM_SORTITEMS, dwData, reinterpret_cast<LPARAM>(pfnCompare))); }
int CListCtrl::SubItemHitTest(LVHITTESTINFO* pInfo) { return static_cast<int>(SendMessage(LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(pInfo))); }
BOOL CListCtrl::EnsureVisible(int nItem, BOOL bPartialOK) { return static_cast<BOOL>(SendMessage(LVM_ENSUREVISIBLE, static_cast<WPARAM>(nItem), bPartialOK)); }
BOOL CListCtrl::Scroll(CSize size) { return static_cast<BOOL>(SendMessage(LVM_SCROLL, static_cast<WPARAM>(size.cx), size.cy)); }
int CListCtrl::GetTopIndex() const { return static_cast<int>(::SendMessage(m_hWnd, LVM_GETTOPINDEX, 0, 0)); }
int CListCtrl::GetCountPerPage() const { return static_cast<int>(::SendMessage(m_hWnd, LVM_GETCOUNTPERPAGE, 0, 0)); }
BOOL CListCtrl::RedrawItems(int nFirst, int nLast) { return static_cast<BOOL>(SendMessage(LVM_REDRAWITEMS, static_cast<WPARAM>(nFirst), nLast)); }
BOOL CListCtrl::Update(int nItem) { return static_cast<BOOL>(SendMessage(LVM_UPDATE, static_cast<WPARAM>(nItem))); }
COLORREF CListCtrl::GetBkColor() const { return static_cast<COLORREF>(::SendMessage(m_hWnd, LVM_GETBKCOLOR, 0, 0)); }
BOOL CListCtrl::SetBkColor(COLORREF cr) { return static_cast<BOOL>(SendMessage(LVM_SETBKCOLOR, 0, static_cast<LPARAM>(cr))); }
COLORREF CListCtrl::GetTextColor() const { return static_cast<COLORREF>(::SendMessage(m_hWnd, LVM_GETTEXTCOLOR, 0, 0)); }
BOOL CListCtrl::SetTextColor(COLORREF cr) { return static_cast<BOOL>(SendMessage(LVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(cr))); }
COLORREF CListCtrl::GetTextBkColor() const { return static_cast<COLORREF>(::SendMessage(m_hWnd, LVM_GETTEXTBKCOLOR, 0, 0)); }
BOOL CListCtrl::SetTextBkColor(COLORREF cr) { return static_cast<BOOL>(SendMessage(LVM_SETTEXTBKCOLOR, 0, static_cast<LPARAM>(cr))); }
DWORD CListCtrl::GetExtendedStyle() const { return static_cast<DWORD>(::SendMessage(m_hWnd, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0)); }
// Passes 0 as the mask, so the new value replaces all the extended styles and does not add to
// them.
DWORD CListCtrl::SetExtendedStyle(DWORD dwNewStyle) { return static_cast<DWORD>(SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(dwNewStyle))); }
CImageList* CListCtrl::SetImageList(CImageList* pImageList, int nImageListType) { return reinterpret_cast<CImageList*>(SendMessage(LVM_SETIMAGELIST, static_cast<WPARAM>(nImageListType), reinterpret_cast<LPARAM>(pImageList))); }
CImageList* CListCtrl::GetImageList(int nImageListType) const { return reinterpret_cast<CImageList*>(::SendMessage(m_hWnd, LVM_GETIMAGELIST, static_cast<WPARAM>(nImageListType), 0)); }

BOOL CListCtrl::GetColumnOrderArray(LPINT piArray, int iCount) const
{
    // A negative count means all columns; the array must have room for that many.
    if (iCount < 0)
        iCount = static_cast<int>(m_columns.size());
    return static_cast<BOOL>(::SendMessage(m_hWnd, LVM_GETCOLUMNORDERARRAY, static_cast<WPARAM>(iCount), reinterpret_cast<LPARAM>(piArray)));
}

int CListCtrl::InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat, int nWidth, int nSubItem)
{
    // -1 as width or sub-item means not given: the mask bit stays off, and the message uses a
    // width of 100 or the column's index.
    LVCOLUMN column{LVCF_TEXT | LVCF_FMT, nFormat, nWidth, const_cast<LPSTR>(lpszColumnHeading), 0, nSubItem, 0, 0};
    if (nWidth != -1)
        column.mask |= LVCF_WIDTH;
    if (nSubItem != -1)
        column.mask |= LVCF_SUBITEM;
    return InsertColumn(nCol, &column);
}

int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem)
{
    return InsertItem(LVIF_TEXT, nItem, lpszItem, 0, 0, 0, 0);
}

int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem, int nImage)
{
    return InsertItem(LVIF_TEXT | LVIF_IMAGE, nItem, lpszItem, 0, 0, nImage, 0);
}

int CListCtrl::InsertItem(UINT nMask, int nItem, LPCTSTR lpszItem, UINT nState, UINT nStateMask, int nImage, LPARAM lParam)
{
    // The const is cast away only because LVITEM has one pointer type for reading and writing;
    // inserting just reads the text.
    LVITEM item{nMask, nItem, 0, nState, nStateMask, const_cast<LPSTR>(lpszItem), 0, nImage, lParam, 0};
    return InsertItem(&item);
}

// Helps a parent answer LVN_GETDISPINFO: copies the text into the buffer offered, cut to fit and
// ended. Does nothing when no text was asked for.
void CListCtrl::PutDispText(NMLVDISPINFO& info, const std::string& text)
{
    if ((info.item.mask & LVIF_TEXT) == 0 || info.item.pszText == nullptr || info.item.cchTextMax <= 0) return;
    const size_t length = std::min(text.size(), static_cast<size_t>(info.item.cchTextMax) - 1);
    text.copy(info.item.pszText, length);
    info.item.pszText[length] = '\0';
}

// Inserts a row whose texts are all asked from the parent when needed. Only columns present now
// are marked; in a column added later the row shows nothing until its text is set. A failed
// insertion returns -1 and marks nothing.
int CListCtrl::InsertCallbackRow(int nItem, int nImage, LPARAM lParam)
{
    const int row = InsertItem(LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM, nItem, LPSTR_TEXTCALLBACK, 0, 0, nImage, lParam);
    for (int column = 1; row >= 0 && column < static_cast<int>(m_columns.size()); ++column)
        SetItemText(row, column, LPSTR_TEXTCALLBACK);
    return row;
}

BOOL CListCtrl::SetItem(int nItem, int nSubItem, UINT nMask, LPCTSTR lpszItem, int nImage, UINT nState, UINT nStateMask,
                        LPARAM lParam)
{
    LVITEM item{nMask, nItem, nSubItem, nState, nStateMask, const_cast<LPSTR>(lpszItem), 0, nImage, lParam, 0};
    return SetItem(&item);
}

// Cuts texts at 1023 bytes; the overload below takes a buffer of the caller's size.
std::string CListCtrl::GetItemText(int nItem, int nSubItem) const
{
    char buffer[kDispTextMax] = {};
    GetItemText(nItem, nSubItem, buffer, kDispTextMax);
    return buffer;
}

int CListCtrl::GetItemText(int nItem, int nSubItem, LPTSTR lpszText, int nLen) const
{
    LVITEM item{LVIF_TEXT, nItem, nSubItem, 0, 0, lpszText, nLen, 0, 0, 0};
    return static_cast<int>(::SendMessage(m_hWnd, LVM_GETITEMTEXT, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&item)));
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCTSTR lpszText)
{
    LVITEM item{LVIF_TEXT, nItem, nSubItem, 0, 0, const_cast<LPSTR>(lpszText), 0, 0, 0, 0};
    return static_cast<BOOL>(SendMessage(LVM_SETITEMTEXT, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&item)));
}

DWORD_PTR CListCtrl::GetItemData(int nItem) const
{
    LVITEM item{LVIF_PARAM, nItem, 0, 0, 0, nullptr, 0, 0, 0, 0};
    // 0 also stands for a row that does not exist and for owner-data lists, which keep no data.
    return GetItem(&item) ? static_cast<DWORD_PTR>(item.lParam) : 0;
}

BOOL CListCtrl::SetItemData(int nItem, DWORD_PTR dwData)
{
    return SetItem(nItem, 0, LVIF_PARAM, nullptr, 0, 0, 0, static_cast<LPARAM>(dwData));
}

BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask)
{
    LVITEM item{LVIF_STATE, nItem, 0, nState, nMask, nullptr, 0, 0, 0, 0};
    return SetItemState(nItem, &item);
}

BOOL CListCtrl::GetCheck(int nItem) const
{
    // Image 2 is the checked box: 0x2000 shifted is 2, less 1 is 1. Without a state image the
    // unsigned 0 less 1 wraps to a huge value and counts as unchecked.
    return ((GetItemState(nItem, LVIS_STATEIMAGEMASK) >> 12) - 1) == 1;
}

BOOL CListCtrl::SetCheck(int nItem, BOOL fCheck)
{
    // Goes the way of any state change, so the parent is asked and told, and may refuse it in a
    // list with stored rows.
    return SetItemState(nItem, INDEXTOSTATEIMAGEMASK(fCheck ? 2 : 1), LVIS_STATEIMAGEMASK);
}

POSITION CListCtrl::GetFirstSelectedItemPosition() const
{
    const int first = GetNextItem(-1, LVNI_SELECTED);
    // A position is the row plus 1, so row 0 is not null, and the -1 of an empty selection becomes
    // null and ends the caller's loop.
    return reinterpret_cast<POSITION>(static_cast<UINT_PTR>(first + 1));
}

// Returns the row at pos and moves pos to the next selected one. With rows 2 and 5 selected, pos
// goes 3, 6, null while 2 and 5 are returned. pos must not be null on entry.
int CListCtrl::GetNextSelectedItem(POSITION& pos) const
{
    const int current = static_cast<int>(reinterpret_cast<UINT_PTR>(pos)) - 1;
    const int next = GetNextItem(current, LVNI_SELECTED);
    pos = reinterpret_cast<POSITION>(static_cast<UINT_PTR>(next + 1));
    return current;
}

BOOL CListCtrl::GetItemRect(int nItem, LPRECT lpRect, UINT nCode) const
{
    if (lpRect == nullptr)
        return FALSE;
    // The message reads the wanted part from here before it overwrites the rectangle.
    lpRect->left = static_cast<LONG>(nCode);
    return static_cast<BOOL>(::SendMessage(m_hWnd, LVM_GETITEMRECT, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(lpRect)));
}

BOOL CListCtrl::GetSubItemRect(int iItem, int iSubItem, int nArea, CRect& ref) const
{
    // Sub-item and part travel in the rectangle itself, in the fields where LVM_GETSUBITEMRECT
    // looks for them.
    ref.top = iSubItem;
    ref.left = nArea;
    return static_cast<BOOL>(::SendMessage(m_hWnd, LVM_GETSUBITEMRECT, static_cast<WPARAM>(iItem), reinterpret_cast<LPARAM>(&ref)));
}

// Copies styles, colours, columns, rows, focus and mark from another list directly, without a
// notification to the parent. Both lists then share the same image lists, as only pointers are
// copied.
void CListCtrl::TakeContents(const CListCtrl& from)
{
    m_dwExStyle = from.m_dwExStyle;
    m_crBk = from.m_crBk;
    m_crText = from.m_crText;
    m_crTextBk = from.m_crTextBk;
    std::copy(std::begin(from.m_pImages), std::end(from.m_pImages), std::begin(m_pImages));
    CHeaderCtrl* pFrom = from.Header();
    CHeaderCtrl* pTo = Header();
    // The header's items and m_columns must match by index, so both are taken from the same list.
    if (pFrom != nullptr && pTo != nullptr)
        pTo->TakeContents(*pFrom);
    m_columns = from.m_columns;
    m_rows = from.m_rows;
    m_virtualStates = from.m_virtualStates;
    m_nFocus = from.m_nFocus;
    m_nMark = from.m_nMark;
    // Last, because it needs the new columns for the widths and the new rows for the scroll range.
    Layout();
}
