// CInPlaceEdit: the editor of one cell of a CGridListCtrl. Enter or losing the focus ends the edit
// with its text, Escape without; the end goes to the list's parent as LVN_ENDLABELEDIT (a null
// pszText for Escape). Its window goes after the notice; the list owns the object and frees it
// once it is off the call stack, so a parent may forget it from inside the notice. User-interface
// thread only.
#pragma once

#include <string>

#include "platform/ui/Edit.h"

class CInPlaceEdit : public CEdit {
public:
    CInPlaceEdit(int nItem, int nSubItem, std::string text);

    int GetItem() const { return m_nItem; }
    int GetSubItem() const { return m_nSubItem; }
    const std::string& GetInitialText() const { return m_strInitial; }

    // Ends the edit now (an OK that reads the list takes the cell being typed).
    void End(bool bCancel);

    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    int m_nItem;
    int m_nSubItem;
    std::string m_strInitial;
    bool m_bEnded = false;
};
