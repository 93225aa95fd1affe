// CSTKDRV: V6 ticks (kinds 7 and 8) into the tick store, and stored-history blocks (kind 9)
// into the markets' storage tables.
#include <cstring>
#include <memory>
#include <vector>

#include "BaseObject/FinanceData.h"
#include "BaseObject/PriceToFraction.h"
#include "BaseObject/SessionTime.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "foundation/DebugOutput.h"
#include "foundation/MyCriticalSection.h"
#include "history/Timestamp.h"
#include "platform/base/CodePage.h"
#include "quotedriver/DriverPackets.h"
#include "quotedriver/STKDRV.h"
#include "quotedriver/StkDrvV6Host.h"
#include "storage/Storage.h"

namespace {

// Only the last half hour of a tick batch reaches the recent-minute prices.
constexpr time32_t kMinutePriceWindow = 1800;
// The request key of ticks, and the request-log kind of a tick reply.
constexpr int kTickRequestKey = -2;
constexpr int kTickLogKind = 1;
// History kinds of no market, and the two tables read without a security.
constexpr int kSharedKindTw = 51;
constexpr int kSharedKindUs = 52;
constexpr int kKindFmit = 12;
constexpr int kKindFlgt = 13;
// The stored finance record: 57 int64 values, the first a time stamp.
constexpr std::size_t kStoredFinanceBytes = kFinanceWords * sizeof(std::int64_t);

bool IsSharedKind(int kind)
{
    return kind == kSharedKindTw || kind == kSharedKindUs;
}

bool IsStklessKind(int kind)
{
    return kind == kKindFmit || kind == kKindFlgt || IsSharedKind(kind);
}

// The data code of the single notice that announces a block of the file kind.
int NoticeCodeOf(int kind)
{
    switch (kind) {
    case DRV_FILE_MIN1: return 10;
    case DRV_FILE_MIN5: return 3;
    case DRV_FILE_ORDERBOOK: return 26;
    default: return 4;
    }
}

stg::struTICK MakeStoredTick(const BYTE* entry, int format, bool index)
{
    stg::struTICK tick {};
    tick.key = MakeTimestamp(ReadWire<std::int32_t>(entry + offsetof(tagV6_TICK, nDate)),
                             ReadWire<std::int32_t>(entry + offsetof(tagV6_TICK, nTime)));
    tick.format = static_cast<BYTE>(format);
    tick.price = ReadWire<std::int32_t>(entry + offsetof(tagV6_TICK, nPrice));
    tick.volume = static_cast<ULONGLONG>(static_cast<LONGLONG>(ReadWire<std::int32_t>(entry + offsetof(tagV6_TICK, nVolume))));
    tick.amount = ReadWire<ULONGLONG>(entry + offsetof(tagV6_TICK, nAmount));
    auto* book = reinterpret_cast<BYTE*>(&tick) + offsetof(stg::struTICK, ask);
    if (index) {
        std::memcpy(book, entry + offsetof(tagV6_TICK, nAsk), 2);
        std::memcpy(book + 2, entry + offsetof(tagV6_TICK, nBid), 2);
        std::memcpy(book + 8, entry + offsetof(tagV6_TICK, nAskTotal), 8);
        std::memcpy(book + 16, entry + offsetof(tagV6_TICK, nBidTotal), 8);
    } else {
        tick.side = entry[offsetof(tagV6_TICK, nStatus)];
        tick.ask[0].price = ReadWire<std::int32_t>(entry + offsetof(tagV6_TICK, nAsk));
        tick.bid[0].price = ReadWire<std::int32_t>(entry + offsetof(tagV6_TICK, nBid));
    }
    return tick;
}

time32_t EntryTime(const BYTE* entry)
{
    return MakeTime(ReadWire<std::int32_t>(entry + offsetof(tagV6_TICK, nDate)),
                    ReadWire<std::int32_t>(entry + offsetof(tagV6_TICK, nTime)));
}

// Direction, current volume, direction history and speed from the batch's last two ticks.
void ApplyLastTicks(CDriverMarket& market, const StkHandle& stk, const std::vector<stg::struTICK>& ticks)
{
    const stg::struTICK& last = ticks[ticks.size() - 1];
    const stg::struTICK& prev = ticks[ticks.size() - 2];
    if (stk->GetLastMove() == 0)
        stk->SetLastMove(last.price > prev.price ? 1 : last.price < prev.price ? -1 : 2);
    const auto traded = static_cast<std::int32_t>(static_cast<std::uint32_t>(last.volume - prev.volume));
    const int direction = market.TradeDirectionBits(stk, ticks);
    const float speed = market.GetSpeedOfChange(stk, market.GetLatestQuoteTime());
    CMyCriticalSection guard(stk->GetTickLock());
    tagSTK_REPORT& r = stk->GetReport();
    if (traded > 0 && (r.fCurVolume == 0 || r.fCurVolume == r.fVolume)) {
        r.fCurVolume = static_cast<float>(traded);
        market.SetDataChanged();
    }
    r.fDirection = static_cast<float>(direction);
    r.fRiseSpeed = speed;
}

// The finance record from its stored form: value 0 a time stamp, the rest whole numbers, of
// which 34 and 50 to 56 are kept in hundredths.
tagFINANCE_DATA FinanceFromStored(const BYTE* stored)
{
    tagFINANCE_DATA finance {};
    finance.time = TimestampToTime(ReadWire<std::int64_t>(stored));
    for (int i = 1; i < kFinanceWords; ++i) {
        float value = static_cast<float>(ReadWire<std::int64_t>(stored + sizeof(std::int64_t) * i));
        if (i == 34 || i >= 50)
            value /= 100;
        finance.fValue[i - 1] = value;
    }
    return finance;
}

}  // namespace

void CSTKDRV::OnTicksV6(int count, const BYTE* data, int bytes)
{
    const int entries = RecordsHeld(count, bytes, sizeof(tagV6_TICKS_HEAD), sizeof(tagV6_TICK));
    tagV6_TARGET target;
    if (entries < 1 || m_pHost == nullptr || !m_pHost->IsRequestOptionOn(kTickLogKind) || m_pStore == nullptr)
        return;
    if (!FindV6Target(data, offsetof(tagV6_TICKS_HEAD, szCode), sizeof(tagV6_TICKS_HEAD::szCode), false, target) ||
        target.pMarket->FeedState().bBackfilling)
        return;
    CDriverMarket* market = target.pMarket;
    const StkHandle& stk = target.stk;
    const int decimals = market->GetPriceDecimals(*stk);
    const int format = stk->GetPriceScale() == kPriceFormatCallerDecimals ? decimals : stk->GetPriceScale();
    const bool index = market->GetStkKind(*stk) == STK_KIND_INDEX;
    const BYTE* first = data + sizeof(tagV6_TICKS_HEAD);
    const time32_t lastTime = EntryTime(first + sizeof(tagV6_TICK) * static_cast<std::size_t>(entries - 1));
    auto ticks = std::make_shared<std::vector<stg::struTICK>>();
    ticks->reserve(static_cast<std::size_t>(entries));
    for (int i = 0; i < entries; ++i) {
        const BYTE* entry = first + sizeof(tagV6_TICK) * static_cast<std::size_t>(i);
        ticks->push_back(MakeStoredTick(entry, format, index));
        const time32_t t = EntryTime(entry);
        if (t > lastTime - kMinutePriceWindow)
            stk->AddMinutePrice(t, PriceToFraction(ticks->back().price, stk->GetPriceScale(), decimals));
    }
    if (ticks->size() > 1)
        ApplyLastTicks(*market, stk, *ticks);
    market->QueueTicks(stk, ticks);
    if (IsRecentRequest(*stk, kTickRequestKey)) {
        if (m_pV6Host)
            m_pV6Host->RefreshChartViews();
    } else {
        PostChange(1, stk);
        m_pHost->NotifyChartViews(stk);
    }
    stk->SetTicksReceived(true);
    LogRequest(kTickLogKind, stk, entries, entries, {}, {});
}

void CSTKDRV::OnHisBlockV6(const BYTE* data, int bytes)
{
    if (data == nullptr || bytes < static_cast<int>(sizeof(tagV6_HIS_BLOCK)) || m_pStore == nullptr ||
        m_pHost == nullptr)
        return;
    const tagV6_HIS_BLOCK head = ReadWire<tagV6_HIS_BLOCK>(data);
    const int kind = head.nFileKind;
    const std::size_t batchAt = sizeof(tagV6_HIS_BLOCK);
    if (head.nLength < 4 || static_cast<std::size_t>(head.nLength) - 4 > static_cast<std::size_t>(bytes) - batchAt) {
        OutputDebugLine("V6 history block of kind " + std::to_string(kind) + " longer than its packet: dropped");
        return;
    }
    CDriverMarket* market = nullptr;
    if (!IsSharedKind(kind) && (market = m_pStore->FindDriverMarket(ReadCp950Field(head.szMarket))) == nullptr)
        return;
    const std::shared_ptr<stg::CStorage> storage = market ? market->GetStorage(kind) : m_pStore->GetSharedStorage(kind);
    if (!storage)
        return;
    // The key is the code as the driver sent it (code page 950 bytes).
    const std::string key(head.szCode, strnlen(head.szCode, sizeof head.szCode));
    if (storage->ApplyChanges(key, static_cast<DWORD>(head.nValue), static_cast<ULONGLONG>(head.nSecond),
                              data + batchAt, static_cast<DWORD>(head.nLength - 4), true) == stg::EWriteResult::failed) {
        OutputDebugLine("V6 history block of kind " + std::to_string(kind) + " for " + key + " was not applied");
        return;
    }
    StkHandle stk;
    if (!IsStklessKind(kind) && !(stk = market->FindStk(ReadCp950Field(head.szCode))))
        return;
    if (stk)
        ApplyStoredBlock(*market, *storage, stk, kind, key);
    time32_t asked = 0;
    // A block the charts asked for, however long ago, redraws them at once; a request the
    // driver has reported done (time 0) is answered no more.
    if (IsStklessKind(kind) || (m_pStore->GetRequestTime(*stk, kind, asked) && asked != 0)) {
        m_pHost->RefreshHistoryViews(stk);
        return;
    }
    if (kind == DRV_FILE_MIN1)
        m_pHost->ClearMin1ReloadMarks(stk);
    PostChange(NoticeCodeOf(kind), stk);
    m_pHost->NotifyChartViews(stk);
}

// What a block means to its security: a new finance record, or bars cached no longer.
void CSTKDRV::ApplyStoredBlock(CDriverMarket& market, stg::CStorage& storage, const StkHandle& stk, int kind,
                               const std::string& key)
{
    if (kind == DRV_FILE_FINANCE) {
        stg::ByteString stored;
        if (!storage.ReadLast(key, stored, 1) || stored.size() < kStoredFinanceBytes)
            return;
        stk->SetFinance(FinanceFromStored(stored.data() + stored.size() - kStoredFinanceBytes));
        const float shares = stk->GetFinanceValue(kFinanceFloatShares);
        if (shares > 0) {
            CMyCriticalSection guard(stk->GetTickLock());
            stk->GetReport().fTurnover = stk->GetReport().fVolume / shares * 100;
        }
        market.SetFinanceChanged();
    }
    if (kind == DRV_FILE_SPLIT || kind == DRV_FILE_MIN5)
        stk->SetMin5HisData(nullptr);
    if (kind == DRV_FILE_SPLIT || kind == DRV_FILE_DAY)
        stk->SetDayHisData(nullptr);
}
