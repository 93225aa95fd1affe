/*
 * Both requests look the driver up at the moment of the call and keep no pointer to it; without a
 * driver the request is dropped, not queued for later.
 */
#include "chart/DriverDataLink.h"

#include "foundation/ProgramObject.h"
#include "quotedriver/STKDRV.h"

void CDriverDataLink::RequestStoredData(const std::shared_ptr<CStk>& stk, int type, const std::shared_ptr<CStk>& chart)
{
    if (CSTKDRV* pDriver = CProgramObject<CSTKDRV>::Get())
        pDriver->RequestStkData_V6(stk, type, true, chart);
}

void CDriverDataLink::RequestQuote(const std::shared_ptr<CStk>& stk, const std::shared_ptr<CStk>& chart)
{
    if (CSTKDRV* pDriver = CProgramObject<CSTKDRV>::Get())
        pDriver->RequestStkQuote(stk, chart);
}
