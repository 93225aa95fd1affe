/*
 * Runs a Windows combo box on a QComboBox: the class's members send CB_* messages, DefWindowProc
 * answers them by working on the widget, and the widget's signals go back to the parent as CBN_*
 * notifications. MakeWidget wires those signals through the window handle, which ComboOf turns
 * back into the control. m_nProgrammatic is raised around the program's own list and selection
 * changes, so that UserChose can leave out CBN_SELCHANGE for them. Item data lives in
 * Qt::UserRole, which holds the whole item when an owner-drawn combo keeps no strings. The list
 * height saved by PreCreateWindow is used when WM_SETFONT arrives.
 */
#include "platform/ui/ComboBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QStylePainter>

#include <algorithm>
#include <cstring>

#include "platform/base/CodePage.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/FontFace.h"
#include "platform/ui/CtrlNotify.h"
#include "platform/ui/CtrlText.h"
#include "platform/ui/DialogDefs.h"
#include "platform/ui/HostedWidget.h"
#include "platform/ui/OwnerDrawDelegate.h"
#include "platform/ui/WndState.h"

IMPLEMENT_DYNAMIC(CComboBox, CNativeCtrl)

namespace {

// Null when the handle does not lead to a CComboBox, so each caller tests the result before using
// it.
CComboBox* ComboOf(HWND hWnd)
{
    return dynamic_cast<CComboBox*>(CWnd::FromHandle(hWnd));
}

// The combo box widget: tells the control when its list opens and closes, and paints the
// closed box of an owner-drawn combo through WM_DRAWITEM.
class CComboWidget : public CHostedWidget<QComboBox> {
public:
    using CHostedWidget::CHostedWidget;

    void showPopup() override
    {
        // The parent hears CBN_DROPDOWN before the list is shown, so a handler that fills the list
        // at this moment has its items in the list as it opens.
        if (CComboBox* pCombo = ComboOf(Hwnd()))
            pCombo->Opened(true);
        CHostedWidget::showPopup();
    }
    void hidePopup() override
    {
        // The reverse order of showPopup: the list is hidden first, and CBN_CLOSEUP follows.
        CHostedWidget::hidePopup();
        if (CComboBox* pCombo = ComboOf(Hwnd()))
            pCombo->Opened(false);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        CComboBox* pCombo = ComboOf(Hwnd());
        // Only a closed box without an edit is drawn by the program; with an edit, Qt paints the
        // box and the line edit shows the text.
        if (pCombo == nullptr || !pCombo->IsOwnerDrawn() || isEditable()) {
            CHostedWidget::paintEvent(event);
            return;
        }
        QStylePainter painter(this);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        // Text and icon are emptied so that the style draws just the frame and arrow; the item
        // itself is then drawn into the edit field's rectangle by DrawItem.
        option.currentText.clear();
        option.currentIcon = QIcon();
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
        const int index = currentIndex();
        UINT state = ODS_COMBOBOXEDIT;
        if (hasFocus()) state |= ODS_SELECTED | ODS_FOCUS;
        if (!isEnabled()) state |= ODS_DISABLED;
        // With nothing selected the index is -1 and the data 0, and the draw request is still
        // made, so a drawing handler must cope with item -1.
        const auto data = index >= 0 ? static_cast<DWORD_PTR>(itemData(index, Qt::UserRole).toULongLong()) : 0;
        COwnerDrawDelegate::DrawItem(Hwnd(), ODT_COMBOBOX, index, data, state, &painter, field, QPoint(0, 0));
    }
};

}  // namespace

BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("ComboBox", nullptr, dwStyle, rect, pParentWnd, nID);
}

bool CComboBox::IsOwnerDrawn() const
{
    return (State().dwStyle & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0;
}

// False only for an owner-drawn combo without CBS_HASSTRINGS. There the string argument of an add
// or insert is not text but the item's data value.
bool CComboBox::HasStrings() const
{
    return !IsOwnerDrawn() || (State().dwStyle & CBS_HASSTRINGS) != 0;
}

BOOL CComboBox::PreCreateWindow(CREATESTRUCT& cs)
{
    // The template's height includes the open list; the window is the closed box.
    m_cyList = cs.cy;
    // A template height of 100 gives m_cyList 100 and a window 22 high; a height below 22 is kept.
    // WM_SETFONT later sets the final height of the box.
    cs.cy = std::min(cs.cy, 22);
    return CNativeCtrl::PreCreateWindow(cs);
}

QWidget* CComboBox::MakeWidget(const CREATESTRUCT& cs)
{
    const auto style = static_cast<DWORD>(cs.style);
    auto* combo = new CComboWidget(m_hWnd);
    // Every type other than CBS_DROPDOWNLIST gets an edit.
    const bool bEditable = (style & CBS_TYPEMASK) != CBS_DROPDOWNLIST;
    combo->setEditable(bEditable);
    // Without this, Qt would add the typed text to the list when the user presses Enter.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setFocusPolicy((style & WS_TABSTOP) != 0 ? Qt::StrongFocus : Qt::ClickFocus);
    combo->setMinimumSize(0, 0);
    if ((style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0)
        combo->setItemDelegate(new COwnerDrawDelegate(m_hWnd, ODT_COMBOBOX, combo));
    // The handlers capture the handle, not this, and look the control up at each signal, so a
    // signal that comes when the handle no longer leads to the control does nothing.
    const HWND hWnd = m_hWnd;
    QObject::connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), [hWnd](int index) {
        if (CComboBox* pCombo = ComboOf(hWnd))
            pCombo->UserChose(index);
    });
    // activated comes only from the user's choice, and also when the same item is chosen again, so
    // CBN_SELENDOK can arrive without a CBN_SELCHANGE.
    QObject::connect(combo, qOverload<int>(&QComboBox::activated), [hWnd](int) {
        if (CComboBox* pCombo = ComboOf(hWnd))
            AfxNotifyParent(pCombo, CBN_SELENDOK);
    });
    // lineEdit() is null for a drop-down list, which therefore gets no starting text and no edit
    // notifications.
    if (QLineEdit* edit = combo->lineEdit()) {
        edit->setText(QString::fromUtf8(cs.lpszName != nullptr ? cs.lpszName : ""));
        QObject::connect(edit, &QLineEdit::textEdited, [hWnd](const QString& text) {
            if (CComboBox* pCombo = ComboOf(hWnd))
                pCombo->EditChanged(text);
        });
        RelayInnerWidget(edit);
    }
    return combo;
}

UINT CComboBox::CtlColorMessage() const
{
    return WM_CTLCOLOREDIT;
}

// Runs on every change of the current index, the program's included. The window text is recorded
// in both cases, but the parent is told only when m_nProgrammatic is 0. For a drop-down list,
// index -1 records an empty text.
void CComboBox::UserChose(int nIndex)
{
    auto* combo = qobject_cast<QComboBox*>(GetWidget());
    if (combo != nullptr)
        NoteWidgetText(combo->isEditable() ? combo->currentText().toStdString()
                                           : nIndex >= 0 ? combo->itemText(nIndex).toStdString() : std::string());
    if (m_nProgrammatic == 0)
        AfxNotifyParent(this, CBN_SELCHANGE);
}

void CComboBox::Opened(bool bOpen)
{
    AfxNotifyParent(this, bOpen ? CBN_DROPDOWN : CBN_CLOSEUP);
}

// Handles typing in the edit: cuts the text to the limit, records it as the window text, then
// notifies the parent. The text must be recorded first, so that a handler reading it sees the new
// one. A limit of 0 means none, and lengths are taken with Cp950Length, not in QString characters.
void CComboBox::EditChanged(const QString& text)
{
    auto* combo = qobject_cast<QComboBox*>(GetWidget());
    if (combo != nullptr && m_nEditLimit > 0 && Cp950Length(text.toStdString()) > m_nEditLimit) {
        // The edit keeps to its limit, as on Windows.
        const QSignalBlocker block(combo->lineEdit());
        combo->lineEdit()->setText(QString::fromStdString(CutToCp950Length(text.toStdString(), m_nEditLimit)));
    }
    NoteWidgetText(combo != nullptr ? combo->currentText().toStdString() : text.toStdString());
    const HWND hWnd = m_hWnd;
    AfxNotifyParent(this, CBN_EDITUPDATE);
    // The CBN_EDITUPDATE handler may destroy this control. The handle was copied beforehand, and
    // the second notification is sent only if it still leads to this object.
    if (FromHandle(hWnd) == this)
        AfxNotifyParent(this, CBN_EDITCHANGE);
}

// Puts a new window text into the widget without CBN_SELCHANGE. An edit takes any text; a
// drop-down list can only select an item equal to it, ignoring case, and keeps its selection when
// there is none.
void CComboBox::ShowText(const std::string& text)
{
    auto* combo = qobject_cast<QComboBox*>(GetWidget());
    if (combo == nullptr)
        return;
    ++m_nProgrammatic;
    if (combo->isEditable()) {
        combo->setEditText(QString::fromStdString(text));
    } else {
        const int found = combo->findText(QString::fromStdString(text), Qt::MatchFixedString);
        if (found >= 0)
            combo->setCurrentIndex(found);
    }
    --m_nProgrammatic;
}

// Asks the parent once, as item 0, and gives the answer to the delegate as the item height. The
// record starts with the font's height plus 2, so a parent that leaves it alone gets that height.
// Without an owner-draw delegate or a parent nothing happens.
void CComboBox::MeasureItems()
{
    auto* combo = qobject_cast<QComboBox*>(GetWidget());
    auto* delegate = combo != nullptr ? dynamic_cast<COwnerDrawDelegate*>(combo->itemDelegate()) : nullptr;
    CWnd* pParent = GetParent();
    if (delegate == nullptr || pParent == nullptr)
        return;
    MEASUREITEMSTRUCT mis{ODT_COMBOBOX, static_cast<UINT>(GetDlgCtrlID()), 0, static_cast<UINT>(combo->width()),
                          static_cast<UINT>(combo->fontMetrics().height() + 2), 0};
    pParent->SendMessage(WM_MEASUREITEM, mis.CtlID, reinterpret_cast<LPARAM>(&mis));
    delegate->SetItemHeight(static_cast<int>(mis.itemHeight));
}

// Shared by CB_ADDSTRING and CB_INSERTSTRING. An index below 0 or past the end appends: with 3
// items, both -1 and 7 become 3. Returns the position used.
int CComboBox::Insert(int nIndex, LPCTSTR lpszString)
{
    auto* combo = qobject_cast<QComboBox*>(GetWidget());
    if (combo == nullptr)
        return CB_ERR;
    if (nIndex < 0 || nIndex > combo->count())
        nIndex = combo->count();
    // Qt selects the first item put into an empty drop-down list by itself. The counter stays up
    // until that selection has been undone, so that neither step sends CBN_SELCHANGE.
    ++m_nProgrammatic;
    if (HasStrings())
        combo->insertItem(nIndex, TextOf(lpszString));
    else
        combo->insertItem(nIndex, QString(), static_cast<qulonglong>(reinterpret_cast<UINT_PTR>(lpszString)));
    // A new item does not become the selection, as on Windows.
    if (combo->count() == 1 && !combo->isEditable())
        combo->setCurrentIndex(-1);
    --m_nProgrammatic;
    return nIndex;
}

LRESULT CComboBox::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* combo = qobject_cast<QComboBox*>(GetWidget());
    if (combo == nullptr)
        return CNativeCtrl::DefWindowProc(message, wParam, lParam);
    const int count = combo->count();
    // The members widen an int to WPARAM; narrowing it back here restores negative values such as
    // -1.
    const int index = static_cast<int>(wParam);
    const bool bValid = index >= 0 && index < count;
    switch (message) {
    case CB_GETCOUNT:
        return count;
    case CB_GETCURSEL:
        return combo->currentIndex();
    case CB_SETCURSEL: {
        ++m_nProgrammatic;
        // Any index outside the list clears the selection and returns CB_ERR, so for -1 that
        // answer is the normal one.
        combo->setCurrentIndex(bValid ? index : -1);
        if (!bValid && combo->isEditable())
            combo->setEditText(QString());
        --m_nProgrammatic;
        // Recorded here as well, because Qt gives no signal, and UserChose does not run, when the
        // index stays the same.
        NoteWidgetText(combo->currentText().toStdString());
        return bValid ? index : CB_ERR;
    }
    case CB_ADDSTRING: {
        int at = count;
        if ((State().dwStyle & CBS_SORT) != 0 && HasStrings()) {
            const QString text = TextOf(reinterpret_cast<LPCTSTR>(lParam));
            at = 0;
            // Steps past every item that sorts before or equal to the new text, so equal texts
            // keep the order they were added in: "pear" added to "apple", "Pear", "Zoo" goes to
            // position 2. This relies on the list being in order already, which CB_INSERTSTRING
            // does not keep up.
            while (at < count && QString::compare(combo->itemText(at), text, Qt::CaseInsensitive) <= 0)
                ++at;
        }
        return Insert(at, reinterpret_cast<LPCTSTR>(lParam));
    }
    case CB_INSERTSTRING:
        return Insert(index, reinterpret_cast<LPCTSTR>(lParam));
    case CB_DELETESTRING: {
        if (!bValid) return CB_ERR;
        // Removing an item can move Qt's current index, and that must not reach the parent as a
        // user's choice.
        ++m_nProgrammatic;
        combo->removeItem(index);
        --m_nProgrammatic;
        return combo->count();
    }
    case CB_RESETCONTENT: {
        ++m_nProgrammatic;
        combo->clear();
        if (combo->isEditable()) combo->setEditText(QString());
        --m_nProgrammatic;
        return CB_OKAY;
    }
    case CB_GETLBTEXT:
        return bValid ? CopyText(combo->itemText(index), reinterpret_cast<LPTSTR>(lParam)) : CB_ERR;
    case CB_GETLBTEXTLEN:
        // The same call as for CB_GETLBTEXT but without a buffer, so that both messages report the
        // same length.
        return bValid ? CopyText(combo->itemText(index), nullptr) : CB_ERR;
    case CB_GETITEMDATA:
        return bValid ? static_cast<LRESULT>(combo->itemData(index, Qt::UserRole).toULongLong()) : CB_ERR;
    case CB_SETITEMDATA:
        if (!bValid) return CB_ERR;
        combo->setItemData(index, static_cast<qulonglong>(lParam), Qt::UserRole);
        return CB_OKAY;
    case CB_FINDSTRING:
    case CB_FINDSTRINGEXACT:
    case CB_SELECTSTRING: {
        const QString wanted = TextOf(reinterpret_cast<LPCTSTR>(lParam));
        // The search begins after the given item, wraps round and tests that item last: with 4
        // items and index 2 the order is 3, 0, 1, 2. An index outside the list, such as -1, starts
        // at item 0. With an empty list the loop does not run, so there is no division by zero.
        const int start = index < 0 || index >= count ? count - 1 : index;
        int found = CB_ERR;
        for (int step = 1; step <= count && found == CB_ERR; ++step) {
            const int i = (start + step) % count;
            const QString text = combo->itemText(i);
            const bool bMatch = message == CB_FINDSTRINGEXACT ? text.compare(wanted, Qt::CaseInsensitive) == 0
                                                              : text.startsWith(wanted, Qt::CaseInsensitive);
            if (bMatch) found = i;
        }
        // Selecting through CB_SETCURSEL also records the window text and keeps the parent from
        // getting CBN_SELCHANGE.
        if (message == CB_SELECTSTRING && found != CB_ERR)
            DefWindowProc(CB_SETCURSEL, static_cast<WPARAM>(found), 0);
        return found;
    }
    case CB_SHOWDROPDOWN:
        if (wParam != 0) combo->showPopup(); else combo->hidePopup();
        return TRUE;
    case CB_GETDROPPEDSTATE:
        return combo->view() != nullptr && combo->view()->isVisible();
    case CB_LIMITTEXT:
        // Only stored here; EditChanged applies it at the next typing, so text already in the edit
        // is not cut now.
        m_nEditLimit = static_cast<UINT>(wParam);
        return TRUE;
    case CB_GETEDITSEL: {
        QLineEdit* edit = combo->lineEdit();
        if (edit == nullptr) return CB_ERR;
        // With no selection both halves are the cursor position. Three characters selected from
        // position 1 give 1 and 4, the end being exclusive.
        const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
        const int end = edit->hasSelectedText() ? start + static_cast<int>(edit->selectedText().size()) : start;
        return MAKELONG(static_cast<WORD>(start), static_cast<WORD>(end));
    }
    case CB_SETEDITSEL: {
        QLineEdit* edit = combo->lineEdit();
        if (edit == nullptr) return CB_ERR;
        // Going through short turns a packed 0xFFFF back into -1. A negative start removes the
        // selection, and a negative end means the end of the text: 2 and -1 on a text of 5 select
        // 3 characters.
        const int start = static_cast<short>(LOWORD(lParam));
        const int end = static_cast<short>(HIWORD(lParam));
        if (start < 0) edit->deselect();
        else edit->setSelection(start, (end < 0 ? static_cast<int>(edit->text().size()) : end) - start);
        return TRUE;
    }
    case CB_GETITEMHEIGHT: {
        if (auto* delegate = dynamic_cast<COwnerDrawDelegate*>(combo->itemDelegate())) return delegate->ItemHeight();
        return combo->fontMetrics().height() + 2;
    }
    case CB_SETITEMHEIGHT:
        // The delegate holds one height for the items, so the index does not pick one out; a
        // negative index, or a combo without the delegate, changes nothing.
        if (auto* delegate = dynamic_cast<COwnerDrawDelegate*>(combo->itemDelegate()); delegate != nullptr && index >= 0)
            delegate->SetItemHeight(static_cast<int>(lParam));
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFONT: {
        const LRESULT result = CNativeCtrl::DefWindowProc(message, wParam, lParam);
        if (auto* pFont = reinterpret_cast<CFont*>(wParam); pFont != nullptr && pFont->GetFace() != nullptr) {
            // The closed box is as tall as its font wants, as on Windows.
            const int cy = pFont->GetFace()->Metrics().tmHeight + 8;
            combo->resize(combo->width(), cy);
            // The rows that fit below the box in the template's height: with a tmHeight of 16 the
            // box is 24, a row 18, and a template height of 120 gives (120 - 24) / 18 = 5. At
            // least one row is shown even if the template left no room.
            combo->setMaxVisibleItems(std::max(1, (m_cyList - cy) / std::max(1, pFont->GetFace()->Metrics().tmHeight + 2)));
        }
        if (IsOwnerDrawn())
            MeasureItems();
        return result;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
        // The base handles the focus change before the parent is told, and its result is kept in a
        // local to be returned after the parent's handler.
        const LRESULT result = CNativeCtrl::DefWindowProc(message, wParam, lParam);
        AfxNotifyParent(this, message == WM_SETFOCUS ? CBN_SETFOCUS : CBN_KILLFOCUS);
        return result;
    }
    default:
        return CNativeCtrl::DefWindowProc(message, wParam, lParam);
    }
}

BOOL CComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The base gets the message first; the owner-draw reflection is tried only if the base did not
    // handle it.
    return CWnd::OnChildNotify(message, wParam, lParam, pResult) || AfxOwnerDrawReflect(this, message, lParam);
}

// Empty defaults for derived classes to override; MeasureItem leaves the height as it finds it in
// the record.
void CComboBox::DrawItem(LPDRAWITEMSTRUCT) {}
void CComboBox::MeasureItem(LPMEASUREITEMSTRUCT) {}

// These members hold no logic of their own: each sends its message to the window, so a class that
// handles a CB_* message itself also sees the calls made here.
int CComboBox::GetCount() const { return static_cast<int>(::SendMessage(m_hWnd, CB_GETCOUNT, 0, 0)); }
int CComboBox::GetCurSel() const { return static_cast<int>(::SendMessage(m_hWnd, CB_GETCURSEL, 0, 0)); }
int CComboBox::SetCurSel(int nSelect) { return static_cast<int>(SendMessage(CB_SETCURSEL, static_cast<WPARAM>(nSelect))); }
int CComboBox::AddString(LPCTSTR lpszString) { return static_cast<int>(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(lpszString))); }
int CComboBox::InsertString(int nIndex, LPCTSTR lpszString) { return static_cast<int>(SendMessage(CB_INSERTSTRING, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszString))); }
int CComboBox::DeleteString(UINT nIndex) { return static_cast<int>(SendMessage(CB_DELETESTRING, nIndex)); }
void CComboBox::ResetContent() { SendMessage(CB_RESETCONTENT); }
int CComboBox::GetLBText(int nIndex, LPTSTR lpszText) const { return static_cast<int>(::SendMessage(m_hWnd, CB_GETLBTEXT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszText))); }
int CComboBox::GetLBTextLen(int nIndex) const { return static_cast<int>(::SendMessage(m_hWnd, CB_GETLBTEXTLEN, static_cast<WPARAM>(nIndex), 0)); }
DWORD_PTR CComboBox::GetItemData(int nIndex) const { return static_cast<DWORD_PTR>(::SendMessage(m_hWnd, CB_GETITEMDATA, static_cast<WPARAM>(nIndex), 0)); }
int CComboBox::SetItemData(int nIndex, DWORD_PTR dwItemData) { return static_cast<int>(SendMessage(CB_SETITEMDATA, static_cast<WPARAM>(nIndex), static_cast<LPARAM>(dwItemData))); }
void* CComboBox::GetItemDataPtr(int nIndex) const { return reinterpret_cast<void*>(GetItemData(nIndex)); }
int CComboBox::SetItemDataPtr(int nIndex, void* pData) { return SetItemData(nIndex, reinterpret_cast<DWORD_PTR>(pData)); }
int CComboBox::FindString(int nStartAfter, LPCTSTR lpszString) const { return static_cast<int>(::SendMessage(m_hWnd, CB_FINDSTRING, static_cast<WPARAM>(nStartAfter), reinterpret_cast<LPARAM>(lpszString))); }
int CComboBox::FindStringExact(int nIndexStart, LPCTSTR lpszFind) const { return static_cast<int>(::SendMessage(m_hWnd, CB_FINDSTRINGEXACT, static_cast<WPARAM>(nIndexStart), reinterpret_cast<LPARAM>(lpszFind))); }
int CComboBox::SelectString(int nStartAfter, LPCTSTR lpszString) { return static_cast<int>(SendMessage(CB_SELECTSTRING, static_cast<WPARAM>(nStartAfter), reinterpret_cast<LPARAM>(lpszString))); }
void CComboBox::ShowDropDown(BOOL bShowIt) { SendMessage(CB_SHOWDROPDOWN, bShowIt); }
BOOL CComboBox::GetDroppedState() const { return static_cast<BOOL>(::SendMessage(m_hWnd, CB_GETDROPPEDSTATE, 0, 0)); }
BOOL CComboBox::LimitText(int nMaxChars) { return static_cast<BOOL>(SendMessage(CB_LIMITTEXT, static_cast<WPARAM>(nMaxChars))); }
DWORD CComboBox::GetEditSel() const { return static_cast<DWORD>(::SendMessage(m_hWnd, CB_GETEDITSEL, 0, 0)); }
BOOL CComboBox::SetEditSel(int nStartChar, int nEndChar) { return static_cast<BOOL>(SendMessage(CB_SETEDITSEL, 0, MAKELPARAM(static_cast<WORD>(nStartChar), static_cast<WORD>(nEndChar)))); }
int CComboBox::GetItemHeight(int nIndex) const { return static_cast<int>(::SendMessage(m_hWnd, CB_GETITEMHEIGHT, static_cast<WPARAM>(nIndex), 0)); }
int CComboBox::SetItemHeight(int nIndex, UINT cyItemHeight) { return static_cast<int>(SendMessage(CB_SETITEMHEIGHT, static_cast<WPARAM>(nIndex), cyItemHeight)); }

// Gives an empty string for a bad index. The buffer has one character more than the length, for
// the terminating null, which is cut off again at the end.
void CComboBox::GetLBText(int nIndex, std::string& rString) const
{
    const int length = GetLBTextLen(nIndex);
    if (length < 0) {
        rString.clear();
        return;
    }
    std::string text(static_cast<size_t>(length) + 1, '\0');
    GetLBText(nIndex, text.data());
    text.resize(static_cast<size_t>(length));
    rString = std::move(text);
}

// Copies items with their data, the selection, the list height and the edit limit. InsertString
// keeps the source's order even in a sorted combo. Items already here are not removed but pushed
// behind the copied ones, so the selection index fits only if the copied items start at 0, as they
// do.
void CComboBox::TakeContents(const CComboBox& from)
{
    for (int i = 0; i < from.GetCount(); ++i) {
        std::string text;
        from.GetLBText(i, text);
        const int at = InsertString(i, HasStrings() ? text.c_str() : reinterpret_cast<LPCTSTR>(from.GetItemData(i)));
        SetItemData(at, from.GetItemData(i));
    }
    SetCurSel(from.GetCurSel());
    m_cyList = from.m_cyList;
    m_nEditLimit = from.m_nEditLimit;
}
