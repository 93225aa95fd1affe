/*
 * Edits one grid cell: DefWindowProc turns Enter, Escape and focus loss into End, which reports to
 * the list and then destroys the window.
 */
#include "platform/ui/InPlaceEdit.h"

#include "platform/ui/DialogDefs.h"
#include "platform/ui/GridListCtrl.h"
#include "platform/ui/VirtualKeys.h"

CInPlaceEdit::CInPlaceEdit(int nItem, int nSubItem, std::string text)
    : m_nItem(nItem), m_nSubItem(nSubItem), m_strInitial(std::move(text))
{
}

LRESULT CInPlaceEdit::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_GETDLGCODE:
        // Asks for every key, so that a dialog does not take Enter and Escape first.
        return DLGC_WANTALLKEYS | CEdit::DefWindowProc(message, wParam, lParam);
    case WM_KEYDOWN:
        if (wParam == VK_RETURN || wParam == VK_ESCAPE) {
            End(wParam == VK_ESCAPE);
            return 0;
        }
        return CEdit::DefWindowProc(message, wParam, lParam);
    case WM_KILLFOCUS: {
        // The base class goes first, because End destroys the window.
        const LRESULT result = CEdit::DefWindowProc(message, wParam, lParam);
        End(false);
        return result;
    }
    default:
        return CEdit::DefWindowProc(message, wParam, lParam);
    }
}

void CInPlaceEdit::End(bool bCancel)
{
    if (m_bEnded || GetSafeHwnd() == nullptr)
        return;
    // Set before the window is hidden: hiding can take the focus away and lead back here through
    // WM_KILLFOCUS.
    m_bEnded = true;
    const std::string text = GetWindowText();
    auto* pList = dynamic_cast<CGridListCtrl*>(GetParent());
    NMLVDISPINFO info{};
    info.item.mask = LVIF_TEXT;
    info.item.iItem = m_nItem;
    info.item.iSubItem = m_nSubItem;
    // Points into the local text, so it is valid only while CellEditEnded runs.
    info.item.pszText = bCancel ? nullptr : const_cast<LPSTR>(text.c_str());
    info.item.cchTextMax = static_cast<int>(text.size());
    ShowWindow(SW_HIDE);
    if (pList != nullptr)
        pList->CellEditEnded(info);
    DestroyWindow();
}
