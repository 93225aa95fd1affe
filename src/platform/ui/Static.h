// CStatic: labels (left, centred, right, with or without wrapping), frames and filled rectangles
// (SS_*FRAME, SS_*RECT, etched lines), pictures (SS_ICON, SS_BITMAP) and owner-drawn statics.
// With SS_NOTIFY a click sends STN_CLICKED (STN_DBLCLK for a double click); without it the
// click goes to the parent, as on Windows. "&" marks a mnemonic ("&&" is an ampersand) unless
// SS_NOPREFIX. An icon template gives its icon as "#id" text. User-interface thread only.
#pragma once

#include "platform/gdi/Bitmap.h"
#include "platform/ui/NativeCtrl.h"
#include "platform/ui/OwnerDrawDefs.h"
#include "platform/ui/StaticDefs.h"

class CStatic : public CNativeCtrl {
    DECLARE_DYNAMIC(CStatic)

public:
    CStatic() = default;

    BOOL Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID = 0xFFFF);

    HICON SetIcon(HICON hIcon);
    HICON GetIcon() const;
    // The bitmap stays the caller's; the static shows a copy.
    HGDIOBJ SetBitmap(CBitmap* pBitmap);
    HGDIOBJ GetBitmap() const;

    // Paints an owner-drawn static (SS_OWNERDRAW); the default draws nothing.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    // Platform side.
    UINT Kind() const;
    void TakeContents(const CStatic& from);

protected:
    QWidget* MakeWidget(const CREATESTRUCT& cs) override;
    void ShowText(const std::string& text) override;

private:
    void ShowPicture();

    HICON m_hIcon = nullptr;
    CBitmap* m_pBitmap = nullptr;
};
