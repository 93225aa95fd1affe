/*
 * Replaces the plain differences of the table codec with a rule that predicts nets and totals from
 * the buys and sells of the same record. MakeDiff turns a record into residuals against its
 * predecessor, and UndoDiff reverses that in place. Both treat the twelve values as one array, so
 * their order in the record and the index constants must agree.
 */
#include "storage/compress/GALCompress.h"

#include <cstring>

#include "storage/compress/StgRecords.h"

namespace stg {
namespace {

// The twelve values in record order: three groups of buy, sell, net, then the net, buy and sell totals.
constexpr std::size_t kValueCount = 12;
constexpr std::size_t kGroups = 3;
constexpr std::size_t kTotDiff = 9;
constexpr std::size_t kTotBuy = 10;
constexpr std::size_t kTotSell = 11;
constexpr UINT kFirstValue = offsetof(struGAL, FrnBuy);
// The twelve values are copied as one block, so no gap may lie between the first and the last.
static_assert(offsetof(struGAL, TotSell) == kFirstValue + 8 * kTotSell);

// Values 0-7 flag bits 0-7 of byte 1, values 8-11 bits 0-3 of byte 0; the differences are the rule below.
constexpr auto kValues = JoinValues(ValueRun<8>(kFirstValue, 8, false, 8),
                                    ValueRun<4>(offsetof(struGAL, DlrDiff), 8, false, 0));

// Wrapping 64-bit arithmetic, as every stored difference does.
using Values = std::array<ULONGLONG, kValueCount>;

Values LoadValues(const BYTE* record)
{
    Values values;
    std::memcpy(values.data(), record + kFirstValue, sizeof values);
    return values;
}

void StoreValues(BYTE* record, const Values& values)
{
    std::memcpy(record + kFirstValue, values.data(), sizeof values);
}

void MakeDiff(const BYTE* previous, const BYTE* record, BYTE* diff)
{
    const Values p = LoadValues(previous);
    const Values r = LoadValues(record);
    Values d{};
    for (std::size_t g = 0; g < kGroups; ++g) {
        const std::size_t buy = 3 * g, sell = buy + 1, net = buy + 2;
        d[buy] = r[buy] - p[buy];
        d[sell] = r[sell] - p[sell];
        // With buy 120, sell 50 and net 70 the residual is 70 + 50 - 120 = 0, whatever the
        // previous record held.
        d[net] = r[net] + r[sell] - r[buy];
    }
    d[kTotDiff] = r[kTotDiff] + r[kTotSell] - r[kTotBuy];
    d[kTotBuy] = r[kTotBuy] - (r[0] + r[3] + r[6]);
    d[kTotSell] = r[kTotSell] - (r[1] + r[4] + r[7]);
    // Copies the whole record first so that the fields outside the twelve values reach the codec
    // unchanged.
    std::memcpy(diff, record, sizeof(struGAL));
    StoreValues(diff, d);
}

void UndoDiff(const BYTE* previous, BYTE* record)
{
    const Values p = LoadValues(previous);
    const Values d = LoadValues(record);
    Values r{};
    for (std::size_t g = 0; g < kGroups; ++g) {
        const std::size_t buy = 3 * g, sell = buy + 1, net = buy + 2;
        r[buy] = d[buy] + p[buy];
        r[sell] = d[sell] + p[sell];
        // Needs the restored buy and sell, not their differences: 120 + 0 - 50 = 70.
        r[net] = r[buy] + d[net] - r[sell];
    }
    r[kTotBuy] = r[0] + r[3] + r[6] + d[kTotBuy];
    r[kTotSell] = r[1] + r[4] + r[7] + d[kTotSell];
    // Comes last because it builds on both totals, which in turn need the buys and sells of all
    // groups.
    r[kTotDiff] = r[kTotBuy] + d[kTotDiff] - r[kTotSell];
    StoreValues(record, r);
}

}  // namespace

const tagCODECLAYOUT kGALLayout{sizeof(struGAL), 1, 2, kValues, MakeDiff, UndoDiff};

}  // namespace stg
