#include "quotedriver/StkDrvOrderStat.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <limits>

#include "BaseObject/SessionTime.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkHisLink.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/TradeSession.h"
#include "BaseObject/TradeTime.h"
#include "foundation/DebugOutput.h"
#include "platform/base/CodePage.h"
#include "quotedriver/DriverPackets.h"
#include "quotedriver/DriverProtocol.h"
#include "quotedriver/STKDRV.h"
#include "quotedriver/StkDrvShared.h"
#include "quotedriver/StkDrvV6Host.h"

namespace {

// A current entry later than this after the day's last close belongs to no minute.
constexpr time32_t kLateEntrySeconds = 300;
// The notice's data code of order statistics and their request-time key.
constexpr int kEntrustDataCode = 26;
constexpr int kEntrustRequestKey = -3;

bool SameRecord(const tagENTRUST_MINUTE& a, const tagENTRUST_MINUTE& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Record times and the sessions' minute slots meet as local wall-clock times, the offset from
// UTC read afresh for each record.
class CSlotClock {
public:
    CSlotClock() : m_offset(GetTimeZoneHours() * 3600) {}
    TradeDateTime Stamp(time32_t t) const { return TradeDateTime(std::chrono::seconds(t + m_offset)); }
    time32_t Time(TradeDateTime stamp) const
    {
        return static_cast<time32_t>(stamp.time_since_epoch().count() - m_offset);
    }

private:
    LONGLONG m_offset;
};

// Whether slot k opens a new segment (its start is not the end of the slot before).
bool OpensSegment(const std::vector<CTradeSession::Segment>& slots, std::size_t k)
{
    return k > 0 && slots[k].first != slots[k - 1].second;
}

// The slot after the one the last record closes (or the one it opens); slots.size() when none.
std::size_t SlotAfter(const std::vector<CTradeSession::Segment>& slots, TradeDateTime last)
{
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].second == last) return i + 1;
        if (slots[i].first == last) return i;
    }
    return slots.size();
}

}  // namespace

CStkDrvOrderStat::CStkDrvOrderStat(CStkMarket& market, const StkHandle& stk) : m_stk(stk), m_pLink(GetStkHisLink())
{
    if (stk->IsIndex()) {
        market.InitEntrusts();
        m_pBook = market.GetMarketEntrust();
        m_pCurrent = market.GetMarketEntrustRecord();
    } else {
        stk->GetEntrust();
        m_pBook = stk->GetEntrustObject();
        m_pCurrent = stk->GetEntrustLatest();
    }
    if (!IsValid()) return;
    const int count = m_pLink->GetEntrustCount(*m_pBook);
    const BYTE* records = m_pLink->GetEntrustRecords(*m_pBook);
    if (count < 1 || !records) return;
    m_records.resize(static_cast<std::size_t>(count));
    std::memcpy(m_records.data(), records, m_records.size() * sizeof(tagENTRUST_MINUTE));
}

std::optional<tagENTRUST_MINUTE> CStkDrvOrderStat::Convert(const tagV6_ENTRUST_STAT& entry)
{
    const std::int32_t* v = entry.nValue;  // a .. h
    const std::int64_t traded = v[4] >= 1 ? v[4] : std::int64_t{v[6]} + v[7];
    if (traded < std::numeric_limits<std::int32_t>::min() || traded > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    tagENTRUST_MINUTE record{};
    record.time = MakeTime(entry.nDate, entry.nTime);
    record.fValue[0] = static_cast<float>(v[2]);
    record.fValue[1] = static_cast<float>(v[3]);
    record.fValue[2] = static_cast<float>(v[5]);
    record.fValue[3] = static_cast<float>(v[0]);
    record.fValue[4] = static_cast<float>(v[1]);
    record.fValue[5] = static_cast<float>(traded);
    record.fValue[6] = static_cast<float>(v[6]);
    record.fValue[7] = static_cast<float>(v[7]);
    return record;
}

tagENTRUST_MINUTE CStkDrvOrderStat::GetCurrent() const
{
    tagENTRUST_MINUTE record;
    std::memcpy(&record, m_pCurrent, sizeof record);
    return record;
}

void CStkDrvOrderStat::SetCurrent(const tagENTRUST_MINUTE& record)
{
    std::memcpy(m_pCurrent, &record, sizeof record);
}

void CStkDrvOrderStat::Save()
{
    m_pLink->SetEntrustRecords(*m_pBook, reinterpret_cast<const BYTE*>(m_records.data()),
                               static_cast<int>(m_records.size()));
}

bool CStkDrvOrderStat::ApplyCurrent(const tagV6_ENTRUST_STAT& entry, bool& wantsRequest)
{
    wantsRequest = false;
    const std::optional<tagENTRUST_MINUTE> converted = Convert(entry);
    if (!converted) {
        OutputDebugLine("order statistics: an entry at " + std::to_string(entry.nTime) + " whose values do not fit is dropped");
        return false;
    }
    const tagENTRUST_MINUTE& record = *converted;
    if (BYTE* snapshot = m_pLink->GetEntrustSnapshot(*m_pBook)) std::memcpy(snapshot, &entry, sizeof entry);
    const std::shared_ptr<tagTRADE_TIME> hours = m_stk->GetTradeTime();
    const int segments = hours ? TradeSegmentCount(*hours) : 0;
    if (segments < 1) return false;
    const time32_t firstOpen = hours->tTimes[0][0];
    if (record.time > hours->tTimes[segments - 1][1] + kLateEntrySeconds) return false;

    if (!m_records.empty() && m_records.back().time < firstOpen) {
        // The first entry of a new day: yesterday's minutes go.
        SetCurrent(tagENTRUST_MINUTE{});
        m_records.clear();
        Save();
        m_pLink->SetEntrustChanged(*m_pBook);
    }
    if (record.time <= firstOpen) {
        SetCurrent(record);
        m_pLink->SetEntrustPreOpen(*m_pBook, true);
    }
    if (GetCurrent().time == 0) {
        // No array yet: an index asks for its array, a security waits for it.
        if (m_stk->IsIndex()) {
            m_pLink->SetEntrustPreOpen(*m_pBook, false);
            wantsRequest = true;
        }
        return false;
    }
    const std::size_t count = m_records.size();
    const tagENTRUST_MINUTE last = count ? m_records.back() : tagENTRUST_MINUTE{};
    if (Place(record)) Save();
    if (m_records.size() != count || (count && !SameRecord(m_records.back(), last))) m_pLink->SetEntrustChanged(*m_pBook);
    return true;
}

bool CStkDrvOrderStat::ApplyList(const BYTE* data, int count)
{
    // A list of another length changes the array even where its entries agree.
    bool changed = m_records.size() != static_cast<std::size_t>(count);
    const std::size_t kept = std::min(m_records.size(), static_cast<std::size_t>(count));
    m_records.resize(static_cast<std::size_t>(count));
    int dropped = 0;
    for (std::size_t i = 0; i < m_records.size(); ++i) {
        std::optional<tagENTRUST_MINUTE> record =
            Convert(ReadWire<tagV6_ENTRUST_STAT>(data + i * sizeof(tagV6_ENTRUST_STAT)));
        if (!record) {
            ++dropped;
            if (i >= kept && i > 0) m_records[i] = m_records[i - 1];
            continue;
        }
        if (SameRecord(*record, m_records[i])) continue;
        m_records[i] = *record;
        changed = true;
    }
    if (dropped > 0)
        OutputDebugLine("order statistics: " + std::to_string(dropped) + " entries whose values do not fit are dropped");
    if (!changed) return false;
    m_pLink->SetEntrustChanged(*m_pBook);
    if (!m_records.empty()) SetCurrent(m_records.front());
    // The latest current entry outlives the list that came before it.
    if (const BYTE* snapshot = m_pLink->GetEntrustSnapshot(*m_pBook)) {
        const auto entry = ReadWire<tagV6_ENTRUST_STAT>(snapshot);
        const std::optional<tagENTRUST_MINUTE> record = Convert(entry);
        if (record && entry.nDate > 0 && entry.nTime > 0) Place(*record);
    }
    Save();
    return true;
}

bool CStkDrvOrderStat::Place(const tagENTRUST_MINUTE& record)
{
    std::vector<tagENTRUST_MINUTE>& data = m_records;
    const std::size_t n = data.size();
    if (n > 0 && data.front().fValue[2] > 0 && record.fValue[2] == 0) return false;
    const std::shared_ptr<CTradeSession> session = m_stk->GetTradeSession();
    if (!session || session->m_minuteSlots.empty()) return false;
    const std::vector<CTradeSession::Segment>& slots = session->m_minuteSlots;
    const CSlotClock clock;
    const TradeDateTime stamp = clock.Stamp(record.time);

    if (n < 2 && stamp <= slots.front().first) {
        tagENTRUST_MINUTE first = record;
        first.time = clock.Time(slots.front().first);
        if (n == 0) data.push_back(first);
        else data.front() = first;
        return true;
    }
    if (n >= 2 && (stamp <= clock.Stamp(data.back().time) || clock.Stamp(data.back().time) == slots.back().second)) {
        const time32_t kept = data.back().time;
        data.back() = record;
        data.back().time = kept;
        return true;
    }
    std::size_t k = 0;
    if (n == 0) {
        tagENTRUST_MINUTE open{};
        open.time = clock.Time(slots.front().first);
        data.push_back(open);
    } else {
        k = SlotAfter(slots, clock.Stamp(data.back().time));
        if (k >= slots.size()) return false;  // the last record lies on no slot bound
    }
    while (k + 1 < slots.size()) {
        if (OpensSegment(slots, k) && stamp > slots[k].first && data.back().time != clock.Time(slots[k].first))
            data.back().time = clock.Time(slots[k].first);
        if (stamp <= slots[k].second) break;
        if (data.size() >= static_cast<std::size_t>(kEntrustCapacity)) return false;
        tagENTRUST_MINUTE copy = data.back();
        copy.time = clock.Time(slots[k].second);
        data.push_back(copy);
        ++k;
    }
    if (data.size() >= static_cast<std::size_t>(kEntrustCapacity)) return false;
    const TradeDateTime at = OpensSegment(slots, k) && stamp <= slots[k].first ? slots[k].first : slots[k].second;
    data.push_back(record);
    data.back().time = clock.Time(at);
    return true;
}

namespace {

// Earlier minutes (before 2008-12-24) are none the driver keeps.
constexpr time32_t kFirstMinuteTime = 1230093700;
constexpr time32_t kDaySeconds = 86400;

// The end of the minute a time closes: a minute's record is stamped at its end.
time32_t ClosedMinute(time32_t t)
{
    return (t - 1) / 60 * 60 + 60;
}

void WriteMinute(tagENTRUST_MINUTE& record, const tagDRV_MINUTE_STAT& minute)
{
    record.time = minute.time;
    for (int i = 0; i < 6; ++i) record.fValue[i] = static_cast<float>(minute.nValues[i]);
}

bool SameValues(const tagENTRUST_MINUTE& record, const tagDRV_MINUTE_STAT& minute)
{
    for (int i = 0; i < 6; ++i)
        if (record.fValue[i] != static_cast<float>(minute.nValues[i])) return false;
    return true;
}

}  // namespace

void CStkDrvOrderStat::SaveChanged()
{
    Save();
    m_pLink->SetEntrustChanged(*m_pBook);
}

bool CStkDrvOrderStat::TakeOpening(const tagDRV_MINUTE_STAT& first, time32_t open)
{
    tagENTRUST_MINUTE opening = GetCurrent();
    const bool opens = first.time == open || (first.time > open && opening.time < kDaySeconds);
    if (!opens || opening.fValue[3] != 0) return false;
    WriteMinute(opening, first);
    SetCurrent(opening);
    return true;
}

std::optional<std::size_t> CStkDrvOrderStat::MergeSlot(std::size_t cursor, time32_t t, time32_t open) const
{
    if (m_records.empty()) return 0;
    const time32_t held = m_records[cursor].time;
    if (held / 60 < t / 60 && t < open) return cursor + 1;
    const bool wholeMinute = held % 60 == 0;
    if (t > open && (wholeMinute || ClosedMinute(t) != ClosedMinute(held))) {
        if (wholeMinute && ClosedMinute(t) <= held) return std::nullopt;
        return cursor + 1;
    }
    return cursor;
}

// A slot past the array's end is only taken by a record written to it, so the array never
// holds a record that was not sent.
bool CStkDrvOrderStat::MergeMinutes(const tagDRV_MINUTE_STAT* minutes, int count, time32_t open, time32_t now)
{
    if (count < 1) return false;
    std::size_t cursor = m_records.empty() ? 0 : m_records.size() - 1;
    if (TakeOpening(minutes[0], open)) cursor = 0;
    bool changed = false;
    int dropped = 0;
    for (int i = 0; i < count; ++i) {
        const tagDRV_MINUTE_STAT& minute = minutes[i];
        if (minute.time < kFirstMinuteTime || minute.time > now + kDaySeconds) continue;
        const std::optional<std::size_t> slot = MergeSlot(cursor, minute.time, open);
        if (!slot) continue;
        if (*slot >= static_cast<std::size_t>(kEntrustCapacity)) {
            ++dropped;
            continue;
        }
        const bool fresh = *slot == m_records.size();
        if (!fresh) cursor = *slot;
        const time32_t held = fresh ? 0 : m_records[*slot].time;
        // Two records of the same time are the driver's correction of its last minute.
        const bool newer = held < minute.time || (held == minute.time && count == 2 && !SameValues(m_records[*slot], minute));
        if (!newer || (*slot > 0 && m_records[*slot - 1].time > minute.time)) continue;
        if (fresh) m_records.emplace_back();
        cursor = *slot;
        WriteMinute(m_records[cursor], minute);
        changed = true;
    }
    if (dropped > 0)
        OutputDebugLine("order statistics: " + std::to_string(dropped) + " minutes beyond the book's " +
                        std::to_string(kEntrustCapacity) + " are dropped");
    if (changed) SaveChanged();
    return changed;
}

bool CStkDrvOrderStat::RewriteFromOpen(const tagDRV_MINUTE_STAT* minutes, int count, time32_t open, bool useOpening)
{
    int first = count - 1;
    while (first >= 0 && minutes[first].time > open) --first;
    if (first < 0 || minutes[first].time != open) return true;
    if (!IsValid() || !m_pLink->GetEntrustRecords(*m_pBook)) return false;
    const std::optional<tagENTRUST_MINUTE> last = m_records.empty() ? std::nullopt : std::optional(m_records.back());
    std::vector<tagENTRUST_MINUTE> written;
    time32_t lastWritten = 0;
    for (int i = first; i + 1 < count && minutes[i].time >= open; ++i) {
        const tagDRV_MINUTE_STAT& minute = minutes[i];
        if (lastWritten != 0 && minute.time <= lastWritten) continue;
        if (minute.time == open && useOpening) {
            tagENTRUST_MINUTE opening = GetCurrent();
            WriteMinute(opening, minute);
            SetCurrent(opening);
        } else if (written.size() < static_cast<std::size_t>(kEntrustCapacity)) {
            WriteMinute(written.emplace_back(), minute);
        } else {
            continue;
        }
        lastWritten = minute.time;
    }
    if (last && last->time > lastWritten && written.size() < static_cast<std::size_t>(kEntrustCapacity))
        written.push_back(*last);
    m_records = std::move(written);
    SaveChanged();
    return true;
}

namespace {

// The market and security a statistics packet names (market, code at 3); null when unknown.
StkHandle FindEntrustStk(CStkData& store, const BYTE* data, bool needsConfig, CStkMarket*& market)
{
    const auto head = ReadWire<tagV6_TICKS_HEAD>(data);
    market = store.FindMarket(ReadCp950Field(head.szMarket));
    if (!market || (needsConfig && !market->GetConfig())) return nullptr;
    return store.FindStkInMarket(ReadCp950Field(head.szCode), market);
}

}  // namespace

void CSTKDRV::OnEntrustStatV6(int count, const BYTE* data, int nBytes)
{
    CStkData* store = GetStkData();
    if (count < 1 || !store || RecordsHeld(1, nBytes, 0, kV6EntrustStatBytes) < 1) return;
    CStkMarket* market = nullptr;
    const StkHandle stk = FindEntrustStk(*store, data, true, market);
    if (!stk) return;
    const auto entry = ReadWire<tagV6_ENTRUST_STAT>(data + kV6EntrustHeadBytes);
    if (!IsDriverDate(entry.nDate)) {
        OutputDebugLine("order statistics: an entry of date " + std::to_string(entry.nDate) + " is dropped");
        return;
    }
    CStkDrvOrderStat book(*market, stk);
    if (!book.IsValid()) return;
    bool wantsRequest = false;
    if (book.ApplyCurrent(entry, wantsRequest))
        PostChange(kEntrustDataCode, stk);
    else if (wantsRequest)
        SendStkRequest(stk);
}

void CSTKDRV::OnEntrustStatListV6(int count, const BYTE* data, int nBytes)
{
    CStkData* store = GetStkData();
    int entries = RecordsHeld(count, nBytes, kV6EntrustHeadBytes, sizeof(tagV6_ENTRUST_STAT));
    if (!store || entries < 1) return;
    if (entries > kEntrustCapacity) {
        OutputDebugLine("order statistics: a list of " + std::to_string(entries) + " minutes cut to " +
                        std::to_string(kEntrustCapacity));
        entries = kEntrustCapacity;
    }
    CStkMarket* market = nullptr;
    const StkHandle stk = FindEntrustStk(*store, data, false, market);
    if (!stk) return;
    CStkDrvOrderStat book(*market, stk);
    if (!book.IsValid() || !book.ApplyList(data + kV6EntrustHeadBytes, entries)) return;
    if (IsRecentRequest(*stk, kEntrustRequestKey)) {
        if (m_pV6Host) m_pV6Host->RefreshChartViews();
        return;
    }
    PostChange(kEntrustDataCode, stk);
}

void CSTKDRV::PlaceEntrustRecord(const StkHandle& stk, const BYTE* record)
{
    CStkData* store = GetStkData();
    CStkMarket* market = stk && store ? store->GetMarket(stk->GetMarketIndex()) : nullptr;
    if (!market) return;
    CStkDrvOrderStat book(*market, stk);
    if (book.IsValid() && book.Place(ReadWire<tagENTRUST_MINUTE>(record))) book.Save();
}
