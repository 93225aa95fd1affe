#include "trading/orderlink/PlugAutoTrade.h"

#include "foundation/ProgramObject.h"

PLUG_AUTOTRADE* PLUG_AUTOTRADE::GetInstance()
{
    return CProgramObject<PLUG_AUTOTRADE>::Get();
}

void PLUG_AUTOTRADE::SendChartPositions(const CWnd* pChartView)
{
    if (PLUG_AUTOTRADE* manager = GetInstance())
        manager->OnChartPositions(pChartView);
}
