#include "history/TickStore.h"

#include "BaseObject/Stk.h"
#include "BaseObject/StkMarket.h"
#include "history/StkTickData.h"
#include "history/TickWriter.h"
#include "storage/Storage.h"

CTickStore::CTickStore(CStkMarket& market, CTickWriter& writer) : m_market(market), m_writer(writer) {}
CTickStore::~CTickStore() = default;
bool CTickStore::Open() { return false; }
void CTickStore::OpenDay(int) {}
std::shared_ptr<stg::CStorage> CTickStore::GetStorage(int, bool) { return {}; }
void CTickStore::CloseUnusedDays() {}
void CTickStore::CopySessionTicks(BYTE, int, int) {}
bool CTickStore::AppendTick(const StkHandle&, const stg::struTICK&) { return false; }
void CTickStore::QueueTicks(const StkHandle&, TickListPtr) {}
void CTickStore::LoadTicks(const StkHandle&, CStkTickData&, int&, int) {}
int CTickStore::GetTickCount(const StkHandle&) { return 0; }
time32_t CTickStore::GetLastTickTime(const StkHandle&) { return 0; }
UINT CTickStore::GetUpDownMask(const CStk&, const TickList&) const { return 0; }
void CTickStore::ClearStks(const StkArray&) {}
void CTickStore::DeleteStkTicks(const StkHandle&) {}
void CTickStore::ResetAll() {}
bool CTickStore::Flush() { return true; }
void CTickStore::WriteStkCaches(const StkArray&) {}
bool CTickStore::SaveCache() { return false; }
bool CTickStore::SaveResend() { return false; }
bool CTickStore::LoadCache() { return false; }
bool CTickStore::LoadResend(bool) { return false; }
std::string CTickStore::GetSideFilePath(const char*) const { return {}; }
void CTickStore::LoadTicksEx(const StkHandle& stk, TickList records) { QueueTicks(stk, std::make_shared<TickList>(std::move(records))); }
void CTickStore::MergeTicks(const TickList&, TickList&, TickList&) {}
void CTickStore::ConvertTicks(const TickList&, size_t, tagTICKDATA*, bool, float) {}
void CTickStore::ConvertTick(const stg::struTICK&, const stg::struTICK*, tagTICKDATA&, bool, float) {}
void CTickStore::DeleteStaleFiles(const std::set<int>&) {}
ULONGLONG CTickStore::TimeToKey(time32_t, int) { return 0; }
time32_t CTickStore::KeyToTime(ULONGLONG, int) { return 0; }
int CTickStore::GetTradeDate(const CStk&) const { return 0; }
CTickStore::TickKey CTickStore::MakeKey(const CStk&) { return {}; }
