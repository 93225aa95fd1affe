// CInfoWorkSpaceBar: the information pane. The program keeps one for the run but never makes
// its window ("資訊列" does nothing); made, it holds an empty page view filling the pane, as there
// is no portal page this program may show in place. Its tree is never made. User-interface
// thread only.
#pragma once

#include "platform/ui/DockablePane.h"
#include "platform/ui/HtmlView.h"
#include "platform/ui/TreeCtrl.h"

class CInfoWorkSpaceBar : public CDockablePane {
    DECLARE_DYNAMIC(CInfoWorkSpaceBar)

public:
    CInfoWorkSpaceBar() = default;
    ~CInfoWorkSpaceBar() override = default;

protected:
    int OnCreate(LPCREATESTRUCT lpcs);
    void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    CTreeCtrl m_wndTree;
    CHtmlView m_browser;
};
