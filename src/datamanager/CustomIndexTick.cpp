#include "datamanager/CustomIndexTick.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "BaseObject/Stk.h"
#include "BaseObject/TradeTime.h"
#include "history/Timestamp.h"
#include "history/TrendTimes.h"

namespace {

constexpr LONGLONG kMicroseconds = 1000000;
constexpr size_t kRisingOffset = 30;
constexpr size_t kFallingOffset = 32;
constexpr int kMaxDecimals = 15;

// Volumes and amounts of a whole index pass the int range: 64-bit rounding, half away from zero.
ULONGLONG RoundCumulative(double v) { return v > 0 ? static_cast<ULONGLONG>(std::llround(v)) : 0; }

// The zone as the tick store reads its keys; reading it costs a look at the zone file, and every
// index writes a tick on every cycle, so it is read again once a minute.
int TickZoneHours()
{
    static std::atomic<long long> cached{-1};  // minute << 8 | (zone + 128)
    const long long minute = Time32Now() / 60;
    long long held = cached.load(std::memory_order_relaxed);
    if (held < 0 || (held >> 8) != minute) {
        held = minute << 8 | (GetTimeZoneHours() + 128);
        cached.store(held, std::memory_order_relaxed);
    }
    return static_cast<int>(held & 0xFF) - 128;
}

void PutCount(stg::struTICK& tick, size_t offset, int count)
{
    const auto value = static_cast<std::int16_t>(std::clamp(count, 0, 32767));
    std::memcpy(reinterpret_cast<BYTE*>(&tick) + offset, &value, sizeof value);
}

}  // namespace

time32_t CustomIndexTickTime(const tagTRADE_TIME& hours, time32_t now)
{
    const int segments = TradeSegmentCount(hours);
    if (segments == 0) return now;
    now = std::min(now, hours.tTimes[segments - 1][1]);
    for (int k = 0; k + 1 < segments; ++k)
        if (now > hours.tTimes[k][1] && now < hours.tTimes[k + 1][0]) return hours.tTimes[k][1];
    return now;
}

stg::struTICK MakeCustomIndexTick(const CStk& stk, time32_t t, const CustomIndexSums& sums)
{
    stg::struTICK tick;
    ResetStorageTick(tick);
    const LONGLONG local = static_cast<LONGLONG>(t) + static_cast<LONGLONG>(TickZoneHours()) * 3600;
    tick.key = MakeTimestamp(19700101, 0) + local * kMicroseconds;
    const int decimals = std::clamp(stk.GetOwnDecimals() >= 0 ? stk.GetOwnDecimals() : stk.GetPriceDecimals(), 0,
                                    kMaxDecimals);
    tick.format = static_cast<BYTE>(decimals);
    tick.price = static_cast<LONG>(std::llround(sums.value * std::pow(10.0, decimals)));
    tick.volume = RoundCumulative(sums.volume);
    tick.amount = RoundCumulative(sums.amount);
    PutCount(tick, kRisingOffset, sums.rising);
    PutCount(tick, kFallingOffset, sums.falling);
    return tick;
}
