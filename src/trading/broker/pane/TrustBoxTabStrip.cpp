/*
 * Passes tab calls on to the wrapped tab control.
 */
#include "trading/broker/pane/TrustBoxTabStrip.h"

int CTrustBoxTabStrip::InsertTab(int index, const std::string& label)
{
    return static_cast<int>(m_tab.InsertItem(index, label.c_str()));
}

int CTrustBoxTabStrip::GetTabCount() const
{
    // Before the control has a window there are no tabs, and GetSelectedTab likewise answers -1.
    return m_tab.GetSafeHwnd() != nullptr ? m_tab.GetItemCount() : 0;
}

int CTrustBoxTabStrip::GetSelectedTab() const
{
    return m_tab.GetSafeHwnd() != nullptr ? m_tab.GetCurSel() : -1;
}

void CTrustBoxTabStrip::SelectTab(int index)
{
    m_tab.SetCurSel(index);
}
