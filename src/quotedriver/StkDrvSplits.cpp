// CSTKDRV: first-generation ex-rights (code 260) and finance (code 261) records in security runs
// with indexed headers: each security's ex-rights records are added to its list, and the
// newest of its finance reports becomes its finance record.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "BaseObject/FinanceData.h"
#include "BaseObject/SessionTime.h"
#include "BaseObject/SplitData.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "foundation/DebugOutput.h"
#include "foundation/PackedNumber.h"
#include "history/StkExtData.h"
#include "platform/base/CodePage.h"
#include "quotedriver/DriverPackets.h"
#include "quotedriver/STKDRV.h"
#include "quotedriver/StkDrvShared.h"

namespace {

// Converted records the work buffer holds.
constexpr int kMaxSplitRecords = 312000;
constexpr int kMaxFinanceRecords = 27368;
static_assert(kMaxSplitRecords * sizeof(tagSPLITDATA) <= CSTKDRV::DRV_BUFFER_SIZE);
static_assert(kMaxFinanceRecords * sizeof(tagFINANCE_DATA) <= CSTKDRV::DRV_BUFFER_SIZE);
constexpr std::size_t kMaxRunCodeBytes = 11;
constexpr int kSplitLogKind = 7;
constexpr int kFinanceLogKind = 9;
// SplitStore's mode that adds the records later than a time.
constexpr int kSplitAddMode = 1;

// Local midnight of a data record's date; -1 for a date outside 1970-01-01 to 2030-12-31.
time32_t RecordDay(const BYTE* record)
{
    const auto date = ReadWire<std::int32_t>(record);
    return IsDriverDate(date) ? MakeTime(date, 0) : -1;
}

// The security code of a header's index, cut to what the market's codes may hold.
std::string RunCodeOf(CDriverMarket& market, std::int32_t index)
{
    const int limit = std::clamp(market.GetMaxCodeLength(), 0, static_cast<int>(kMaxRunCodeBytes));
    return CutToCp950Length(market.GetCfgString(index), static_cast<std::size_t>(limit));
}

bool ConvertSplit(const BYTE* record, tagSPLITDATA& out)
{
    const auto split = ReadWire<tagDRV_SPLIT>(record);
    out.time = RecordDay(record);
    if (out.time == -1)
        return false;
    out.fBonusShares = CPackedNumber(split.dwValues[0]).ToFloat();
    out.fEmployeeShares = CPackedNumber(split.dwValues[1]).ToFloat();
    out.fSubscriptionPrice = CPackedNumber(split.dwValues[2]).ToFloat();
    out.fCashDividend = CPackedNumber(split.dwValues[3]).ToFloat();
    return true;
}

bool ConvertFinance(const BYTE* record, tagFINANCE_DATA& out)
{
    out.time = RecordDay(record);
    if (out.time == -1)
        return false;
    static_assert(sizeof(tagFINANCE_DATA::fValue) == sizeof(tagDRV_FINANCE::fValues));
    std::memcpy(out.fValue, record + offsetof(tagDRV_FINANCE, fValues), sizeof out.fValue);
    return true;
}

}  // namespace

template <class Out, class Convert, class Apply>
void CSTKDRV::WalkIndexedRuns(const BYTE* records, int count, std::size_t recordSize, Convert convert, Apply apply)
{
    auto* out = reinterpret_cast<Out*>(m_pBuffer.data());
    CDriverMarket* market = nullptr;
    std::string code;
    StkHandle stk;
    int n = 0;
    auto close = [&] {
        if (stk && n > 0)
            apply(*market, stk, out, n);
        stk = nullptr;
        n = 0;
    };
    for (int i = 0; i < count; ++i) {
        const BYTE* record = records + recordSize * static_cast<std::size_t>(i);
        if (ReadWire<std::int32_t>(record) != kDrvRunMarker) {
            if (stk && convert(record, out[n]))
                ++n;
            continue;
        }
        const auto head = ReadWire<tagDRV_INDEXED_HEAD>(record);
        CDriverMarket* next = m_pStore ? m_pStore->FindDriverMarket(ReadCp950Field(head.szMarket)) : nullptr;
        const std::string nextCode = next ? RunCodeOf(*next, head.nIndex) : std::string();
        // The same security's header again continues its run.
        if (stk && next == market && nextCode == code)
            continue;
        close();
        market = next;
        code = nextCode;
        stk = market && !code.empty() ? market->FindStk(code) : nullptr;
    }
    close();
}

void CSTKDRV::DecodeSplits(int count, const BYTE* records)
{
    if (count > kMaxSplitRecords) {
        OutputDebugLine("Driver ex-rights: " + std::to_string(count) + " records exceed the work buffer; dropped");
        return;
    }
    WalkIndexedRuns<tagSPLITDATA>(records, count, sizeof(tagDRV_SPLIT), ConvertSplit,
                                  [&](CDriverMarket&, const StkHandle& stk, tagSPLITDATA* splits, int n) {
                                      OnSplitData(stk, splits, n);
                                  });
}

void CSTKDRV::DecodeFinance(int count, const BYTE* records)
{
    if (count > kMaxFinanceRecords) {
        OutputDebugLine("Driver finance: " + std::to_string(count) + " records exceed the work buffer; dropped");
        return;
    }
    WalkIndexedRuns<tagFINANCE_DATA>(records, count, sizeof(tagDRV_FINANCE), ConvertFinance,
                                     [&](CDriverMarket& market, const StkHandle& stk, tagFINANCE_DATA* reports, int n) {
                                         OnFinanceData(market, stk, reports, n);
                                     });
}

void CSTKDRV::OnSplitData(const StkHandle& stk, tagSPLITDATA* records, int count)
{
    ShiftRecordTimes(records, sizeof(tagSPLITDATA), count, GetTimeZoneHours(), true, false);
    const int added = SplitStore(*stk, records, count, kSplitAddMode, 0);
    LogRequest(kSplitLogKind, stk, count, added, {}, {});
}

// The newest report by its date; of equal dates the later one sent.
void CSTKDRV::OnFinanceData(CDriverMarket& market, const StkHandle& stk, const tagFINANCE_DATA* records, int count)
{
    const tagFINANCE_DATA* newest = records;
    for (int i = 1; i < count; ++i)
        if (records[i].time >= newest->time)
            newest = records + i;
    stk->SetFinance(*newest);
    stk->CalcDynaDataEx();
    stk->AddFlags(STK_FLAG_FINANCE_RECEIVED);
    // The market's finance records are saved with its files.
    market.SetFinanceChanged();
    LogRequest(kFinanceLogKind, stk, count, 1, {}, {});
}
