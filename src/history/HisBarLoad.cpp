#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "history/HisBarStore.h"

std::unique_ptr<CStkHisData> LoadStoredHisData(const StkHandle&, int, int) { return nullptr; }
int LoadHisBars(CStk&, std::unique_ptr<CStkHisData>&, int, int) { return 0; }
int DecodeKLineRecords(CStk&, std::unique_ptr<CStkHisData>&, int, int) { return 0; }
