/*
 * Copies the enabled and checked state that an update decides into the style bits of one toolbar
 * button, found by m_nIndex.
 */
#include "platform/ui/ToolCmdUI.h"

#include "platform/ui/ToolBar.h"

void CToolCmdUI::Enable(BOOL bOn)
{
    CCmdUI::Enable(bOn);
    const int index = static_cast<int>(m_nIndex);
    const UINT style = m_pToolBar->GetButtonStyle(index);
    m_pToolBar->SetButtonStyle(index, bOn ? style & ~TBBS_DISABLED : style | TBBS_DISABLED);
}

void CToolCmdUI::SetCheck(int nCheck)
{
    CCmdUI::SetCheck(nCheck);
    const int index = static_cast<int>(m_nIndex);
    // Both check bits are cleared first, so going from 2 to 1 leaves no indeterminate bit behind.
    UINT style = m_pToolBar->GetButtonStyle(index) & ~(TBBS_CHECKED | TBBS_INDETERMINATE);
    if (nCheck == 1)
        style |= TBBS_CHECKED;
    else if (nCheck == 2)
        style |= TBBS_INDETERMINATE;
    m_pToolBar->SetButtonStyle(index, style | TBBS_CHECKBOX);
}

void CToolCmdUI::SetRadio(BOOL bOn)
{
    SetCheck(bOn ? 1 : 0);
}
