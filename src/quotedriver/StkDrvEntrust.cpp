// CSTKDRV: first-generation order statistics of one security: the running minutes merged into
// its book (code 266), and the full picture (code 272) that rewrites the book from the open and
// keeps the six system data series of the self-defined data store.
#include <cstring>
#include <string>
#include <vector>

#include "BaseObject/SessionTime.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/TradeTime.h"
#include "foundation/DebugOutput.h"
#include "platform/base/CodePage.h"
#include "quotedriver/DriverPackets.h"
#include "quotedriver/STKDRV.h"
#include "quotedriver/StkDrvOrderStat.h"
#include "quotedriver/StkDrvShared.h"

namespace {

// Converted minutes the work buffer holds.
constexpr int kMaxEntrustMinutes = 222857;
// ConvertEntrustRun writes at most one converted minute per record received, so its test of the
// count against this limit is what keeps it inside the work buffer.
static_assert(kMaxEntrustMinutes * sizeof(tagDRV_MINUTE_STAT) <= CSTKDRV::DRV_BUFFER_SIZE);
constexpr int kEntrustDataCode = 26;
constexpr time32_t kDaySeconds = 86400;
// The system data series of a security, "Sys_" + its code + the value's name, in value order.
constexpr const char* kSystemSeriesNames[6] = {"BUYSHARE", "SELLSHARE", "TRADERSHARE",
                                               "BUYORDER", "SELLORDER", "TRADERORDER"};
constexpr const char* kSystemSeriesText = "系統數據";

// minuteEnds: a record stamped on a whole minute closes the minute before it.
bool ConvertMinute(const BYTE* record, bool minuteEnds, tagDRV_MINUTE_STAT& out)
{
    const auto minute = ReadWire<tagDRV_ENTRUST_MINUTE>(record);
    // Both fields are checked before MakeTime combines them. On a refusal nothing has been written
    // to out, and the caller uses the same slot for the next record.
    if (!IsDriverDate(minute.nDate) || !IsDriverTime(minute.nTime)) return false;
    out.time = MakeTime(minute.nDate, minute.nTime);
    // A record stamped 09:01:00 becomes 09:00:59 and so counts for the minute 09:00; one stamped
    // 09:01:30 keeps its time.
    if (minuteEnds && out.time % 60 == 0) --out.time;
    std::memcpy(out.nValues, minute.nValues, sizeof out.nValues);
    return true;
}

// The start of the market's first trading period of the day; 0 without hours.
time32_t MarketOpen(CStkMarket& market)
{
    const tagTRADE_TIME* hours = market.GetTradeTime();
    return hours && TradeSegmentCount(*hours) > 0 ? hours->tTimes[0][0] : 0;
}

}  // namespace

// Shared by both order statistics codes. The first record is a head naming the security and the
// minutes follow it; they end up packed in m_pBuffer, which the next conversion overwrites, so
// callers use them at once. Returns how many were converted: a head, two valid minutes and a
// second head give 2.
int CSTKDRV::ConvertEntrustRun(int count, const BYTE* records, bool minuteEnds, CStkMarket*& market, StkHandle& stk)
{
    market = nullptr;
    stk = nullptr;
    CStkData* store = GetStkData();
    if (count > kMaxEntrustMinutes) {
        OutputDebugLine("Driver order statistics: " + std::to_string(count) + " minutes exceed the work buffer; dropped");
        return 0;
    }
    // The count is tested before the marker is read, since an empty packet has no first record.
    if (!store || count < 1 || ReadWire<std::int32_t>(records) != kDrvRunMarker) return 0;
    const auto head = ReadWire<tagDRV_INDEXED_HEAD>(records);
    market = store->FindMarket(ReadCp950Field(head.szMarket));
    // The head names the security by its index in the market's configuration, not by code. Without
    // a market the code stays empty and stk null, so a caller that finds stk set may dereference
    // market.
    const std::string code = market ? market->GetCfgString(head.nIndex) : std::string();
    stk = code.empty() ? nullptr : store->FindStkInMarket(code, market);
    if (!stk) return 0;
    auto* out = reinterpret_cast<tagDRV_MINUTE_STAT*>(m_pBuffer.data());
    int n = 0;
    // Only the first run counts: a later head ends it.
    for (int i = 1; i < count; ++i) {
        const BYTE* record = records + sizeof(tagDRV_ENTRUST_MINUTE) * static_cast<std::size_t>(i);
        if (ReadWire<std::int32_t>(record) == kDrvRunMarker) break;
        // The position moves on only for a valid minute, so a bad record leaves no gap.
        if (ConvertMinute(record, minuteEnds, out[n])) ++n;
    }
    return n;
}

void CSTKDRV::DecodeEntrustMinutes(int count, const BYTE* records)
{
    CStkMarket* market = nullptr;
    StkHandle stk;
    // Here a whole-minute stamp closes the minute before; OnSystemData passes false and keeps the
    // stamps as received.
    const int n = ConvertEntrustRun(count, records, true, market, stk);
    if (stk && n > 0)
        OnEntrustMinutes(*market, stk, reinterpret_cast<const tagDRV_MINUTE_STAT*>(m_pBuffer.data()), n);
}

void CSTKDRV::OnEntrustMinutes(CStkMarket& market, const StkHandle& stk, const tagDRV_MINUTE_STAT* minutes, int count)
{
    CStkDrvOrderStat book(market, stk);
    // The change is announced only when the merge reports success, so a refused one causes no
    // notice.
    if (book.IsValid() && book.MergeMinutes(minutes, count, MarketOpen(market), Time32Now()))
        PostChange(kEntrustDataCode, stk);
}

void CSTKDRV::OnSystemData(int count, const BYTE* records)
{
    CStkMarket* market = nullptr;
    StkHandle stk;
    const int n = ConvertEntrustRun(count, records, false, market, stk);
    if (!stk || n < 1) return;
    const auto* minutes = reinterpret_cast<const tagDRV_MINUTE_STAT*>(m_pBuffer.data());
    CStkDrvOrderStat book(*market, stk);
    // The book comes first: if the rewrite is refused, the series stay as they were and no change
    // is posted.
    if (!book.RewriteFromOpen(minutes, n, MarketOpen(*market), !stk->IsIndex())) return;
    UpdateSystemSeries(stk, minutes, n);
    PostChange(kEntrustDataCode, stk);
}

void CSTKDRV::UpdateSystemSeries(const StkHandle& stk, const tagDRV_MINUTE_STAT* minutes, int count)
{
    const tagDRV_LINK_ENTRIES& e = m_entries;
    // Finding, adding and storing are all needed; saveSelfData is not tested, as it is only called
    // after a series was added.
    if (e.findSelfData.IsEmpty() || e.addSelfData.IsEmpty() || e.storeSelfData.IsEmpty()) {
        OutputDebugLine("Driver order statistics of " + stk->GetCode() + ": no self-defined data store keeps its series");
        return;
    }
    const time32_t lastMinute = minutes[count - 1].time;
    for (int k = 0; k < 6; ++k) {
        const std::string name = std::string("Sys_") + stk->GetCode() + kSystemSeriesNames[k];
        time32_t lastPoint = 0;
        if (e.findSelfData.FirstTrue(name, stk, lastPoint)) {
            // A series that already ends at the run's last minute has nothing to gain, so a
            // repeated picture is not stored twice.
            if (lastPoint == lastMinute) continue;
        } else if (e.addSelfData.FirstTrue(name, kSystemSeriesText, stk)) {
            e.saveSelfData.EachTrue();
            // Cleared again in case the failed search changed it; a new series takes the run from
            // its start.
            lastPoint = 0;
        } else {
            OutputDebugLine("Driver order statistics: the series " + name + " was refused");
            continue;
        }
        std::vector<tagSELF_DATA_POINT> points;
        for (int i = 0; i < count; ++i) {
            const time32_t t = minutes[i].time;
            // Keeps the times strictly rising and beyond what is stored. With a last point at
            // 09:02, the minutes 09:02, 09:03, 09:03 and 09:04 add 09:03 and 09:04, the first of
            // two equal times winning. Times within the first day of the epoch are left out.
            if (t > lastPoint && t > kDaySeconds && (points.empty() || t > points.back().time))
                points.push_back({t, static_cast<float>(minutes[i].nValues[k])});
        }
        // Called even when no minute passed the filter, so the store may be handed an empty list.
        e.storeSelfData.Each(name, stk, points);
    }
}
