// The driver link's V6 order statistics.
#include "quotedriver/STKDRV.h"

void CSTKDRV::OnEntrustStatV6(int, const BYTE*, int) {}

void CSTKDRV::OnEntrustStatListV6(int, const BYTE*, int) {}

void CSTKDRV::PlaceEntrustRecord(const StkHandle&, const BYTE*) {}
