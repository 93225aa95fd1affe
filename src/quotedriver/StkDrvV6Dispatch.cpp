// CSTKDRV: the V6 dispatcher and what its handlers share: the security lookup, the notices to
// the windows and the request times; kinds 17 and 18.
#include <cstdint>
#include <cstring>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "foundation/DebugOutput.h"
#include "platform/base/CodePage.h"
#include "quotedriver/DriverPackets.h"
#include "quotedriver/STKDRV.h"
#include "quotedriver/StkDrvV6Host.h"

namespace {

// A reply to a request younger than this redraws the charts at once.
constexpr time32_t kRequestReplySeconds = 60;

// A NUL-terminated text inside a span; empty when the span holds no terminator.
std::string TextIn(const BYTE* data, int bytes)
{
    // The length becomes unsigned for memchr, so a negative count would turn into a huge one.
    if (bytes <= 0)
        return {};
    const auto* end = static_cast<const BYTE*>(std::memchr(data, 0, static_cast<std::size_t>(bytes)));
    return end ? ReadCp950Field(reinterpret_cast<const char*>(data), static_cast<std::size_t>(end - data))
               : std::string();
}

}  // namespace

void CSTKDRV::OnDriverDataV6(DWORD, const tagDRV_PACKET& packet)
{
    // A longer header is accepted, a shorter one is not, since the kind and count are read from
    // fixed offsets in it.
    if (packet.pHeader == nullptr || packet.nHeaderBytes < static_cast<int>(sizeof(tagV6_DATA)))
        return;
    const auto kind = ReadWire<std::int32_t>(packet.pHeader + offsetof(tagV6_DATA, nKind));
    // This is the number the sender announces, not what the packet holds; handlers such as
    // OnQuotesV6 cut it down through RecordsHeld.
    const auto count = ReadWire<std::int32_t>(packet.pHeader + offsetof(tagV6_DATA, nCount));
    const BYTE* data = packet.pRecords;
    const int bytes = packet.nRecordBytes;
    switch (kind) {
    case V6_STK_LIST:
    case V6_STK_LIST2: OnStkListV6(count, data, bytes); break;
    case V6_QUOTES: OnQuotesV6(count, data, bytes); break;
    case V6_TICKS:
    case V6_TICKS2: OnTicksV6(count, data, bytes); break;
    case V6_HIS_BLOCK: OnHisBlockV6(data, bytes); break;
    case V6_ENTRUST_STAT: OnEntrustStatV6(count, data, bytes); break;
    case V6_ORDERBOOK: OnOrderBookV6(count, data, bytes); break;
    case V6_ENTRUST_STAT_LIST: OnEntrustStatListV6(count, data, bytes); break;
    case V6_RATES_FILE: OnRatesFileV6(count, data, bytes); break;
    case V6_SYNC_LIST: SyncStkList(); break;
    case V6_OPTION_PREV_VOLUME: OnOptionPrevVolV6(); break;
    case V6_REQUEST_DONE: OnRequestDoneV6(data, bytes); break;
    case V6_DOWNLOAD_DONE: OnDownloadDoneV6(data, bytes); break;
    case V6_MARKET_RESET: OnMarketResetV6(TextIn(data, bytes)); break;
    default: break;
    }
    // The announced count is added for unknown kinds as well.
    AddToRecordTotal(count);
}

bool CSTKDRV::FindV6Target(const BYTE* record, std::size_t codeOffset, std::size_t codeBytes, bool needsConfig,
                           tagV6_TARGET& target) const
{
    if (m_pStore == nullptr)
        return false;
    // Expects the market code in the first three bytes of the record. The caller gives the place
    // and length of the security code, which lets one look-up serve several record layouts. On
    // false the target may be half filled, so it is to be used only after true.
    target.pMarket = m_pStore->FindDriverMarket(ReadCp950Field(reinterpret_cast<const char*>(record), 3));
    if (target.pMarket == nullptr || (needsConfig && !target.pMarket->HasV6Config()))
        return false;
    target.stk = target.pMarket->FindStk(ReadCp950Field(reinterpret_cast<const char*>(record) + codeOffset, codeBytes));
    return target.stk != nullptr;
}

int CSTKDRV::RecordsHeld(int count, int bytes, std::size_t headBytes, std::size_t recordBytes)
{
    // The size is checked before the subtraction below, which is unsigned and would wrap round for
    // a packet shorter than its head.
    if (count < 1 || bytes < 0 || static_cast<std::size_t>(bytes) < headBytes)
        return 0;
    // Whole records only: 1000 bytes without a head hold three records of 300, so an announced 5
    // becomes 3 while an announced 2 stays 2.
    const std::size_t held = (static_cast<std::size_t>(bytes) - headBytes) / recordBytes;
    if (static_cast<std::size_t>(count) <= held)
        return count;
    OutputDebugLine("V6 packet: " + std::to_string(count) + " records announced, " + std::to_string(held) + " held");
    return static_cast<int>(held);
}

bool CSTKDRV::IsRecentRequest(const CStk& stk, int key) const
{
    time32_t asked = 0;
    // An age of 59 seconds is recent, 60 is not. A security without a recorded time is not recent,
    // nor is one whose time OnRequestDoneV6 has set to 0.
    return m_pStore && m_pStore->GetRequestTime(stk, key, asked) && Time32Now() - asked < kRequestReplySeconds;
}

void CSTKDRV::SendChanges(const StkArray& changed)
{
    if (changed.empty() || m_pV6Host == nullptr)
        return;
    // One time is taken for the whole batch, and the securities and the store are stamped before
    // the host is told, so a window that reads them during the notice finds the new stamp.
    m_tLastStkChange = Time32Now();
    for (const StkHandle& stk : changed)
        if (stk) stk->SetQuoteStamp(m_tLastStkChange);
    if (CStkData* store = GetStkData()) store->NoteRealtimeChange(m_tLastStkChange);
    m_pV6Host->SendStkChanges(changed);
}

void CSTKDRV::PostChange(int dataCode, const StkHandle& stk)
{
    if (m_pV6Host)
        m_pV6Host->PostStkChange(dataCode, stk);
}

bool CSTKDRV::IsHighlightOn() const
{
    return m_pV6Host && m_pV6Host->IsHighlightChangesOn();
}

void CSTKDRV::OnRequestDoneV6(const BYTE* data, int bytes)
{
    constexpr std::size_t codeAt = offsetof(tagV6_REQUEST_DONE, szCode);
    tagV6_TARGET target;
    // The code takes up the rest of the packet, whose length may vary, so at least one byte must
    // follow the code's offset.
    if (bytes <= static_cast<int>(codeAt) ||
        !FindV6Target(data, codeAt, static_cast<std::size_t>(bytes) - codeAt, false, target))
        return;
    // The key is a single byte, 0 to 255; the negative request keys used elsewhere by the driver
    // cannot be ended this way.
    const int key = data[offsetof(tagV6_REQUEST_DONE, nKey)];
    time32_t asked = 0;
    // Only an existing time is set to 0, so a notice for something that was not asked for leaves
    // no new entry. The store is not null here, because FindV6Target has succeeded.
    if (m_pStore->GetRequestTime(*target.stk, key, asked))
        m_pStore->SetRequestTime(*target.stk, key, 0);
}

void CSTKDRV::OnDownloadDoneV6(const BYTE* data, int bytes)
{
    const std::string market = TextIn(data, bytes);
    // Progress shown for another market is left alone, whereas the two status texts below are
    // cleared for whichever market has finished.
    if (ReadCp950Field(m_Progress.szMarket) == market)
        m_Progress = tagDRV_PROGRESS {};
    m_strBackfillStatus.clear();
    m_strDownloadStatus.clear();
    if (m_pHost)
        m_pHost->OnDownloadDone(market);
    // From here on ApplyNewTrade stops noting the back-fill's latest time and trade for this
    // market.
    if (CDriverMarket* found = m_pStore ? m_pStore->FindDriverMarket(market) : nullptr)
        found->FeedState().bBackfilling = 0;
}
