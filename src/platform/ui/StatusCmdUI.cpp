#include "platform/ui/StatusCmdUI.h"

#include "platform/ui/StatusBar.h"

void CStatusCmdUI::Enable(BOOL bOn)
{
    CCmdUI::Enable(bOn);
    const int index = static_cast<int>(m_nIndex);
    const UINT style = m_pStatusBar->GetPaneStyle(index);
    m_pStatusBar->SetPaneStyle(index, bOn ? style & ~SBPS_DISABLED : style | SBPS_DISABLED);
}

void CStatusCmdUI::SetCheck(int nCheck)
{
    CCmdUI::SetCheck(nCheck);
    const int index = static_cast<int>(m_nIndex);
    const UINT style = m_pStatusBar->GetPaneStyle(index);
    m_pStatusBar->SetPaneStyle(index, nCheck != 0 ? style | SBPS_POPOUT : style & ~SBPS_POPOUT);
}

void CStatusCmdUI::SetText(LPCSTR lpszText)
{
    CCmdUI::SetText(lpszText);
    m_pStatusBar->SetPaneText(static_cast<int>(m_nIndex), lpszText);
}
