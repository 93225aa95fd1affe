// CWorkspaceBar: the management pane ("管理面板"), docked at the frame's left. It holds the window
// a subsystem registered for it (CWindowRegistry::SetWorkspaceWindow: the block tree) and fits
// it to its client area; without one it is empty.
#pragma once

#include <memory>

#include "platform/ui/DockablePane.h"

class CWorkspaceBar : public CDockablePane {
    DECLARE_DYNAMIC(CWorkspaceBar)

public:
    CWnd* GetContent() const { return m_pContent.get(); }

protected:
    int OnCreate(LPCREATESTRUCT lpcs);
    void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    std::unique_ptr<CWnd> m_pContent;
};
