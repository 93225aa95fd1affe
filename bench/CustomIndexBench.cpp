// CCustomIndex::CalcDayBars of an equal-weight and a total-share index of 50 members over 2,500
// day bars each, beside summing the same members' closes day by day into one array (the anchor).
// Both read the members' day bars through CStk::GetPeriodData, cached after the first pass.
#include <benchmark/benchmark.h>

#include "MedianRatioReporter.h"
#include "PairedRun.h"

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "BaseObject/FinanceData.h"
#include "BaseObject/PeriodKind.h"
#include "BaseObject/StkHisData.h"
#include "BenchMemoryHisLink.h"
#include "BenchStks.h"
#include "datamanager/CustomIndex.h"
#include "datamanager/CustomIndexStkItem.h"
#include "history/EntrustLink.h"

namespace {

// Each benchmark run builds its own tagINDEX_BENCH: a market, 50 securities with generated bars in
// an in-memory history link, and an index over them. The link is registered globally through
// SetStkHisLink, so one setup at a time may be alive, and its destructor unregisters it before the
// next is built. Run then alternates the index calculation with the plain sum over the same
// securities.
constexpr int kMembers = 50;
constexpr int kBarsPerStk = 2500;
constexpr time32_t kFirstDay = 946684800;  // 2000-01-01

struct tagINDEX_BENCH {
    CStkData store;
    CMemoryHisLink link;
    StkArray stks;
    CCustomIndex index;
    std::vector<float> sums;

    explicit tagINDEX_BENCH(int kind)
    {
        auto owned = std::make_unique<CStkMarket>(store);
        owned->SetCode("TW");
        CStkMarket* market = store.AddMarket(std::move(owned));
        SetStkHisLink(&link);
        stks = AddBenchStks(store, *market, kMembers);
        // A fixed seed gives both index kinds and every repetition the same prices, volumes and
        // finance values.
        std::mt19937 random(7);
        for (const StkHandle& stk : stks) {
            std::vector<tagHISDATA>& bars = link.m_bars[stk.get()];
            float close = 50;
            for (int d = 0; d < kBarsPerStk; ++d) {
                tagHISDATA bar{};
                bar.time = kFirstDay + d * 86400;
                bar.fOpen = close;
                // A random walk in steps of -0.5, 0 or +0.5 that stops at 1. The remainder is cast
                // to int before 1 is taken off, because in unsigned arithmetic 0 - 1 would wrap to
                // a huge number.
                close = std::max(1.0f, close + 0.5f * static_cast<float>(static_cast<int>(random() % 3) - 1));
                bar.fClose = close;
                // High and low are set half a point outside the larger and smaller of open and
                // close, so each bar is consistent.
                bar.fHigh = std::max(bar.fOpen, close) + 0.5f;
                bar.fLow = std::min(bar.fOpen, close) - 0.5f;
                bar.fVolume = static_cast<float>(1000 + random() % 5000);
                bars.push_back(bar);
            }
            tagFINANCE_DATA finance{};
            finance.fValue[0] = static_cast<float>(1000 + random() % 9000);
            stk->SetFinance(finance);
            index.AddMember(new CCustomIndexStkItem(stk), false);
        }
        index.SetWeightKind(kind);
        // The base date equals the time of the first generated bar, so the index's base falls on a
        // day for which each member has a bar.
        index.m_tBaseDate = kFirstDay;
    }
    // Runs before the members are destroyed, so the global pointer does not outlive link.
    ~tagINDEX_BENCH() { SetStkHisLink(nullptr); }

    void SumCloses()
    {
        // Resets the array on each pass; otherwise the sums would grow from one pass to the next.
        sums.assign(kBarsPerStk, 0);
        for (const StkHandle& stk : stks) {
            const std::unique_ptr<CStkHisData> bars = stk->GetPeriodData(PERIOD_DAY, 0, 1);
            // sums has kBarsPerStk entries and d is not checked against it, so a security must not
            // return more than 2,500 bars.
            for (int d = 0; d < bars->GetCount(); ++d) sums[static_cast<size_t>(d)] += (*bars)[d].fClose;
        }
    }
};

void Run(benchmark::State& state, int kind)
{
    // Built before RunPaired, so generating 125,000 bars is not timed.
    tagINDEX_BENCH x(kind);
    bench::RunPaired(
        state,
        [&] {
            x.index.CalcDayBars();
            benchmark::DoNotOptimize(x.index.m_pDayData->GetCount());
        },
        [&] {
            x.SumCloses();
            benchmark::DoNotOptimize(x.sums.data());
        });
    // Read after the run, since it needs the day data that CalcDayBars leaves in the index.
    state.counters["bars"] = x.index.m_pDayData->GetCount();
}

void EqualWeightIndex(benchmark::State& state) { Run(state, kWeightEqual); }
void TotalShareIndex(benchmark::State& state) { Run(state, kWeightTotalShares); }

}  // namespace

BENCHMARK(EqualWeightIndex)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
BENCHMARK(TotalShareIndex)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

int main(int argc, char** argv)
{
    return bench::RunBenchmarksWithRatios(argc, argv,
                                          "(anchor: the members' closes summed day by day into one array; goal: at most 3)");
}
