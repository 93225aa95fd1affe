/*
 * Holds what both panels draw with: security, market, rectangle and grid pen. The pen takes its
 * colour when it is made, so a changed palette shows after ApplyColors runs again.
 */
#include "chartview/infopanel/StkInfoPanelBase.h"

#include "BaseObject/Stk.h"
#include "chart/ChartColors.h"
#include "chartview/infopanel/InfoPanelHost.h"
#include "settings/ColorEntries.h"

IMPLEMENT_DYNAMIC(CStkInfoPanelBase, CChartCtrl)

CStkInfoPanelBase::CStkInfoPanelBase(CInfoPanelHost& host) : CChartCtrl(host.GetPanelChartOwner()), m_host(host)
{
    ApplyColors();
}

void CStkInfoPanelBase::SetStock(const StkHandle& stk)
{
    m_spStk = stk;
    // Null without a stock, so readers test it first.
    m_pMarket = stk ? stk->GetMarket() : nullptr;
}

void CStkInfoPanelBase::SetPanelRect(int left, int top, int right, int bottom)
{
    m_rcPanel.SetRect(left, top, right, bottom);
}

void CStkInfoPanelBase::ApplyColors()
{
    m_penGrid.DeleteObject();
    m_penGrid.CreatePen(PS_SOLID, 1, ChartColor(CLR_AXIS_LINE));
}
