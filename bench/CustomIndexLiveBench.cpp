// One quote cycle of CCustomIndex::UpdateRealtime over 100 real-time indices of 50 members each,
// beside summing the same 5,000 last price x weight products from the members' quotes (the
// anchor). Before each cycle one member of every index trades (its volume grows), so that every
// index computes; the ticks go to a history link without a tick store on both sides alike.
#include <benchmark/benchmark.h>

#include "MedianRatioReporter.h"
#include "PairedRun.h"

#include <memory>
#include <random>
#include <vector>

#include "BaseObject/StkReport.h"
#include "BaseObject/TradeTime.h"
#include "BenchStks.h"
#include "datamanager/CustomIndex.h"
#include "datamanager/CustomIndexStkItem.h"
#include "history/EntrustLink.h"

namespace {

// The constructor lays out 100 indices with their own members, quotes and weights, and registers a
// history link that stores nothing. Each timed pass first calls Trade, which moves one member per
// index, then either updates the indices or sums the products. Both sides share the quotes and the
// cycle counter, so each pass continues from the state the previous one left.
constexpr int kIndices = 100;
constexpr int kMembers = 50;

// Answers loads with null, empty or zero and ignores the store calls, so the cycle is not measured
// together with disk work.
class CNoTickLink : public CEntrustLink {
public:
    std::unique_ptr<CStkHisData> LoadStoredHisData(const StkHandle&, int, int) override { return nullptr; }
    std::vector<StkTickPrice> LoadDayTickPrices(const StkHandle&) override { return {}; }
    int FillAuxDailySeries(const StkHandle&, const CStkHisData&) override { return 0; }
    void OpenTickStore(CStkMarket&) override {}
    void DropStkTicks(const StkHandle&) override {}
};

struct tagLIVE_BENCH {
    CStkData store;
    CNoTickLink link;
    std::vector<std::unique_ptr<CCustomIndex>> indices;
    double sum = 0;
    int cycle = 0;

    tagLIVE_BENCH()
    {
        auto owned = std::make_unique<CStkMarket>(store);
        owned->SetCode("TW");
        CStkMarket* market = store.AddMarket(std::move(owned));
        SetStkHisLink(&link);
        // Every index takes 51 consecutive securities: its own first, then its 50 members. Index 2
        // owns slot 102 and its members are slots 103 to 152, so no security is shared between
        // indices and 5,100 are needed.
        const StkArray stks = AddBenchStks(store, *market, kIndices * (kMembers + 1));
        tagTRADE_TIME hours{};
        hours.nSegments = 1;
        // One trading segment from an hour ago to 24 hours ahead, 25 hours or 1,500 minutes in
        // all. The benchmark therefore runs inside trading hours at whatever time of day it is
        // started.
        hours.tTimes[0][0] = Time32Now() - 3600;
        hours.tTimes[0][1] = Time32Now() + 24 * 3600;
        hours.nTotalMinutes = 25 * 60;
        std::mt19937 random(11);
        for (int i = 0; i < kIndices; ++i) {
            auto index = std::make_unique<CCustomIndex>();
            index->m_pStk = stks[static_cast<size_t>(i * (kMembers + 1))];
            index->m_pStk->SetOwnTradeTime(hours);
            index->m_pStk->GetReport().fPrevClose = 1000;
            for (int m = 1; m <= kMembers; ++m) {
                const StkHandle& stk = stks[static_cast<size_t>(i * (kMembers + 1) + m)];
                tagSTK_REPORT& q = stk->GetReport();
                q.fPrevClose = static_cast<float>(20 + random() % 500);
                // All prices start 1% above the previous close.
                q.fOpen = q.fHigh = q.fLow = q.fLast = q.fPrevClose * 1.01f;
                q.fVolume = static_cast<float>(100 + random() % 1000);
                auto* item = new CCustomIndexStkItem(stk);
                // Whole-number weights from 1 to 100. This is the custom slot; SumProducts reads
                // the kWeight slot of the same array.
                item->m_fValue[CCustomIndexStkItem::kCustomWeight] = static_cast<float>(1 + random() % 100);
                index->AddMember(item, false);
            }
            index->SetWeightKind(kWeightCustom);
            // Set by hand, as these members are given no finance data.
            index->m_bFinanceSummed = true;
            indices.push_back(std::move(index));
        }
    }
    // Clears the global pointer before link is destroyed.
    ~tagLIVE_BENCH() { SetStkHisLink(nullptr); }

    // One member of each index trades.
    void Trade()
    {
        ++cycle;
        for (auto& index : indices) {
            // The same member position trades in all the indices. The counter is raised first, so
            // the first cycle trades member 1, cycle 49 member 49 and cycle 50 member 0.
            tagSTK_REPORT& q = index->GetMember(cycle % kMembers)->m_pStk->GetReport();
            // Volume must change on each trade for the index to compute. It starts at 1,099 at
            // most, and a float counts in ones exactly up to 16,777,216.
            q.fVolume += 1;
            // Odd cycles put the price 2% above the previous close, even cycles 1% below it. The
            // price is derived from the previous close, not from the last price, so it cannot
            // drift over a long run.
            q.fLast = q.fPrevClose * (cycle % 2 ? 1.02f : 0.99f);
        }
    }
    void SumProducts()
    {
        sum = 0;
        for (auto& index : indices)
            for (int m = 0; m < index->GetSize(); ++m) {
                const CCustomIndexStkItem& member = *index->GetMember(m);
                sum += member.m_pStk->GetReport().fLast * member.m_fValue[CCustomIndexStkItem::kWeight];
            }
    }
};

void RealtimeCycle(benchmark::State& state)
{
    tagLIVE_BENCH x;
    bench::RunPaired(
        state,
        [&] {
            // Trade is called inside both timed passes, so its cost weighs on the two sides alike.
            x.Trade();
            for (auto& index : x.indices) index->UpdateRealtime();
            benchmark::DoNotOptimize(x.indices.front()->m_pStk->GetReport().fLast);
        },
        [&] {
            x.Trade();
            x.SumProducts();
            benchmark::DoNotOptimize(x.sum);
        });
}

}  // namespace

BENCHMARK(RealtimeCycle)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

int main(int argc, char** argv)
{
    return bench::RunBenchmarksWithRatios(
        argc, argv, "(anchor: the members' last price x weight summed over every index; goal: at most 3)");
}
