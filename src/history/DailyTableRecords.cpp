#include "history/DailyTableRecords.h"

#include "BaseObject/Stk.h"
#include "history/HisDataBuf.h"

int DailyTableRecordSize(int) { return 0; }
int LoadDailyTableRecords(CStk&, int, CHisDataBuf&, bool) { return 0; }
