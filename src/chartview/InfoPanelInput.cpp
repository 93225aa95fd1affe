/*
 * Forwards paging, page-kind and scrolling calls to the information panel, which must outlive this
 * object because only a reference to it is kept.
 */
#include "chartview/InfoPanelInput.h"

#include "chartview/infopanel/StkInfoPanel.h"

CInfoPanelInput::CInfoPanelInput(CStkInfoPanel& panel, std::function<void(int)> followCursor)
    : m_panel(panel), m_followCursor(std::move(followCursor))
{
}

void CInfoPanelInput::CyclePage(BOOL bNext)
{
    m_panel.CyclePage(bNext);
}

int CInfoPanelInput::GetPageKind() const
{
    return m_panel.m_nPage;
}

void CInfoPanelInput::ScrollList(int nRows)
{
    m_panel.ScrollList(nRows);
}

void CInfoPanelInput::ScrollListPage(BOOL bDown)
{
    m_panel.OnListWheel(bDown);
}
