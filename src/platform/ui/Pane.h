// CPane: a control bar that is a plain self-drawn window (a page of a bar, a caption strip);
// CDockablePane derives from it.
#pragma once

#include "platform/ui/ControlBar.h"

class CPane : public CControlBar {
    DECLARE_DYNAMIC(CPane)

public:
    BOOL Create(LPCTSTR lpszClassName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                DWORD dwControlBarStyle = 0, CCreateContext* pContext = nullptr);

protected:
    void PlaceCreated(const CREATESTRUCT& cs) override;
};
