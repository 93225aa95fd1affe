// CTabCtrl: the tab control over QTabBar, with the frame of its display area beneath (above with
// TCS_BOTTOM); the pages themselves are the program's windows, placed with AdjustRect. A click or
// key that would change the tab asks the parent first with TCN_SELCHANGING (a nonzero answer
// keeps the current tab) and then tells it with TCN_SELCHANGE; SetCurSel changes the tab without
// notifications, as on Windows. Tabs may show images of an image list. User-interface thread
// only.
#pragma once

#include <string>

#include "platform/gdi/ImageList.h"
#include "platform/ui/NativeCtrl.h"
#include "platform/ui/TabCtrlDefs.h"

class CTabCtrl : public CNativeCtrl {
    DECLARE_DYNAMIC(CTabCtrl)

public:
    CTabCtrl() = default;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int GetItemCount() const;
    // The index of the new tab, -1 on failure.
    LONG InsertItem(int nItem, TCITEM* pTabCtrlItem);
    LONG InsertItem(int nItem, LPCTSTR lpszItem);
    LONG InsertItem(int nItem, LPCTSTR lpszItem, int nImage);
    BOOL DeleteItem(int nItem);
    BOOL DeleteAllItems();
    BOOL GetItem(int nItem, TCITEM* pTabCtrlItem) const;
    BOOL SetItem(int nItem, TCITEM* pTabCtrlItem);
    int GetCurSel() const;
    // The previous tab, -1 for a bad index.
    int SetCurSel(int nItem);
    int GetCurFocus() const;
    void SetCurFocus(int nItem);
    BOOL GetItemRect(int nItem, LPRECT lpRect) const;
    int HitTest(TCHITTESTINFO* pHitTestInfo) const;
    // bLarger FALSE: the display area of a window rectangle; TRUE: the window for a display area.
    void AdjustRect(BOOL bLarger, LPRECT lpRect);
    // The list stays the caller's.
    CImageList* SetImageList(CImageList* pImageList);
    CImageList* GetImageList() const;
    int GetRowCount() const;

    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Platform side: asks the parent whether the tab may change to nItem, then changes it.
    bool UserSelects(int nItem);
    void TakeContents(const CTabCtrl& from);

protected:
    QWidget* MakeWidget(const CREATESTRUCT& cs) override;

private:
    void ApplyIcon(int nItem, int nImage);

    CImageList* m_pImageList = nullptr;
};
