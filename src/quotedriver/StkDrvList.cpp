// The driver link's V6 security list.
#include "quotedriver/STKDRV.h"

void CSTKDRV::OnStkListV6(int, const BYTE*, int) {}
