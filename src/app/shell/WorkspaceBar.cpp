#include "app/shell/WorkspaceBar.h"

#include "app/WindowRegistry.h"

IMPLEMENT_DYNAMIC(CWorkspaceBar, CDockablePane)

BEGIN_MESSAGE_MAP(CWorkspaceBar, CDockablePane)
    ON_WM_CREATE()
    ON_WM_SIZE()
END_MESSAGE_MAP()

int CWorkspaceBar::OnCreate(LPCREATESTRUCT)
{
    if (Default() == -1) return -1;
    if (const CWindowRegistry::WorkspaceWindow& create = CWindowRegistry::GetWorkspaceWindow()) m_pContent = create(*this);
    return 0;
}

void CWorkspaceBar::OnSize(UINT, int cx, int cy)
{
    Default();
    if (m_pContent && m_pContent->GetSafeHwnd() != nullptr) m_pContent->MoveWindow(0, 0, cx, cy);
}
