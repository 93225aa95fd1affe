/*
 * Runs a Win32 list box on a QListWidget, which holds the items, their texts and the selection.
 * The public members pack their arguments into LB_* messages, and DefWindowProc answers them from
 * the widget. An item's UserRole slot carries its item data, and in an owner-drawn list without
 * strings also the value it was inserted with. Selection changes arrive as Qt signals and go to
 * the parent as LBN_* codes, unless m_nProgrammatic is above zero because the code itself is
 * changing the list. An owner-drawn list asks its parent for the row height and keeps the answer
 * in the item delegate.
 */
#include "platform/ui/ListBox.h"

#include <QListWidget>
#include <QScrollBar>

#include <algorithm>
#include <cstring>

#include "platform/ui/CtrlNotify.h"
#include "platform/ui/CtrlText.h"
#include "platform/ui/DialogDefs.h"
#include "platform/ui/HostedWidget.h"
#include "platform/ui/OwnerDrawDelegate.h"
#include "platform/ui/WndState.h"

IMPLEMENT_DYNAMIC(CListBox, CNativeCtrl)

namespace {

// The signal handlers keep only the window handle and look the object up at each signal; null
// means that no list box stands behind the handle now, and the signal is dropped.
CListBox* ListBoxOf(HWND hWnd)
{
    return dynamic_cast<CListBox*>(CWnd::FromHandle(hWnd));
}

// Searches from after nStart, wrapping, for the first item accepted by match.
template <typename Match>
int FindFrom(const QListWidget* list, int nStart, Match match)
{
    const int n = list->count();
    // Steps 1 to n visit each item once and end on nStart itself: with 4 items and nStart 2 the
    // order is 3, 0, 1, 2. An empty list skips the loop, so the modulo never divides by zero.
    for (int step = 1; step <= n; ++step) {
        const int i = (nStart + step) % n;
        if (match(list->item(i)->text()))
            return i;
    }
    return LB_ERR;
}

}  // namespace

BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("ListBox", nullptr, dwStyle, rect, pParentWnd, nID);
}

bool CListBox::IsOwnerDrawn() const
{
    return (State().dwStyle & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0;
}

// A list that is not owner-drawn has texts in any case. An owner-drawn one has them only with
// LBS_HASSTRINGS; without it the string argument of an insertion is a plain value that must not be
// read through.
bool CListBox::HasStrings() const
{
    return !IsOwnerDrawn() || (State().dwStyle & LBS_HASSTRINGS) != 0;
}

// Extended selection counts as multiple too. The answer decides which messages apply: LB_SETCURSEL
// is refused when it is true, LB_GETSELCOUNT when it is false.
bool CListBox::IsMultiple() const
{
    return (State().dwStyle & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
}

QWidget* CListBox::MakeWidget(const CREATESTRUCT& cs)
{
    const auto style = static_cast<DWORD>(cs.style);
    auto* list = new CHostedWidget<QListWidget>(m_hWnd);
    list->setFrameShape((style & WS_BORDER) != 0 || (cs.dwExStyle & WS_EX_CLIENTEDGE) != 0 ? QFrame::StyledPanel
                                                                                           : QFrame::NoFrame);
    // The order of the tests settles combined styles: LBS_NOSEL wins over both others, and
    // LBS_EXTENDEDSEL wins over LBS_MULTIPLESEL.
    list->setSelectionMode((style & LBS_NOSEL) != 0          ? QAbstractItemView::NoSelection
                           : (style & LBS_EXTENDEDSEL) != 0  ? QAbstractItemView::ExtendedSelection
                           : (style & LBS_MULTIPLESEL) != 0  ? QAbstractItemView::MultiSelection
                                                             : QAbstractItemView::SingleSelection);
    // LBS_DISABLENOSCROLL only matters together with WS_VSCROLL; without that style there is no
    // vertical bar at all.
    list->setVerticalScrollBarPolicy((style & WS_VSCROLL) == 0           ? Qt::ScrollBarAlwaysOff
                                     : (style & LBS_DISABLENOSCROLL) != 0 ? Qt::ScrollBarAlwaysOn
                                                                          : Qt::ScrollBarAsNeeded);
    list->setHorizontalScrollBarPolicy((style & WS_HSCROLL) != 0 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // Lets Qt take one item's size for all of them instead of measuring each, so the rows share
    // one height.
    list->setUniformItemSizes(true);
    if ((style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0)
        list->setItemDelegate(new COwnerDrawDelegate(m_hWnd, ODT_LISTBOX, list));
    // The lambdas copy the handle and do not capture this, so a late signal cannot reach a
    // destroyed CListBox through a stale pointer.
    const HWND hWnd = m_hWnd;
    QObject::connect(list, &QListWidget::itemSelectionChanged, [hWnd] {
        if (CListBox* pList = ListBoxOf(hWnd))
            pList->UserSelectionChanged();
    });
    QObject::connect(list, &QListWidget::itemDoubleClicked, [hWnd](QListWidgetItem*) {
        CListBox* pList = ListBoxOf(hWnd);
        if (pList != nullptr && (pList->GetStyle() & LBS_NOTIFY) != 0)
            AfxNotifyParent(pList, LBN_DBLCLK);
    });
    return list;
}

// Lets the parent choose the row height of an owner-drawn list. Without the owner-draw delegate or
// a parent there is nobody to ask or nowhere to keep the answer, and nothing changes.
void CListBox::MeasureItems()
{
    auto* list = qobject_cast<QListWidget*>(GetWidget());
    auto* delegate = list != nullptr ? dynamic_cast<COwnerDrawDelegate*>(list->itemDelegate()) : nullptr;
    CWnd* pParent = GetParent();
    if (delegate == nullptr || pParent == nullptr)
        return;
    // The height is preset from the font, so a parent that leaves the structure alone gets
    // text-sized rows: a font height of 16 gives 18.
    MEASUREITEMSTRUCT mis{ODT_LISTBOX, static_cast<UINT>(GetDlgCtrlID()), 0, static_cast<UINT>(list->width()),
                          static_cast<UINT>(list->fontMetrics().height() + 2), 0};
    pParent->SendMessage(WM_MEASUREITEM, mis.CtlID, reinterpret_cast<LPARAM>(&mis));
    delegate->SetItemHeight(static_cast<int>(mis.itemHeight));
    // The items were placed with the old height, so they are laid out again.
    list->doItemsLayout();
}

UINT CListBox::CtlColorMessage() const
{
    return WM_CTLCOLORLISTBOX;
}

// Reached on each selection signal, whoever caused it; a counter above zero marks the change as
// the program's own and keeps it from the parent.
void CListBox::UserSelectionChanged()
{
    if (m_nProgrammatic == 0 && (State().dwStyle & LBS_NOTIFY) != 0)
        AfxNotifyParent(this, LBN_SELCHANGE);
}

// Binary search for the place after all texts that are less or equal, ignoring case. With Apple,
// banana, Cherry and the text BANANA, mid 1 compares equal and moves lo to 2, mid 2 is greater,
// and 2 is returned. The items must already be in this order, and the widget must exist.
int CListBox::SortedPlace(const QString& text) const
{
    const auto* list = qobject_cast<const QListWidget*>(GetWidget());
    int lo = 0;
    int hi = list->count();
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (QString::compare(list->item(mid)->text(), text, Qt::CaseInsensitive) <= 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

int CListBox::Insert(int nIndex, LPCTSTR lpszItem)
{
    auto* list = qobject_cast<QListWidget*>(GetWidget());
    if (list == nullptr)
        return LB_ERR;
    auto* item = new QListWidgetItem;
    // In a list without strings the pointer's bits are the value itself and go into the slot that
    // LB_GETITEMDATA reads.
    if (HasStrings())
        item->setText(TextOf(lpszItem));
    else
        item->setData(Qt::UserRole, static_cast<qulonglong>(reinterpret_cast<UINT_PTR>(lpszItem)));
    // -1 or an index past the end appends; the corrected index is what the caller gets back.
    if (nIndex < 0 || nIndex > list->count())
        nIndex = list->count();
    // Held up during the insertion so that a selection signal it may cause is not reported as the
    // user's.
    ++m_nProgrammatic;
    list->insertItem(nIndex, item);
    --m_nProgrammatic;
    return nIndex;
}

// Answers the LB_* messages from the widget. While there is no widget, everything goes to the base
// class, so the cases below may use list freely.
LRESULT CListBox::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* list = qobject_cast<QListWidget*>(GetWidget());
    if (list == nullptr)
        return CNativeCtrl::DefWindowProc(message, wParam, lParam);
    const int count = list->count();
    // Read as an item index here, and a -1 sent through WPARAM comes back as -1 and is not valid.
    // Some messages put something else in wParam: LB_SETSEL a flag, LB_GETSELITEMS the room in the
    // output array.
    const int index = static_cast<int>(wParam);
    const bool bValid = index >= 0 && index < count;
    // Raises the counter for the length of a scope and lowers it on every way out, early returns
    // included. Being a count and not a flag, it stands nesting.
    struct Quiet {
        int& n;
        explicit Quiet(int& r) : n(r) { ++n; }
        ~Quiet() { --n; }
    };
    switch (message) {
    case LB_GETCOUNT:
        return count;
    case LB_ADDSTRING: {
        // Sorting needs texts to compare, so a list without strings appends even with LBS_SORT.
        const bool bSort = (State().dwStyle & LBS_SORT) != 0 && HasStrings();
        return Insert(bSort ? SortedPlace(TextOf(reinterpret_cast<LPCTSTR>(lParam))) : count,
                      reinterpret_cast<LPCTSTR>(lParam));
    }
    case LB_INSERTSTRING:
        return Insert(index, reinterpret_cast<LPCTSTR>(lParam));
    case LB_DELETESTRING: {
        if (!bValid) return LB_ERR;
        Quiet quiet(m_nProgrammatic);
        // takeItem hands the item over to the caller, so it has to be deleted here.
        delete list->takeItem(index);
        return list->count();
    }
    case LB_RESETCONTENT: {
        Quiet quiet(m_nProgrammatic);
        list->clear();
        return 0;
    }
    case LB_GETTEXT:
        // No buffer size travels with the message: the caller must have room for LB_GETTEXTLEN
        // bytes and the terminator.
        return bValid ? CopyText(list->item(index)->text(), reinterpret_cast<LPTSTR>(lParam)) : LB_ERR;
    case LB_GETTEXTLEN:
        return bValid ? CopyText(list->item(index)->text(), nullptr) : LB_ERR;
    case LB_GETITEMDATA:
        // An item whose data was never set reads as 0.
        return bValid ? static_cast<LRESULT>(list->item(index)->data(Qt::UserRole).toULongLong()) : LB_ERR;
    case LB_SETITEMDATA:
        if (!bValid) return LB_ERR;
        list->item(index)->setData(Qt::UserRole, static_cast<qulonglong>(lParam));
        return 0;
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT:
    case LB_SELECTSTRING: {
        if (count == 0) return LB_ERR;
        const QString wanted = TextOf(reinterpret_cast<LPCTSTR>(lParam));
        // The search begins one after start, so a start outside the list, -1 included, becomes the
        // last item and the search opens at item 0.
        const int start = index < 0 || index >= count ? count - 1 : index;
        // The exact form compares whole texts, the other two only the beginning; both ignore case.
        const int found = message == LB_FINDSTRINGEXACT
                              ? FindFrom(list, start, [&](const QString& t) { return t.compare(wanted, Qt::CaseInsensitive) == 0; })
                              : FindFrom(list, start, [&](const QString& t) { return t.startsWith(wanted, Qt::CaseInsensitive); });
        // Selecting goes through LB_SETCURSEL, which also scrolls to the item and keeps the change
        // quiet.
        if (message == LB_SELECTSTRING && found != LB_ERR)
            DefWindowProc(LB_SETCURSEL, static_cast<WPARAM>(found), 0);
        return found;
    }
    case LB_GETCURSEL:
        // With multiple selection this is the row with the focus, selected or not. With single
        // selection only a selected row counts, since Qt can have a current row that is not
        // selected.
        if (IsMultiple()) return list->currentRow();
        return list->selectedItems().isEmpty() ? LB_ERR : list->row(list->selectedItems().front());
    case LB_SETCURSEL: {
        if (IsMultiple()) return LB_ERR;
        Quiet quiet(m_nProgrammatic);
        list->clearSelection();
        // An invalid index, usually -1, is the way to clear the selection; the answer is LB_ERR
        // although the clearing took place.
        if (!bValid) {
            // NoUpdate drops the current row without touching the selection just cleared.
            list->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
            return LB_ERR;
        }
        list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
        list->scrollToItem(list->item(index));
        return index;
    }
    case LB_GETSEL:
        return bValid ? (list->item(index)->isSelected() ? 1 : 0) : LB_ERR;
    case LB_SETSEL: {
        Quiet quiet(m_nProgrammatic);
        // The roles are swapped against the other item messages: the index is in lParam and the
        // flag in wParam. Index -1 sets or clears all items.
        const int at = static_cast<int>(lParam);
        if (at == -1) {
            for (int i = 0; i < count; ++i) list->item(i)->setSelected(wParam != 0);
            return 0;
        }
        if (at < 0 || at >= count) return LB_ERR;
        list->item(at)->setSelected(wParam != 0);
        return 0;
    }
    case LB_GETSELCOUNT:
        return IsMultiple() ? static_cast<LRESULT>(list->selectedItems().size()) : LB_ERR;
    case LB_GETSELITEMS: {
        auto* out = reinterpret_cast<LPINT>(lParam);
        int n = 0;
        // index holds the capacity of the caller's array here, so at most that many rows are
        // written, in ascending order.
        for (int i = 0; i < count && n < index; ++i) {
            if (list->item(i)->isSelected()) out[n++] = i;
        }
        return n;
    }
    case LB_GETTOPINDEX: {
        // The item under the viewport point (2, 2) counts as the top one; an empty list answers 0.
        QListWidgetItem* top = list->itemAt(2, 2);
        return top != nullptr ? list->row(top) : 0;
    }
    case LB_SETTOPINDEX:
        if (!bValid) return LB_ERR;
        list->scrollToItem(list->item(index), QAbstractItemView::PositionAtTop);
        return 0;
    case LB_GETITEMHEIGHT: {
        // One height serves all rows, so the index is not looked at.
        if (auto* delegate = dynamic_cast<COwnerDrawDelegate*>(list->itemDelegate())) return delegate->ItemHeight();
        return count > 0 ? list->visualItemRect(list->item(0)).height() : list->fontMetrics().height() + 2;
    }
    case LB_SETITEMHEIGHT:
        if (auto* delegate = dynamic_cast<COwnerDrawDelegate*>(list->itemDelegate())) {
            delegate->SetItemHeight(static_cast<int>(LOWORD(lParam)));
            list->doItemsLayout();
        }
        return 0;
    case LB_GETITEMRECT: {
        if (!bValid || lParam == 0) return LB_ERR;
        // The item's rectangle is relative to the viewport and is moved by the viewport's position
        // inside the widget. QRect's right and bottom are the last pixels inside, RECT's lie one
        // beyond: a row 100 wide at 0 has right() 99 and gives 100.
        const QRect r = list->visualItemRect(list->item(index)).translated(list->viewport()->pos());
        *reinterpret_cast<LPRECT>(lParam) = RECT{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
        return 0;
    }
    case LB_ITEMFROMPOINT: {
        // The signed casts keep coordinates left of or above the control negative; a plain LOWORD
        // would turn -1 into 65535.
        const QPoint pt(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
        QListWidgetItem* item = list->itemAt(pt - list->viewport()->pos());
        if (item != nullptr) return MAKELONG(static_cast<WORD>(list->row(item)), 0);
        // Off the items, the last one is named as nearest and the high word is 1; an empty list
        // names item 0.
        return MAKELONG(static_cast<WORD>(std::max(count - 1, 0)), 1);
    }
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFONT: {
        // The base class takes the font first, because measuring presets the height from the
        // widget's font.
        const LRESULT result = CNativeCtrl::DefWindowProc(message, wParam, lParam);
        if ((State().dwStyle & LBS_OWNERDRAWFIXED) != 0)
            MeasureItems();
        return result;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
        const LRESULT result = CNativeCtrl::DefWindowProc(message, wParam, lParam);
        if ((State().dwStyle & LBS_NOTIFY) != 0)
            AfxNotifyParent(this, message == WM_SETFOCUS ? LBN_SETFOCUS : LBN_KILLFOCUS);
        return result;
    }
    default:
        return CNativeCtrl::DefWindowProc(message, wParam, lParam);
    }
}

BOOL CListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The owner-draw reflection is tried only when the base class has not handled the message.
    return CWnd::OnChildNotify(message, wParam, lParam, pResult) || AfxOwnerDrawReflect(this, message, lParam);
}

// The empty bases draw nothing and leave the measured values as they came.
void CListBox::DrawItem(LPDRAWITEMSTRUCT) {}
void CListBox::MeasureItem(LPMEASUREITEMSTRUCT) {}

// These wrappers pack wParam and lParam the way DefWindowProc unpacks them; a change on one side
// needs the same change on the other.
int CListBox::GetCount() const { return static_cast<int>(::SendMessage(m_hWnd, LB_GETCOUNT, 0, 0)); }
int CListBox::AddString(LPCTSTR lpszItem) { return static_cast<int>(SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(lpszItem))); }
int CListBox::InsertString(int nIndex, LPCTSTR lpszItem) { return static_cast<int>(SendMessage(LB_INSERTSTRING, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszItem))); }
int CListBox::DeleteString(UINT nIndex) { return static_cast<int>(SendMessage(LB_DELETESTRING, nIndex)); }
void CListBox::ResetContent() { SendMessage(LB_RESETCONTENT); }
int CListBox::GetText(int nIndex, LPTSTR lpszBuffer) const { return static_cast<int>(::SendMessage(m_hWnd, LB_GETTEXT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszBuffer))); }
int CListBox::GetTextLen(int nIndex) const { return static_cast<int>(::SendMessage(m_hWnd, LB_GETTEXTLEN, static_cast<WPARAM>(nIndex), 0)); }
DWORD_PTR CListBox::GetItemData(int nIndex) const { return static_cast<DWORD_PTR>(::SendMessage(m_hWnd, LB_GETITEMDATA, static_cast<WPARAM>(nIndex), 0)); }
int CListBox::SetItemData(int nIndex, DWORD_PTR dwItemData) { return static_cast<int>(SendMessage(LB_SETITEMDATA, static_cast<WPARAM>(nIndex), static_cast<LPARAM>(dwItemData))); }
void* CListBox::GetItemDataPtr(int nIndex) const { return reinterpret_cast<void*>(GetItemData(nIndex)); }
int CListBox::SetItemDataPtr(int nIndex, void* pData) { return SetItemData(nIndex, reinterpret_cast<DWORD_PTR>(pData)); }
int CListBox::FindString(int nStartAfter, LPCTSTR lpszItem) const { return static_cast<int>(::SendMessage(m_hWnd, LB_FINDSTRING, static_cast<WPARAM>(nStartAfter), reinterpret_cast<LPARAM>(lpszItem))); }
int CListBox::FindStringExact(int nIndexStart, LPCTSTR lpszFind) const { return static_cast<int>(::SendMessage(m_hWnd, LB_FINDSTRINGEXACT, static_cast<WPARAM>(nIndexStart), reinterpret_cast<LPARAM>(lpszFind))); }
int CListBox::SelectString(int nStartAfter, LPCTSTR lpszItem) { return static_cast<int>(SendMessage(LB_SELECTSTRING, static_cast<WPARAM>(nStartAfter), reinterpret_cast<LPARAM>(lpszItem))); }
int CListBox::GetCurSel() const { return static_cast<int>(::SendMessage(m_hWnd, LB_GETCURSEL, 0, 0)); }
int CListBox::SetCurSel(int nSelect) { return static_cast<int>(SendMessage(LB_SETCURSEL, static_cast<WPARAM>(nSelect))); }
int CListBox::GetSel(int nIndex) const { return static_cast<int>(::SendMessage(m_hWnd, LB_GETSEL, static_cast<WPARAM>(nIndex), 0)); }
int CListBox::SetSel(int nIndex, BOOL bSelect) { return static_cast<int>(SendMessage(LB_SETSEL, static_cast<WPARAM>(bSelect), nIndex)); }
int CListBox::GetSelCount() const { return static_cast<int>(::SendMessage(m_hWnd, LB_GETSELCOUNT, 0, 0)); }
int CListBox::GetSelItems(int nMaxItems, LPINT rgIndex) const { return static_cast<int>(::SendMessage(m_hWnd, LB_GETSELITEMS, static_cast<WPARAM>(nMaxItems), reinterpret_cast<LPARAM>(rgIndex))); }
int CListBox::GetTopIndex() const { return static_cast<int>(::SendMessage(m_hWnd, LB_GETTOPINDEX, 0, 0)); }
int CListBox::SetTopIndex(int nIndex) { return static_cast<int>(SendMessage(LB_SETTOPINDEX, static_cast<WPARAM>(nIndex))); }
int CListBox::GetItemHeight(int nIndex) const { return static_cast<int>(::SendMessage(m_hWnd, LB_GETITEMHEIGHT, static_cast<WPARAM>(nIndex), 0)); }
int CListBox::SetItemHeight(int nIndex, UINT cyItemHeight) { return static_cast<int>(SendMessage(LB_SETITEMHEIGHT, static_cast<WPARAM>(nIndex), MAKELPARAM(static_cast<WORD>(cyItemHeight), 0))); }
int CListBox::GetItemRect(int nIndex, LPRECT lpRect) const { return static_cast<int>(::SendMessage(m_hWnd, LB_GETITEMRECT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpRect))); }

void CListBox::GetText(int nIndex, std::string& rString) const
{
    const int length = GetTextLen(nIndex);
    if (length < 0) {
        rString.clear();
        return;
    }
    // One byte more than the text, because the message also writes the terminator; the resize
    // below cuts it off again.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    GetText(nIndex, text.data());
    text.resize(static_cast<size_t>(length));
    rString = std::move(text);
}

// The coordinates travel as 16-bit words and are widened with their sign on the other side.
UINT CListBox::ItemFromPoint(CPoint pt, BOOL& bOutside) const
{
    const auto result = static_cast<DWORD>(::SendMessage(m_hWnd, LB_ITEMFROMPOINT, 0,
                                                          MAKELPARAM(static_cast<WORD>(pt.x), static_cast<WORD>(pt.y))));
    bOutside = HIWORD(result) != 0;
    return LOWORD(result);
}

// Copies items, data and selection from another list, normally into an empty one. Going by index
// and not through AddString keeps the source's order even in a sorted list, and since the changes
// go through messages, the parent hears nothing.
void CListBox::TakeContents(const CListBox& from)
{
    const int n = from.GetCount();
    for (int i = 0; i < n; ++i) {
        std::string text;
        from.GetText(i, text);
        // Without strings the item's value has to travel in place of the text pointer.
        const int at = InsertString(i, HasStrings() ? text.c_str() : reinterpret_cast<LPCTSTR>(from.GetItemData(i)));
        SetItemData(at, from.GetItemData(i));
        // Above zero, and not just nonzero, because LB_ERR is -1.
        if (from.GetSel(i) > 0) {
            if (IsMultiple()) SetSel(at, TRUE); else SetCurSel(at);
        }
    }
}
