// CButton: push buttons (default, owner-drawn, with a picture), check boxes (auto, three-state),
// radio buttons (grouped by WS_GROUP as on Windows) and group boxes over Qt's buttons. A click
// sends BN_CLICKED to the parent; an owner-drawn button asks its DrawItem (or the parent, with
// WM_DRAWITEM) to paint. The check calls go through BM_* messages so program classes may take
// them first. User-interface thread only.
#pragma once

#include <vector>

#include "platform/gdi/Bitmap.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/NativeCtrl.h"
#include "platform/ui/OwnerDrawDefs.h"

class CButton : public CNativeCtrl {
    DECLARE_DYNAMIC(CButton)

public:
    CButton() = default;

    BOOL Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE.
    int GetCheck() const;
    void SetCheck(int nCheck);
    // BST_PUSHED and BST_FOCUS with the check.
    UINT GetState() const;
    void SetState(BOOL bHighlight);
    UINT GetButtonStyle() const;
    void SetButtonStyle(UINT nStyle, BOOL bRedraw = TRUE);
    HICON SetIcon(HICON hIcon);
    HICON GetIcon() const;
    // The bitmap stays the caller's; the button draws a copy.
    HGDIOBJ SetBitmap(CBitmap* pBitmap);
    HGDIOBJ GetBitmap() const;
    // As a mouse click: the parent gets BN_CLICKED.
    void Click();

    // Paints an owner-drawn button; the default draws nothing.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    // Platform side: the buttons of this button's radio group (itself included), in order.
    std::vector<CButton*> RadioGroup() const;
    // Platform side: takes the check and picture of the button it replaces.
    void TakeContents(const CButton& from);

protected:
    QWidget* MakeWidget(const CREATESTRUCT& cs) override;
    void ShowText(const std::string& text) override;
    UINT CtlColorMessage() const override;

private:
    UINT Kind() const;
    void Clicked();
    void UncheckGroupOthers();
    void ApplyPicture();

    HICON m_hIcon = nullptr;
    CBitmap* m_pBitmap = nullptr;
};
