// CTransparentImage: a picture static (a dialog's SS_BITMAP control, subclassed) that paints its
// bitmap with magenta, RGB(255, 0, 255), left out, so what lies under it shows there. The bitmap
// stays the caller's. User-interface thread only.
#pragma once

#include "platform/ui/Static.h"

class CTransparentImage : public CStatic {
public:
    static constexpr COLORREF kTransparent = RGB(255, 0, 255);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    // A window of our own drawing, not Qt's label.
    void CreateWidgets(const CREATESTRUCT& cs, QWidget* pParent) override;
    void OnPaint();

private:
    DECLARE_MESSAGE_MAP()
};
