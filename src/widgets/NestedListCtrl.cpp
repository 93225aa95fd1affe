#include "widgets/NestedListCtrl.h"

#include <algorithm>
#include <cstring>

#include "platform/gdi/DC.h"
#include "platform/gdi/SysColor.h"
#include "platform/ui/HeaderCtrl.h"
#include "platform/ui/IconApi.h"
#include "res/WidgetPictures.h"

namespace {

constexpr COLORREF kHeaderBack = 0xC0C0C0;
constexpr COLORREF kFirstRowBack = 0xF7F3EF;
constexpr COLORREF kFirstRowText = 0x008000;
constexpr COLORREF kSortText = 0x0000FF;
constexpr COLORREF kFocusCell = 0x0000C0;
constexpr int kTextMax = 260;
constexpr UINT kSortMask = RGB(255, 0, 255);

UINT AlignOf(int nFormat)
{
    switch (nFormat & LVCFMT_JUSTIFYMASK) {
    case LVCFMT_RIGHT: return DT_RIGHT;
    case LVCFMT_CENTER: return DT_CENTER;
    default: return DT_LEFT;
    }
}

}  // namespace

int CNestedListCtrl::s_nSortColumn = -1;
int CNestedListCtrl::s_nSortDirection = 0;

BEGIN_MESSAGE_MAP(CNestedListCtrl, CListCtrl)
    ON_WM_CREATE()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CNestedListCtrl::CNestedListCtrl() : m_boxBrush(RGB(255, 255, 255)), m_boxPen(PS_SOLID, 1, 0xC6C6C6)
{
    m_images.Create(16, 16, ILC_COLOR24 | ILC_MASK, 2, 0);
    CBitmap arrows;
    if (AfxLoadBitmap(&arrows, IDB_SORT_ARROWS))
        m_images.Add(&arrows, kSortMask);
}

BOOL CNestedListCtrl::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= LVS_REPORT | LVS_SINGLESEL | LVS_SHAREIMAGELISTS | LVS_OWNERDRAWFIXED | LVS_OWNERDATA;
    return CListCtrl::PreCreateWindow(cs);
}

int CNestedListCtrl::OnCreate(LPCREATESTRUCT)
{
    const int result = static_cast<int>(Default());
    if (result != -1) {
        SetImageList(&m_images, LVSIL_SMALL);
        if (CHeaderCtrl* pHeader = GetHeaderCtrl())
            pHeader->SetImageList(&m_images);
    }
    return result;
}

void CNestedListCtrl::NoteCaption(int nCol, const std::string& caption)
{
    if (nCol < 0)
        return;
    if (m_nestedCaptions.size() <= static_cast<size_t>(nCol))
        m_nestedCaptions.resize(static_cast<size_t>(nCol) + 1);
    m_nestedCaptions[static_cast<size_t>(nCol)] = caption;
}

int CNestedListCtrl::InsertColumn(int nCol, const LVCOLUMN* pColumn)
{
    return InsertColumn(nCol, pColumn, pColumn != nullptr && pColumn->pszText != nullptr ? pColumn->pszText : "");
}

int CNestedListCtrl::InsertColumn(int nCol, const LVCOLUMN* pColumn, const std::string& nestedCaption)
{
    NoteCaption(nCol, nestedCaption);
    return CListCtrl::InsertColumn(nCol, pColumn);
}

int CNestedListCtrl::InsertColumn(int nCol, LPCTSTR lpszHeading, int nFormat, int nWidth, int nSubItem)
{
    return InsertColumn(nCol, lpszHeading, lpszHeading != nullptr ? lpszHeading : "", nFormat, nWidth, nSubItem);
}

int CNestedListCtrl::InsertColumn(int nCol, LPCTSTR lpszHeading, const std::string& nestedCaption, int nFormat,
                                  int nWidth, int nSubItem)
{
    NoteCaption(nCol, nestedCaption);
    return CListCtrl::InsertColumn(nCol, lpszHeading, nFormat, nWidth, nSubItem);
}

NMNESTEDLIST CNestedListCtrl::Ask(UINT nCode, NMNESTEDLIST record)
{
    record.hdr.hwndFrom = m_hWnd;
    record.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    record.hdr.code = nCode;
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(WM_NOTIFY, record.hdr.idFrom, reinterpret_cast<LPARAM>(&record));
    return record;
}

NMNESTEDLIST CNestedListCtrl::RowQuery(int nRow)
{
    NMNESTEDLIST record{};
    record.nRow = nRow;
    return Ask(NLN_ROWQUERY, record);
}

NMNESTEDLIST CNestedListCtrl::GroupQuery(int nGroup)
{
    NMNESTEDLIST record{};
    record.nGroup = nGroup;
    record.nSortColumn = -1;
    return Ask(NLN_GROUPQUERY, record);
}

int CNestedListCtrl::GetRowGroup(int nRow)
{
    return RowQuery(nRow).nGroup;
}

int CNestedListCtrl::GetRowIndent(int nRow)
{
    return RowQuery(nRow).nKind == kGroupRow ? kIndent : 0;
}

CRect CNestedListCtrl::BoxRect(const CRect& rowBounds)
{
    const int cx = rowBounds.left + kIndent - kIndent / 2;
    const int cy = rowBounds.top + kIndent / 2 + (rowBounds.Height() - kIndent) / 2;
    const CSize size(kIndent / 2 + 3, kIndent / 2 + 3);
    const CPoint topLeft(cx - size.cx / 2, cy - size.cy / 2);
    return CRect(topLeft, size);
}

void CNestedListCtrl::DrawFocusCell(CDC* pDC, int nRow, int nCol)
{
    CRect cell;
    if (nCol == 0)
        GetItemRect(nRow, &cell, LVIR_LABEL);
    else if (!GetSubItemRect(nRow, nCol, LVIR_BOUNDS, cell))
        return;
    pDC->FillSolidRect(&cell, kFocusCell);
    pDC->DrawFocusRect(&cell);
}

// Text requests: a nested header row's texts are the nested captions; the others go on to the
// parent as the group (item), the kind (parameter) and the parent's row number (image).
BOOL CNestedListCtrl::OnGetDispInfo(NMLVDISPINFO* pInfo)
{
    LVITEM& item = pInfo->item;
    if ((item.mask & LVIF_TEXT) == 0)
        return FALSE;
    const NMNESTEDLIST row = RowQuery(item.iItem);
    if (row.nKind == kNestedHeader) {
        const size_t col = static_cast<size_t>(std::max(item.iSubItem, 0));
        const std::string caption = col < m_nestedCaptions.size() ? m_nestedCaptions[col] : std::string();
        if (item.pszText != nullptr && item.cchTextMax > 0) {
            const size_t n = std::min(caption.size(), static_cast<size_t>(item.cchTextMax - 1));
            std::memcpy(item.pszText, caption.data(), n);
            item.pszText[n] = '\0';
        }
        return TRUE;
    }
    item.iItem = row.nGroup;
    item.lParam = row.nKind;
    item.iImage = row.nItem;
    return FALSE;
}

void CNestedListCtrl::OnColumnClick(int nCol)
{
    const int direction = nCol == s_nSortColumn ? 1 - s_nSortDirection : 0;
    CHeaderCtrl* pHeader = GetHeaderCtrl();
    for (int i = pHeader != nullptr ? pHeader->GetItemCount() - 1 : -1; i >= 0; --i) {
        HDITEM hd{};
        hd.mask = HDI_FORMAT;
        pHeader->GetItem(i, &hd);
        const int align = hd.fmt & HDF_JUSTIFYMASK;
        hd.mask = HDI_FORMAT | HDI_IMAGE;
        hd.fmt = i == nCol ? align | HDF_STRING | HDF_IMAGE | HDF_BITMAP_ON_RIGHT : align | HDF_STRING;
        hd.iImage = direction;
        if (i != nCol)
            hd.mask = HDI_FORMAT;
        pHeader->SetItem(i, &hd);
    }
    s_nSortDirection = direction;
    s_nSortColumn = nCol;
}

BOOL CNestedListCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_NOTIFY) {
        auto* pHeader = reinterpret_cast<NMHDR*>(lParam);
        if (pHeader->code == LVN_GETDISPINFO && OnGetDispInfo(reinterpret_cast<NMLVDISPINFO*>(lParam))) {
            if (pResult != nullptr)
                *pResult = 0;
            return TRUE;
        }
        if (pHeader->code == LVN_COLUMNCLICK)
            OnColumnClick(reinterpret_cast<NMLISTVIEW*>(lParam)->iSubItem);
    }
    return CListCtrl::OnChildNotify(message, wParam, lParam, pResult);
}

void CNestedListCtrl::OnLButtonDown(UINT, CPoint point)
{
    if (GetFocus() != this)
        SetFocus();
    LVHITTESTINFO hit{point, 0, -1, 0};
    SubItemHitTest(&hit);
    const int nRow = hit.iItem;
    if (nRow < 0)
        return;
    SetItemState(nRow, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    const NMNESTEDLIST row = RowQuery(nRow);
    const NMNESTEDLIST group = GroupQuery(row.nGroup);
    if (row.nKind == kGroupRow) {
        CRect bounds;
        GetItemRect(nRow, &bounds, LVIR_BOUNDS);
        if (group.nClickable != 0 && row.nGroup >= 0 && BoxRect(bounds).PtInRect(point)) {
            NMNESTEDLIST change{};
            change.nGroup = row.nGroup;
            change.nState = group.nState != 0 ? 0 : 1;
            Ask(NLN_GROUPSTATE, change);
        }
    } else if (row.nKind == kNestedHeader) {
        PressNestedHeader(nRow, hit.iSubItem, row, group);
    }
}

void CNestedListCtrl::PressNestedHeader(int nRow, int nCol, const NMNESTEDLIST& row, const NMNESTEDLIST& group)
{
    NMNESTEDLIST sort{};
    sort.nGroup = row.nGroup;
    sort.nColumn = nCol;
    sort.nRow = nRow;
    sort.nSortDirection = nCol == group.nSortColumn ? 1 - group.nSortDirection : 0;
    Ask(NLN_SORT, sort);
    RedrawItems(nRow, nRow);
}

void CNestedListCtrl::DrawBox(CDC& dc, const CRect& bounds, int nState)
{
    const CRect box = BoxRect(bounds);
    const CPoint centre(bounds.left + kIndent - kIndent / 2, bounds.top + kIndent / 2 + (bounds.Height() - kIndent) / 2);
    CBrush* pOldBrush = dc.SelectObject(&m_boxBrush);
    CPen* pOldPen = dc.SelectObject(&m_boxPen);
    dc.Rectangle(&box);
    dc.SelectObject(pOldPen);
    dc.SelectObject(pOldBrush);
    dc.MoveTo(centre.x - 2, centre.y);
    dc.LineTo(centre.x + 3, centre.y);
    if (nState == 1) {
        dc.MoveTo(centre.x, centre.y - 2);
        dc.LineTo(centre.x, centre.y + 3);
    }
}

void CNestedListCtrl::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if ((lpDrawItemStruct->itemAction & ODA_DRAWENTIRE) == 0)
        return;
    const int nRow = static_cast<int>(lpDrawItemStruct->itemID);
    const NMNESTEDLIST row = RowQuery(nRow);
    const NMNESTEDLIST group = GroupQuery(row.nGroup);
    CDC dc;
    dc.Attach(lpDrawItemStruct->hDC);
    const CRect bounds(lpDrawItemStruct->rcItem);
    const bool bSelected = (GetItemState(nRow, LVIS_SELECTED) & LVIS_SELECTED) != 0;
    COLORREF crBack = GetSysColor(COLOR_WINDOW);
    COLORREF crText = GetSysColor(COLOR_WINDOWTEXT);
    if (row.nKind == kNestedHeader) {
        crBack = kHeaderBack;
        crText = GetSysColor(COLOR_BTNTEXT);
    } else if (row.nKind == 0) {
        crBack = kFirstRowBack;
        crText = kFirstRowText;
    } else if (bSelected) {
        crBack = GetSysColor(COLOR_HIGHLIGHT);
        crText = GetSysColor(COLOR_HIGHLIGHTTEXT);
    }
    if (row.nKind == kGroupRow)
        DrawBox(dc, bounds, group.nState);
    CRect back(bounds.left + std::min(kIndent + 2, GetColumnWidth(0)), bounds.top, bounds.right, bounds.bottom);
    dc.FillSolidRect(&back, crBack);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(crText);
    DrawCells(dc, nRow, bounds, row, group);
    dc.Detach();
}

void CNestedListCtrl::DrawCells(CDC& dc, int nRow, const CRect& bounds, const NMNESTEDLIST& row, const NMNESTEDLIST& group)
{
    CRect clip;
    dc.GetClipBox(&clip);
    CRect cell;
    GetItemRect(nRow, &cell, LVIR_LABEL);
    cell.left += kIndent;
    const CHeaderCtrl* pHeader = GetHeaderCtrl();
    const int columns = pHeader != nullptr ? pHeader->GetItemCount() : 0;
    for (int col = 0; col < columns; ++col) {
        if (col > 0)
            cell = CRect(cell.right, bounds.top, cell.right + GetColumnWidth(col), bounds.bottom);
        if (cell.right <= clip.left || cell.left >= clip.right)
            continue;
        LVCOLUMN column{};
        column.mask = LVCF_FMT;
        GetColumn(col, &column);
        std::string text = GetItemText(nRow, col);
        UINT format = DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER | AlignOf(column.fmt);
        const COLORREF crOld = dc.GetTextColor();
        if (row.nKind == kNestedHeader) {
            format = DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER | DT_CENTER;
            if (col == group.nSortColumn) {
                text += group.nSortDirection == 0 ? "↑" : "↓";
                dc.SetTextColor(kSortText);
            } else {
                dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
            }
        }
        CRect textRect = cell;
        dc.DrawText(text.substr(0, kTextMax - 1), &textRect, format);
        dc.SetTextColor(crOld);
    }
}
