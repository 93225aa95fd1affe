/*
 * Runs the life of a cell editor: a double click leads to BeginCellEdit, which asks the parent and
 * may open an editor through EditCell, and CellEditEnded reports the result. The current editor is
 * known by its window handle, while m_editors owns the objects. Parent handlers may destroy the
 * list, so the code checks the saved window handle before touching members again.
 */
#include "platform/ui/GridListCtrl.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>

#include "platform/ui/CtrlDraw.h"
#include "platform/ui/CtrlNotify.h"
#include "platform/ui/InPlaceEdit.h"
#include "platform/ui/UiMessageMap.h"

BEGIN_MESSAGE_MAP(CGridListCtrl, CListCtrl)
    ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

void CGridListCtrl::OnLButtonDblClk(UINT, CPoint point)
{
    const HWND hWnd = m_hWnd;
    Default();
    if (FromHandle(hWnd) != this)
        return;
    LVHITTESTINFO info{point, 0, -1, 0};
    SubItemHitTest(&info);
    if (info.iItem >= 0 && info.iSubItem >= 0 && (info.flags & LVHT_ONITEMSTATEICON) == 0)
        BeginCellEdit(info.iItem, info.iSubItem);
}

CInPlaceEdit* CGridListCtrl::BeginCellEdit(int nItem, int nSubItem)
{
    if (nItem < 0 || nItem >= GetItemCount() || nSubItem < 0 || nSubItem >= GetHeaderCtrl()->GetItemCount())
        return nullptr;
    if (CInPlaceEdit* open = GetCellEditor())
        open->End(false);
    const HWND hWnd = m_hWnd;
    const std::string text = GetItemText(nItem, nSubItem);
    NMLVDISPINFO info{};
    info.item.mask = LVIF_TEXT;
    info.item.iItem = nItem;
    info.item.iSubItem = nSubItem;
    // Points into text, which therefore has to outlive the notification.
    info.item.pszText = const_cast<LPSTR>(text.c_str());
    info.item.cchTextMax = static_cast<int>(text.size());
    const LRESULT refused = AfxSendNotify(this, &info.hdr, LVN_BEGINLABELEDIT);
    if (FromHandle(hWnd) != this)
        return nullptr;
    if (refused == 0) {
        if (!EditCell(std::make_unique<CInPlaceEdit>(nItem, nSubItem, text)))
            return nullptr;
        // Set after EditCell, which clears the flag because the parent calls it too for editors of
        // its own.
        m_bOwnEditor = true;
    }
    // After a refusal this is the editor the parent opened while handling the notice, or null.
    return GetCellEditor();
}

BOOL CGridListCtrl::EditCell(std::unique_ptr<CInPlaceEdit> pEdit, DWORD dwStyle, UINT nID)
{
    CRect rect;
    if (pEdit == nullptr || !GetSubItemRect(pEdit->GetItem(), pEdit->GetSubItem(), LVIR_LABEL, rect) ||
        !pEdit->Create(dwStyle, rect, this, nID))
        return FALSE;
    m_editors.push_back(std::move(pEdit));
    CInPlaceEdit* editor = m_editors.back().get();
    m_hEdit = editor->GetSafeHwnd();
    m_bOwnEditor = false;
    editor->SetFont(AfxControlFont(this), FALSE);
    editor->SetWindowText(editor->GetInitialText().c_str());
    editor->SetFocus();
    editor->SetSel(0, -1);
    return TRUE;
}

CInPlaceEdit* CGridListCtrl::GetCellEditor() const
{
    return m_hEdit != nullptr ? dynamic_cast<CInPlaceEdit*>(FromHandlePermanent(m_hEdit)) : nullptr;
}

void CGridListCtrl::CellEditEnded(NMLVDISPINFO& info)
{
    // Saved and cleared before the parent is told, since its handler may open the next editor and
    // set both members anew.
    const bool own = m_bOwnEditor;
    m_hEdit = nullptr;
    m_bOwnEditor = false;
    const HWND hWnd = m_hWnd;
    // The timer holds the window handle, not this, because the list may be gone when it fires.
    // Editors that still have a window stay.
    QTimer::singleShot(0, QCoreApplication::instance(), [hWnd] {
        auto* pList = dynamic_cast<CGridListCtrl*>(FromHandlePermanent(hWnd));
        if (!pList)
            return;
        std::erase_if(pList->m_editors, [](const std::unique_ptr<CInPlaceEdit>& e) { return e->GetSafeHwnd() == nullptr; });
    });
    const LRESULT accepted = AfxSendNotify(this, &info.hdr, LVN_ENDLABELEDIT);
    if (FromHandle(hWnd) == this && own && accepted != 0 && info.item.pszText != nullptr)
        SetItemText(info.item.iItem, info.item.iSubItem, info.item.pszText);
}
