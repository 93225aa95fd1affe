/*
 * Forwards the link's calls to the book passed in, so the rules on buffers, counts and record
 * order are those of CEntrust. CreateEntrust does more: it gives the book its buffer at once, so
 * that setting and resetting records work from the start.
 */
#include "history/EntrustLink.h"

#include "history/Entrust.h"

std::shared_ptr<CEntrust> CEntrustLink::CreateEntrust(int recordBytes, int initialBytes)
{
    // A caller that steps by another record size would misread the book, so it gets none.
    if (recordBytes != static_cast<int>(sizeof(tagENTRUST))) return nullptr;
    auto entrust = std::make_shared<CEntrust>();
    entrust->CreateBuf(initialBytes);
    return entrust;
}

bool CEntrustLink::ResetEntrust(CEntrust& entrust) { return entrust.Reset(); }
int CEntrustLink::GetEntrustCount(const CEntrust& entrust) const { return entrust.GetCount(); }
const BYTE* CEntrustLink::GetEntrustRecords(const CEntrust& entrust) const { return entrust.GetRecords(); }
bool CEntrustLink::IsEntrustChanged(const CEntrust& entrust) const { return entrust.IsChanged(); }

bool CEntrustLink::SetEntrustRecords(CEntrust& entrust, const BYTE* records, int count)
{
    return entrust.SetRecords(records, count);
}

BYTE* CEntrustLink::GetEntrustSnapshot(CEntrust& entrust) { return entrust.GetSnapshot(); }
bool CEntrustLink::IsEntrustPreOpen(const CEntrust& entrust) const { return entrust.IsPreOpen(); }
void CEntrustLink::SetEntrustPreOpen(CEntrust& entrust, bool preOpen) { entrust.SetPreOpen(preOpen); }
void CEntrustLink::SetEntrustChanged(CEntrust& entrust) { entrust.SetChanged(true); }
