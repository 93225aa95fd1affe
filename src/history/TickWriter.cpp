#include "history/TickWriter.h"

#include "BaseObject/StkMarket.h"

CTickWriter::CTickWriter() = default;
CTickWriter::~CTickWriter() = default;
void CTickWriter::Start() {}
void CTickWriter::Stop() {}
void CTickWriter::Shutdown() {}
void CTickWriter::RegisterMarket(CStkMarket&) {}
std::vector<CStkMarket*> CTickWriter::GetMarkets() const { return {}; }
void CTickWriter::AddRequest(CStkMarket&, StkArray) {}
void CTickWriter::AddTotal(tagTICK_TOTAL) {}
bool CTickWriter::HasTotals() { return false; }
std::vector<tagTICK_TOTAL> CTickWriter::TakeTotals() { return {}; }
void CTickWriter::ApplyTotal(const tagTICK_TOTAL&) {}
LRESULT CTickWriter::OnTickStoreEvent(WPARAM) { return 0; }
