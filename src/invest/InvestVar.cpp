/*
 * Holds the program's single instance, constructed by the first Get().
 */
#include "invest/InvestVar.h"

CInvestVar& CInvestVar::Get()
{
    static CInvestVar s_investVar;
    return s_investVar;
}
