// CGridListCtrl: a report list whose cells the user edits in place. A double click on a cell asks
// the parent with LVN_BEGINLABELEDIT (item, sub-item and the cell's text); a zero answer lets the
// list open its own CInPlaceEdit, a non-zero one leaves the cell to the parent, which may open one
// through EditCell. The end comes to the parent as LVN_ENDLABELEDIT; for the list's own editor a
// non-zero answer takes the text into the cell. User-interface thread only.
#pragma once

#include <memory>
#include <vector>

#include "platform/ui/EditDefs.h"
#include "platform/ui/InPlaceEdit.h"
#include "platform/ui/ListCtrl.h"

class CGridListCtrl : public CListCtrl {
public:
    static constexpr UINT kEditId = 103;
    static constexpr DWORD kEditStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE | ES_AUTOHSCROLL;

    // The begin notice for the cell, then the list's own editor unless the parent refused; the
    // editor open then, null when none.
    CInPlaceEdit* BeginCellEdit(int nItem, int nSubItem);
    // Places pEdit (not yet created) over its cell, with its text, focused; the list keeps it.
    BOOL EditCell(std::unique_ptr<CInPlaceEdit> pEdit, DWORD dwStyle = kEditStyle, UINT nID = kEditId);
    CInPlaceEdit* GetCellEditor() const;
    // The editor's end, passed on to the parent; the list's own editor writes the accepted text.
    void CellEditEnded(NMLVDISPINFO& info);

protected:
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    HWND m_hEdit = nullptr;
    bool m_bOwnEditor = false;
    // Every editor the list was given; an ended one goes at the next turn of the message loop
    // (its handlers may still be running) or with the list.
    std::vector<std::unique_ptr<CInPlaceEdit>> m_editors;
};
