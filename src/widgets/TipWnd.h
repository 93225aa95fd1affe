// CTipWnd: a balloon: a pale yellow rounded pop-up with a tail at its bottom right whose tip
// touches a point of the screen, showing a text with an optional icon at its left. It shows
// without taking the activation and hides after its show time or when clicked (the click goes no
// further). The order pane announces a connected or lost link with it. User-interface thread only;
// the owner must outlive it and the icon, which it does not own, must outlive its use.
#pragma once

#include <string>

#include "platform/gdi/Rgn.h"
#include "platform/ui/Wnd.h"

class CTipWnd : public CWnd {
public:
    static constexpr UINT_PTR kHideTimer = 150;
    static constexpr COLORREF kFace = RGB(255, 255, 225);

    CTipWnd() = default;

    // A hidden pop-up owned by pOwner.
    BOOL Create(CWnd* pOwner);
    // Shows text with the tail's tip on point (screen; the pointer's position when null) for
    // nShowTime milliseconds, 0 for no limit. Nothing without a window.
    void ShowTip(const std::string& text, const POINT* pPoint, UINT nShowTime);
    // The icon drawn left of the text (null for none); set it before ShowTip.
    void SetIcon(HICON hIcon);
    void SetPositionAndIcon(int x, int y, int nUnused, HICON hIcon);

    // The body (rounded part) of a text of that size with an icon of that size (0 x 0 for none).
    static CSize BodySize(CSize text, CSize icon);
    // The window's rectangle on the screen for a body whose tail must touch point.
    static CRect WindowRect(POINT point, CSize body);

protected:
    void OnPaint();
    void OnTimer(UINT_PTR nIDEvent);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnDestroy();

private:
    DECLARE_MESSAGE_MAP()

    CSize MeasureBody(CDC& dc) const;
    void MakeShape(CSize body, CRgn& shape) const;

    POINT m_ptTip{0, 0};
    std::string m_strText;
    UINT_PTR m_nTimer = 0;
    HICON m_hIcon = nullptr;
    CSize m_sizeIcon{0, 0};
};
