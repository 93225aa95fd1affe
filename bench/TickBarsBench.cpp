// Bars and the price/volume distribution built from one security's day of 5,000 ticks
// (09:00-13:30, a random walk around 50.00), each beside a plain loop over the same ticks in
// the same run that gives the same result: bucketing into 270 minute bins, and summing into a
// sorted price vector.
#include <benchmark/benchmark.h>

#include "MedianRatioReporter.h"
#include "PairedRun.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarket.h"
#include "history/PriceVolData.h"
#include "history/StkTickData.h"
#include "history/TickBars.h"

namespace {

constexpr time32_t kOpen = 1709600400;  // 2024-03-05 09:00:00 Taipei
constexpr int kSessionSeconds = 270 * 60;
constexpr int kTicks = 5000;

// A market "TW" trading 09:00-13:30 with one security and its day of ticks.
struct tagDAY {
    CStkData store;
    CStkMarket* market = nullptr;
    StkHandle stk;
    CStkTickData ticks{kTicks};

    tagDAY()
    {
        auto owned = std::make_unique<CStkMarket>(store);
        owned->SetCode("TW");
        market = store.AddMarket(std::move(owned));
        tagTRADE_TIME& hours = *market->GetTradeTime();
        hours.nTimeZone = 8;
        hours.nSegments = 1;
        hours.wHhmm[0][0] = 900;
        hours.wHhmm[0][1] = 1330;
        market->SetTradeDate(kOpen);
        stk = std::make_shared<CStk>();
        stk->SetCode("2330");
        stk->SetMarketIndex(market->GetMarketIndex());
        stk->GetReport().time = kOpen;
        stk->GetReport().fPrevClose = 50;
        store.InsertStk(stk, *market);
        MakeTicks();
    }

    void MakeTicks()
    {
        std::mt19937 random(7);
        float price = 50;
        float volume = 0;
        for (int i = 0; i < kTicks; ++i) {
            tagTICKDATA& tick = ticks[i];
            std::memset(&tick, 0, sizeof tick);
            tick.time = kOpen + static_cast<time32_t>(static_cast<long long>(i) * (kSessionSeconds - 1) / (kTicks - 1));
            price = std::max(1.0f, price + 0.05f * static_cast<float>(static_cast<int>(random() % 3) - 1));
            volume += static_cast<float>(1 + random() % 20);
            tick.fPrice = price;
            tick.fVolume = volume;
            tick.fAmount = volume * price * 1000;
            tick.nSide = static_cast<SHORT>(1 + random() % 2);
        }
        ticks.SetCount(kTicks);
    }
};

tagDAY& Day()
{
    static tagDAY day;
    return day;
}

// The anchor: the same bars by a plain loop: each trade into the bin of its minute (open, high,
// low, close, volume, amount, trade count), the bins without a trade at the last price.
std::function<void()> MinuteBinsAnchor()
{
    return [&day = Day(), bins = std::vector<tagHISDATA>(270)]() mutable {
        float volume = 0;
        float amount = 0;
        int last = -1;
        for (int i = 0; i < day.ticks.GetCount(); ++i) {
            const tagTICKDATA& tick = day.ticks[i];
            const float price = tick.fPrice;
            const int bin = std::clamp(static_cast<int>((tick.time - kOpen - 1) / 60), 0, 269);
            tagHISDATA& bar = bins[static_cast<size_t>(bin)];
            if (bin != last) {
                for (int flat = last + 1; flat < bin; ++flat) {
                    const float close = last >= 0 ? bins[static_cast<size_t>(last)].fClose : price;
                    bins[static_cast<size_t>(flat)] =
                        tagHISDATA{kOpen + 60 * (flat + 1), close, close, close, close, 0, 0, {}};
                }
                bar = tagHISDATA{kOpen + 60 * (bin + 1), price, price, price, price, 0, 0, {}};
                last = bin;
            }
            if (price > bar.fHigh) bar.fHigh = price;
            if (price < bar.fLow) bar.fLow = price;
            bar.fClose = price;
            bar.fVolume += tick.fVolume - volume;
            bar.fAmount += tick.fAmount - amount;
            ++bar.counts.nTrades;
            volume = tick.fVolume;
            amount = tick.fAmount;
        }
        benchmark::DoNotOptimize(bins.data());
    };
}

// The anchor: the same table by a plain loop: each trade's volume and buyer part summed into a
// vector of levels sorted by price, then the shares and the largest level.
std::function<void()> SortedPriceVectorAnchor()
{
    std::vector<tagPRICE_LEVEL> reserved;
    reserved.reserve(kPriceLevelStep);
    return [&day = Day(), levels = std::move(reserved)]() mutable {
        levels.clear();
        float previous = 0;
        float total = 0;
        for (int i = 0; i < day.ticks.GetCount(); ++i) {
            const tagTICKDATA& tick = day.ticks[i];
            const float d = tick.fVolume - previous;
            previous = tick.fVolume;
            const float price = tick.fPrice;
            auto at = std::lower_bound(levels.begin(), levels.end(), price,
                                       [](const tagPRICE_LEVEL& level, float p) { return level.fPrice > p; });
            if (at == levels.end() || at->fPrice != price)
                at = levels.insert(at, tagPRICE_LEVEL{price, 0, 0, 0, 0, 0, 0, 0});
            at->fVolume += d;
            if (tick.nSide == 2) at->fBuyVolume += d;
            total += d;
        }
        float largest = 0;
        for (tagPRICE_LEVEL& level : levels) {
            level.fShare = level.fVolume / total * 100;
            largest = std::max(largest, level.fVolume);
        }
        benchmark::DoNotOptimize(largest);
        benchmark::DoNotOptimize(levels.data());
    };
}

// The minute bars of the day, and the anchor's, in turn.
void BM_BuildBarsFromTicks(benchmark::State& state)
{
    tagDAY& day = Day();
    CStkHisData bars;
    bool all = true;
    bench::RunPaired(
        state,
        [&] {
            all = all && BuildBarsFromTicks(*day.stk, false, bars, day.ticks, PERIOD_MIN1, false, false, 0) == 270;
            benchmark::DoNotOptimize(bars.GetData());
        },
        MinuteBinsAnchor());
    if (!all) state.SkipWithError("not 270 bars");
}

// The price-volume table of the day, and the anchor's, in turn.
void BM_PriceVolBuildFromTicks(benchmark::State& state)
{
    const tagDAY& day = Day();
    CPriceVolData table;
    bool room = true;
    bench::RunPaired(
        state,
        [&] {
            room = room && table.BuildFromTicks(day.ticks, false);
            benchmark::DoNotOptimize(table.GetMaxPrice());
        },
        SortedPriceVectorAnchor());
    if (!room) state.SkipWithError("no room");
}

}  // namespace

BENCHMARK(BM_BuildBarsFromTicks)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_PriceVolBuildFromTicks)->Unit(benchmark::kMicrosecond)->UseRealTime();

int main(int argc, char** argv)
{
    return bench::RunBenchmarksWithRatios(argc, argv, "(anchors: plain loops giving the same bars and price levels)");
}
