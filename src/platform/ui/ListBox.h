// CListBox: the list box over QListWidget: single, multiple (LBS_MULTIPLESEL, LBS_EXTENDEDSEL)
// or no selection, sorted (LBS_SORT, without regard to case), owner-drawn (LBS_OWNERDRAWFIXED;
// items drawn through DrawItem or the parent's WM_DRAWITEM, their height asked with
// WM_MEASUREITEM). With LBS_NOTIFY the user's selection changes send LBN_SELCHANGE and double
// clicks LBN_DBLCLK; changes made by the program send nothing. Texts are UTF-8; a text's length
// is its byte count. Members go through the LB_* messages. User-interface thread only.
#pragma once

#include <string>

#include "platform/base/Point.h"
#include "platform/ui/ListBoxDefs.h"
#include "platform/ui/NativeCtrl.h"
#include "platform/ui/OwnerDrawDefs.h"

class QString;

class CListBox : public CNativeCtrl {
    DECLARE_DYNAMIC(CListBox)

public:
    CListBox() = default;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int GetCount() const;
    // The index of the new item, LB_ERR on failure.
    int AddString(LPCTSTR lpszItem);
    int InsertString(int nIndex, LPCTSTR lpszItem);
    // The items left, LB_ERR for a bad index.
    int DeleteString(UINT nIndex);
    void ResetContent();
    int GetText(int nIndex, LPTSTR lpszBuffer) const;
    void GetText(int nIndex, std::string& rString) const;
    int GetTextLen(int nIndex) const;
    DWORD_PTR GetItemData(int nIndex) const;
    int SetItemData(int nIndex, DWORD_PTR dwItemData);
    void* GetItemDataPtr(int nIndex) const;
    int SetItemDataPtr(int nIndex, void* pData);
    // nStartAfter -1 searches from the top; the search wraps. LB_ERR when nothing matches.
    int FindString(int nStartAfter, LPCTSTR lpszItem) const;
    int FindStringExact(int nIndexStart, LPCTSTR lpszFind) const;
    int SelectString(int nStartAfter, LPCTSTR lpszItem);

    // Single selection.
    int GetCurSel() const;
    int SetCurSel(int nSelect);
    // Multiple selection.
    int GetSel(int nIndex) const;
    int SetSel(int nIndex, BOOL bSelect = TRUE);
    int GetSelCount() const;
    int GetSelItems(int nMaxItems, LPINT rgIndex) const;

    int GetTopIndex() const;
    int SetTopIndex(int nIndex);
    int GetItemHeight(int nIndex) const;
    int SetItemHeight(int nIndex, UINT cyItemHeight);
    int GetItemRect(int nIndex, LPRECT lpRect) const;
    // LOWORD the nearest item, HIWORD 1 when the point is outside the items.
    UINT ItemFromPoint(CPoint pt, BOOL& bOutside) const;

    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);

    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    // Platform side.
    void TakeContents(const CListBox& from);
    void UserSelectionChanged();

protected:
    QWidget* MakeWidget(const CREATESTRUCT& cs) override;
    UINT CtlColorMessage() const override;

private:
    bool IsOwnerDrawn() const;
    bool HasStrings() const;
    bool IsMultiple() const;
    int Insert(int nIndex, LPCTSTR lpszItem);
    int SortedPlace(const QString& text) const;
    void MeasureItems();

    int m_nProgrammatic = 0;
};
