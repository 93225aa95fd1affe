// CSTKDRV: first-generation history bars (codes 281, 282, 283) and extension tables (codes 267
// to 270) in security runs with labelled headers, into the history store.
#include <cstdint>
#include <cstring>
#include <string>

#include "BaseObject/HisData.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "foundation/DebugOutput.h"
#include "history/HisBarStore.h"
#include "platform/base/CodePage.h"
#include "quotedriver/DriverPackets.h"
#include "quotedriver/STKDRV.h"

namespace {

// The earliest time a bar or table record may carry: anything below one day after the epoch, zero
// and negative values included, counts as no time.
constexpr time32_t kSecondsPerDay = 86400;
constexpr float kMinBarPrice = 0.0001f;
constexpr float kMaxBarHigh = 9999999.0f;
// Whole bars that fit in DRV_BUFFER_SIZE bytes. The division rounds down, so a count up to this
// limit never fills more than that many bytes.
constexpr int kBufferBars = static_cast<int>(CSTKDRV::DRV_BUFFER_SIZE / sizeof(tagHISDATA));
// The request-log kind of the extension tables; their runs are announced as day data.
constexpr int kExtLogKind = 24;
// Table notices go out under the same data code as day bars, while their log entries use the
// separate kind above.
constexpr int kExtNoticeCode = 4;
// A run header's code ends at its byte 17.
constexpr std::size_t kRunCodeBytes = 11;

// What each bar code stores, in code order (281, 282, 283).
struct tagBAR_CODE {
    int nKind;      // the period kind stored
    int nLogKind;   // the request-log kind and the notice's data code
    int nFlag;      // received from the driver
    bool bDay;
};
// Rows must stay in code order, because BarCodeOf finds them by position.
constexpr tagBAR_CODE kBarCodes[] = {
    {3, 10, STK_FLAG_MIN1_RECEIVED, false},
    {4, 3, STK_FLAG_MIN5_RECEIVED, false},
    {8, 4, STK_FLAG_DAY_RECEIVED, true},
};
static_assert(DRV_CODE_MIN5 == DRV_CODE_MIN1 + 1 && DRV_CODE_DAY == DRV_CODE_MIN1 + 2);

// The code must be one of the three bar codes, since it becomes the index with no range check: 283
// - 281 = 2 picks the day row.
const tagBAR_CODE& BarCodeOf(int code)
{
    return kBarCodes[code - DRV_CODE_MIN1];
}

// Relies on the time being the first field, which lets one function serve records of different
// sizes.
time32_t TimeAt(const BYTE* records, std::size_t size, int i)
{
    return ReadWire<time32_t>(records + size * static_cast<std::size_t>(i));
}

// A header carries the marker in the bytes where a data record has its time, so headers and data
// can share one array and one record size.
bool IsRunHead(const BYTE* record)
{
    return ReadWire<std::int32_t>(record) == kDrvRunMarker;
}

std::string RunCode(const BYTE* head)
{
    return ReadCp950Field(reinterpret_cast<const char*>(head) + offsetof(tagDRV_RUN_HEAD, szCode), kRunCodeBytes);
}

std::string RunMarket(const BYTE* head)
{
    return ReadCp950Field(reinterpret_cast<const char*>(head) + offsetof(tagDRV_RUN_HEAD, szMarket),
                          sizeof(tagDRV_RUN_HEAD::szMarket));
}

// Calls run(head, first, n) for every header followed by n > 0 data records; records before
// the first header belong to no run.
template <class Run>
void ForEachRun(BYTE* records, int count, std::size_t size, Run run)
{
    int head = -1;
    // The end is exclusive. With headers at 0 and 3, close(3) passes records 1 and 2 (n = 2); with
    // headers at 3 and 4, close(4) finds a difference of 1 and calls nothing.
    auto close = [&](int end) {
        if (head >= 0 && end - head > 1)
            run(records + size * static_cast<std::size_t>(head), records + size * static_cast<std::size_t>(head + 1),
                end - head - 1);
    };
    for (int i = 0; i < count; ++i) {
        if (IsRunHead(records + size * static_cast<std::size_t>(i))) {
            close(i);
            head = i;
        }
    }
    // The last run has no header after it, so the end of the array closes it.
    close(count);
}

// NaN fails every comparison, so it is never valid.
bool IsValidBar(const tagHISDATA& bar)
{
    // The low may exceed the high by up to 1: a low of 10.5 with a high of 10 passes, a low of
    // 11.5 does not. Each comparison is written as what must hold, which is what makes NaN fail.
    return bar.time >= kSecondsPerDay && bar.fLow <= bar.fHigh + 1 && bar.fHigh <= kMaxBarHigh &&
           bar.fOpen >= kMinBarPrice && bar.fLow >= kMinBarPrice && bar.fClose >= kMinBarPrice;
}

// The first record failing the check, -1 when all pass.
template <class Check>
int FirstBadRecord(const BYTE* records, std::size_t size, int count, Check check)
{
    for (int i = 0; i < count; ++i)
        if (!check(records + size * static_cast<std::size_t>(i)))
            return i;
    return -1;
}

void ReportBadRun(const std::string& what, const BYTE* head, int bad, int count)
{
    // The index is zero-based and the message counts from one, so bad = 0 reads as record 1.
    OutputDebugLine("Driver " + what + " of " + RunMarket(head) + RunCode(head) + ": record " + std::to_string(bad + 1) +
                    " of " + std::to_string(count) + " is out of range; the run is skipped");
}

}  // namespace

// The store's id is the market directly followed by the code. Without a store the result is null,
// and callers skip the run.
StkHandle CSTKDRV::FindRunStk(const BYTE* head) const
{
    return m_pStore ? m_pStore->FindStkById(RunMarket(head) + RunCode(head)) : nullptr;
}

// Daily records from the in-program internet driver only fill what is missing.
int CSTKDRV::StoreMode(bool daily) const
{
    // A missing host counts as an outside driver. With a non-zero driver mode, day bars and tables
    // add only missing records, while minute bars still replace what they overlap.
    const bool outsideDriver = m_pHost == nullptr || m_pHost->GetDriverMode() == 0;
    return !daily || outsideDriver ? HIS_SAVE_REPLACE_OVERLAP : HIS_SAVE_ADD_MISSING;
}

// Bars of markets the store holds, with a time of a day or more, go on.
void CSTKDRV::DecodeHisBars(int code, int count, const BYTE* records)
{
    // Checked once up front: the loop writes at most one record for each one read, so the output
    // cannot outgrow the input.
    if (count > kBufferBars) {
        OutputDebugLine("Driver bars of code " + std::to_string(code) + ": " + std::to_string(count) +
                        " records exceed the work buffer; dropped");
        return;
    }
    BYTE* out = m_pBuffer.data();
    int written = 0;
    // Set by each header and held until the next one, so a refused header takes its bars with it.
    // It starts false, which drops bars before the first header.
    bool keep = false;
    for (int i = 0; i < count; ++i) {
        const BYTE* record = records + sizeof(tagHISDATA) * static_cast<std::size_t>(i);
        // The marker test must come before the time test, because a header's first bytes are not a
        // time. A bar with too small a time is dropped alone here; left in, it would make
        // StoreBarRun reject the whole run.
        if (IsRunHead(record))
            keep = m_pStore && m_pStore->FindDriverMarket(RunMarket(record)) && !RunCode(record).empty();
        else if (ReadWire<time32_t>(record) < kSecondsPerDay)
            continue;
        if (keep)
            std::memcpy(out + sizeof(tagHISDATA) * static_cast<std::size_t>(written++), record, sizeof(tagHISDATA));
    }
    OnHisBars(code, written, out);
}

// Copies the records unfiltered, so here one bad time costs its whole run. The copy is needed
// because StoreBarRun shifts the times in place and the input is const.
void CSTKDRV::OnDayBars(int count, const BYTE* records)
{
    if (count > kBufferBars) {
        OutputDebugLine("Driver day bars: " + std::to_string(count) + " records exceed the work buffer; dropped");
        return;
    }
    // A zero or negative count must not reach memcpy, where a negative one would turn into a huge
    // size.
    if (count > 0)
        std::memcpy(m_pBuffer.data(), records, sizeof(tagHISDATA) * static_cast<std::size_t>(count));
    OnHisBars(DRV_CODE_DAY, count, m_pBuffer.data());
}

void CSTKDRV::OnHisBars(int code, int count, BYTE* records)
{
    // Record 0 is normally a header, so the first bar's time is at index 1. The line is logged
    // even when the host has bar supplements switched off.
    if (code == DRV_CODE_MIN1 && count >= 2)
        OutputDebugLine("###DecodeHistory(MIN1), StartTime=" + std::to_string(TimeAt(records, sizeof(tagHISDATA), 1)) +
                        ";EndTime=" + std::to_string(TimeAt(records, sizeof(tagHISDATA), count - 1)));
    // One record cannot hold both a header and a bar. The null test also covers StoreBarRun, which
    // uses the host without testing it again.
    if (m_pHost == nullptr || !m_pHost->IsBarSupplementOn(BarCodeOf(code).bDay) || count <= 1)
        return;
    ForEachRun(records, count, sizeof(tagHISDATA),
               [&](const BYTE* head, BYTE* bars, int n) { StoreBarRun(code, head, bars, n); });
}

void CSTKDRV::StoreBarRun(int code, const BYTE* head, BYTE* bars, int count)
{
    const StkHandle stk = FindRunStk(head);
    if (!stk)
        return;
    // All bars are checked before any is shifted or stored, so a run with one bad bar leaves the
    // security untouched.
    const int bad = FirstBadRecord(bars, sizeof(tagHISDATA), count,
                                   [](const BYTE* bar) { return IsValidBar(ReadWire<tagHISDATA>(bar)); });
    if (bad >= 0) {
        ReportBadRun("bars", head, bad, count);
        return;
    }
    const tagBAR_CODE& kind = BarCodeOf(code);
    // Set before storing, so the security is marked as received even if no bar ends up stored.
    stk->AddFlags(kind.nFlag);
    ShiftRecordTimes(bars, sizeof(tagHISDATA), count, GetTimeZoneHours(), true, kind.bDay);
    const int stored = DecodeHisRecords(*stk, bars, count, kind.nKind, StoreMode(kind.bDay), sizeof(tagHISDATA), 0, 0, 0);
    // Period data of this kind is freed before the notices go out. When nothing was stored, the
    // data is kept and nobody is notified.
    if (stored > 0) {
        stk->FreePeriodData(kind.nKind);
        PostChange(kind.nLogKind, stk);
        m_pHost->NotifyChartViews(stk);
    }
    // Logged for stored = 0 too, with the received count beside the stored one.
    LogRequest(kind.nLogKind, stk, count, stored, {}, {});
}

void CSTKDRV::OnExtHistory(int recordSize, int kind, int count, const BYTE* records)
{
    if (count < 2)
        return;
    const auto size = static_cast<std::size_t>(recordSize);
    // Record sizes differ between tables, so the limit is in bytes rather than bars. The product
    // is formed in 64 bits, because an int product could overflow and slip under the limit.
    if (static_cast<unsigned long long>(count) * size > m_pBuffer.size()) {
        OutputDebugLine("Driver table of kind " + std::to_string(kind) + ": " + std::to_string(count) +
                        " records exceed the work buffer; dropped");
        return;
    }
    std::memcpy(m_pBuffer.data(), records, size * static_cast<std::size_t>(count));
    ForEachRun(m_pBuffer.data(), count, size,
               [&](const BYTE* head, BYTE* first, int n) { StoreExtRun(recordSize, kind, head, first, n); });
}

void CSTKDRV::StoreExtRun(int recordSize, int kind, const BYTE* head, BYTE* records, int count)
{
    const StkHandle stk = FindRunStk(head);
    if (!stk)
        return;
    const auto size = static_cast<std::size_t>(recordSize);
    // Only the time is checked, as it is the one field this code knows in every table layout.
    const int bad = FirstBadRecord(records, size, count,
                                   [](const BYTE* record) { return ReadWire<time32_t>(record) >= kSecondsPerDay; });
    if (bad >= 0) {
        ReportBadRun("table of kind " + std::to_string(kind), head, bad, count);
        return;
    }
    ShiftRecordTimes(records, recordSize, count, GetTimeZoneHours(), true, true);
    // Tables are always stored as daily data, so the driver mode decides whether they replace or
    // only fill gaps. The table's kind is passed on as the kind to store.
    const int stored = DecodeHisRecords(*stk, records, count, kind, StoreMode(true), recordSize, 0, 0, 0);
    if (stored > 0)
        PostChange(kExtNoticeCode, stk);
    LogRequest(kExtLogKind, stk, count, stored, {}, {});
}
