// CDragMarkWnd: the small black triangle of a drag mark, a frameless pop-up of 7 by 7 pixels
// shaped to the triangle that stands above every window and never takes the focus or the mouse.
// User-interface thread only.
#pragma once

#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/Wnd.h"

class CDragMarkWnd : public CWnd {
public:
    static constexpr int kSize = 7;

    // Hidden until shown.
    BOOL Create();
    // The triangle's box with its top-left corner at that screen point.
    void ShowAt(CPoint corner);
    void Hide();

protected:
    void OnPaint();

private:
    DECLARE_MESSAGE_MAP()
};
