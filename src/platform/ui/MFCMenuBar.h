// CMFCMenuBar: the frame's menu bar as a control bar. It stands for the bar the frame builds from
// its menu, so it can be created, laid out and asked for its menu like the other bars.
#pragma once

#include "platform/ui/ControlBar.h"

class CMFCMenuBar : public CControlBar {
    DECLARE_DYNAMIC(CMFCMenuBar)

public:
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT nID = AFX_IDW_MENUBAR);
    using CWnd::CreateEx;  // the window-level forms stay callable beside the bar's own
    BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = 0, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP,
                  CRect rcBorders = CRect(0, 0, 0, 0), UINT nID = AFX_IDW_MENUBAR);
    // The menu the bar shows.
    HMENU GetHMenu() const;
    // Shows hMenu; bDefaultMenu also makes it the frame's own menu.
    void CreateFromMenu(HMENU hMenu, BOOL bDefaultMenu = FALSE, BOOL bForceUpdate = FALSE);
    void SetHeight(int cyHeight);

protected:
    void CreateWidgets(const CREATESTRUCT& cs, QWidget* pParent) override;
};
