// The driver link's daily quote file and option setting files.
#include "quotedriver/STKDRV.h"

void CSTKDRV::SyncStkList() {}

void CSTKDRV::OnRatesFileV6(int, const BYTE*, int) {}

void CSTKDRV::OnOptionPrevVolV6() {}
