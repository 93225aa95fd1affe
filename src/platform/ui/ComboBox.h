// CComboBox: the combo box over QComboBox: drop-down (CBS_DROPDOWN, an edit with a list),
// drop-down list (CBS_DROPDOWNLIST), sorted (CBS_SORT, without regard to case) and owner-drawn
// (CBS_OWNERDRAWFIXED: the list items and the closed box drawn through DrawItem or the parent's
// WM_DRAWITEM). The user's choices send CBN_SELCHANGE, CBN_SELENDOK, CBN_DROPDOWN, CBN_CLOSEUP, CBN_EDITUPDATE, CBN_EDITCHANGE,
// CBN_SETFOCUS and CBN_KILLFOCUS; the program's own changes send nothing. The window's height
// is the closed box's; the template's height sizes the open list. Members go through the CB_*
// messages. User-interface thread only.
#pragma once

#include <string>

#include "platform/ui/ComboBoxDefs.h"
#include "platform/ui/NativeCtrl.h"
#include "platform/ui/OwnerDrawDefs.h"

class QString;

class CComboBox : public CNativeCtrl {
    DECLARE_DYNAMIC(CComboBox)

public:
    CComboBox() = default;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int GetCount() const;
    int GetCurSel() const;
    // -1 clears the selection; CB_ERR for that and for a bad index.
    int SetCurSel(int nSelect);
    int AddString(LPCTSTR lpszString);
    int InsertString(int nIndex, LPCTSTR lpszString);
    int DeleteString(UINT nIndex);
    void ResetContent();
    int GetLBText(int nIndex, LPTSTR lpszText) const;
    void GetLBText(int nIndex, std::string& rString) const;
    int GetLBTextLen(int nIndex) const;
    DWORD_PTR GetItemData(int nIndex) const;
    int SetItemData(int nIndex, DWORD_PTR dwItemData);
    void* GetItemDataPtr(int nIndex) const;
    int SetItemDataPtr(int nIndex, void* pData);
    int FindString(int nStartAfter, LPCTSTR lpszString) const;
    int FindStringExact(int nIndexStart, LPCTSTR lpszFind) const;
    int SelectString(int nStartAfter, LPCTSTR lpszString);
    void ShowDropDown(BOOL bShowIt = TRUE);
    BOOL GetDroppedState() const;
    // The edit of a drop-down combo.
    BOOL LimitText(int nMaxChars);
    DWORD GetEditSel() const;
    BOOL SetEditSel(int nStartChar, int nEndChar);
    int GetItemHeight(int nIndex) const;
    int SetItemHeight(int nIndex, UINT cyItemHeight);

    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    // Platform side.
    bool IsOwnerDrawn() const;
    void UserChose(int nIndex);
    void Opened(bool bOpen);
    void EditChanged(const QString& text);
    void TakeContents(const CComboBox& from);

protected:
    QWidget* MakeWidget(const CREATESTRUCT& cs) override;
    void ShowText(const std::string& text) override;
    UINT CtlColorMessage() const override;

private:
    bool HasStrings() const;
    int Insert(int nIndex, LPCTSTR lpszString);
    void MeasureItems();

    int m_nProgrammatic = 0;
    int m_cyList = 0;
    UINT m_nEditLimit = 0;
};
