#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "history/HisBarStore.h"
#include "history/HisDataBuf.h"

int SaveStkHisData(CStk&, int, const CStkHisData&) { return 0; }
int SaveHisData(CStk&, const void*, int, int, int, int, int, int, int) { return 0; }
int MergeHisRecords(const CHisDataBuf&, const void*, int, int, int* firstChanged, int, int, int, int, int, CHisDataBuf&)
{
    *firstChanged = 0;
    return 0;
}
