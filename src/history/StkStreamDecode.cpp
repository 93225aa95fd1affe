#include "history/StkStreamDecode.h"

#include "BaseObject/Stk.h"
#include "history/HisDataBuf.h"

int DecodeStkStream(CStkMarket*, const std::string&, int, std::unique_ptr<CHisDataBuf>&, int, std::vector<stg::struRECFLD>*) { return 0; }
int DecodeStoredRecords(int, const stg::ByteString&, CHisDataBuf&, std::vector<stg::struRECFLD>*) { return -1; }
void QueryStkStorage(CStkMarket*, const std::string&, int, ULONGLONG*, ULONGLONG*) {}
void QueryStkStorageOfStk(const CStk&, int, ULONGLONG*, ULONGLONG*) {}
LONGLONG GetStorageUserValue(CStkMarket*, int) { return -1; }
