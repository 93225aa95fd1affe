// CSTKDRV: the blocks of the published driver interface from a source other than the driver
// process. Quote records update their securities; series and text files are not kept yet.
#include <algorithm>
#include <cstring>
#include <string>

#include "BaseObject/Stk.h"
#include "foundation/DebugOutput.h"
#include "foundation/MyCriticalSection.h"
#include "quotedriver/DriverPublished.h"
#include "quotedriver/STKDRV.h"
#include "quotedriver/StkDrvV6Host.h"

namespace {

std::string FieldText(const char* field, std::size_t size)
{
    return std::string(field, strnlen(field, size));
}

}  // namespace

int CSTKDRV::OnPublishedData(DWORD code, const BYTE* block, int bytes)
{
    if (block == nullptr || bytes < static_cast<int>(sizeof(tagDRV_PUBLISHED_DATA)))
        return 0;
    tagDRV_PUBLISHED_DATA head;
    std::memcpy(&head, block, sizeof head);
    if (code != static_cast<DWORD>(kDrvPublishedQuotes) || head.nDataKind != kDrvPublishedQuotes) {
        OutputDebugLine("Published driver data of kind " + std::to_string(head.nDataKind) + " is not kept");
        return 0;
    }
    const int room = (bytes - static_cast<int>(head.nDataOffset)) / static_cast<int>(sizeof(tagDRV_REPORT));
    const int count = head.nCount < 0 ? 0 : std::min(head.nCount, head.nDataOffset <= static_cast<std::uint32_t>(bytes) ? room : 0);
    if (count < head.nCount)
        OutputDebugLine("Published driver quotes: " + std::to_string(head.nCount) + " announced, " +
                        std::to_string(count) + " held");
    StkArray changed;
    for (int i = 0; i < count; ++i) {
        tagDRV_REPORT record;
        std::memcpy(&record, block + head.nDataOffset + i * sizeof record, sizeof record);
        if (StkHandle stk = ApplyPublishedQuote(record))
            changed.push_back(stk);
    }
    AddToRecordTotal(count);
    SendChanges(changed);
    return count;
}

StkHandle CSTKDRV::ApplyPublishedQuote(const tagDRV_REPORT& record)
{
    if (m_pStore == nullptr)
        return nullptr;
    const std::string label = FieldText(record.szMarket, sizeof record.szMarket) +
                              FieldText(record.szCode, sizeof record.szCode);
    StkHandle stk = m_pStore->FindStkById(label);
    if (!stk)
        return nullptr;
    tagSTK_REPORT r = stk->CopyReport();
    if (record.fPrevClose != 0)
        r.fPrevClose = record.fPrevClose;
    r.fOpen = record.fOpen;
    r.fHigh = record.fHigh;
    r.fLow = record.fLow;
    r.fLast = record.fLast;
    r.fVolume = record.fVolume;
    r.fAmount = record.fAmount;
    for (int level = 0; level < 3; ++level) {
        r.fBuyPrice[level] = record.fBidPrice[level];
        r.fBuyVolume[level] = record.fBidVolume[level];
        r.fSellPrice[level] = record.fAskPrice[level];
        r.fSellVolume[level] = record.fAskVolume[level];
    }
    r.fBestBid = record.fBidPrice[0];
    r.fBestAsk = record.fAskPrice[0];
    r.time = record.tTime;
    r.tickTime = record.tTime;
    {
        CMyCriticalSection guard(stk->GetTickLock());
        stk->GetReport() = r;
    }
    return stk;
}
