// The movement radar's cost on the quote road: 1,000,000 real-time quotes (500 batches of one
// trade for each of 2,000 securities) through the driver link's OnQuotesV6 with both radar sets
// running, every rule on and every security watched by both, beside BM_QuoteUpdateOnly: the same
// quotes through a second link that the radar has not joined. The securities' quote records, the
// radar's previous tick times, the pending ticks and the hits go back to their start after every
// pass, untimed.
#include <benchmark/benchmark.h>

#include "MedianRatioReporter.h"
#include "PairedRun.h"

#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "BaseObject/MktCfgV6.h"
#include "BaseObject/SessionTime.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "BenchDriverHost.h"
#include "BenchStks.h"
#include "alerts/RadarArray.h"
#include "alerts/RadarBatchSteps.h"
#include "alerts/RadarMini.h"
#include "app/MarketInfos.h"
#include "history/HisStoreLink.h"
#include "history/TickStore.h"
#include "history/TickWriter.h"
#include "platform/base/CodePage.h"
#include "quotedriver/DriverPackets.h"
#include "quotedriver/STKDRV.h"
#include "quotedriver/StkDataDriverStore.h"

namespace {

constexpr int kStks = 2000;
constexpr int kBatches = 500;
constexpr int kDate = 20240315;

const char* kConfig = R"(<?xml version="1.0" encoding="utf-8"?>
<root>
  <version>6.0.3</version>
  <general label="TW" shortname="市" name="上市" main_index="" static="0" depth="5"/>
  <openclose_list>
    <openclose id="1" trade_t0="9:00-13:30" clearjob="8:00" closejob="14:00" timezone="8"/>
  </openclose_list>
  <group_list><group id="1" name="股票"/></group_list>
  <block_list>
    <block id="1" name="股票" commo="1" sector="1" group="1">
      <class regex=".+" id="1" name="股票" type="股票" openclose="1" decimal="2"/>
    </block>
  </block_list>
</root>
)";

// One security's day as the driver sends it: a random walk of a few ticks a trade around its
// open, mostly small trades with now and then a big one, and the book a tick either side.
struct tagSIM_DAY {
    int price;
    int high;
    int low;
    int volume = 1000;
};

tagV6_REPORT NextQuote(const StkHandle& stk, tagSIM_DAY& day, int open, int tick, std::mt19937& random)
{
    day.price = std::max(100, day.price + static_cast<int>(random() % 7) * 5 - 15);
    day.high = std::max(day.high, day.price);
    day.low = std::min(day.low, day.price);
    const int lots = random() % 50 == 0 ? 600 + static_cast<int>(random() % 1000) : 1 + static_cast<int>(random() % 5);
    day.volume += lots;
    const int seconds = 9 * 3600 + tick * 5;
    tagV6_REPORT r {};
    WriteCp950Field(r.szMarket, "TW");
    WriteCp950Field(r.szCode, stk->GetCode());
    r.nQuoteDate = r.nTradeDate = kDate;
    r.nQuoteTime = r.nTradeTime = seconds / 3600 * 10000 + seconds / 60 % 60 * 100 + seconds % 60;
    r.nOpen = open;
    r.nHigh = day.high;
    r.nLow = day.low;
    r.nStatus = random() % 2 == 0 ? 2 : 0;
    r.nLast = day.price;
    r.nVolume = day.volume;
    r.nAmount = static_cast<std::int64_t>(day.volume) * day.price * 10;
    // Now and then the asks are all taken.
    const bool asksGone = random() % 200 == 0;
    for (int i = 0; i < 5; ++i) {
        r.asks[i] = {asksGone ? 0 : day.price + 5 * (i + 1), asksGone ? 0 : 10 * (i + 1) + static_cast<int>(random() % 300)};
        r.bids[i] = {day.price - 5 * (i + 1), 10 * (i + 1) + static_cast<int>(random() % 300)};
    }
    return r;
}

struct tagRADAR_BENCH {
    CStkData store;
    CStkMarket* market = nullptr;
    CTickWriter writer;
    std::shared_ptr<CTickStore> ticks;
    CHisStoreLink history {writer};
    CMarketInfos definitions;
    CStkDataDriverStore driverStore {store, definitions};
    CBenchDriverHost host;
    CSTKDRV withRadar;
    CSTKDRV quoteOnly;
    std::vector<StkHandle> stks;
    std::vector<tagSTK_REPORT> starts;
    std::vector<std::vector<BYTE>> batches;
    tagRADAR_OPTIONS marketRules;
    tagRADAR_OPTIONS watchRules;
    std::string folder = (std::filesystem::temp_directory_path() / "bench_radar/").string();
    CRadarArray marketSet {CRadarArray::kMarketList, marketRules, folder};
    CRadarArray watchSet {CRadarArray::kWatchList, watchRules, folder};
    CRadarMini tracker {marketRules};
    CRadarBatchSteps steps {marketSet, watchSet, tracker};
    int lastHits = 0;  // of both sets in the latest pass with the radar

    tagRADAR_BENCH()
    {
        auto owned = std::make_unique<CStkMarket>(store);
        owned->SetCode("TW");
        market = store.AddMarket(std::move(owned));
        auto config = std::make_shared<MKTCFG_V6>();
        config->Load(kConfig);
        market->SetConfig(config);
        market->m_feedState.bBackfilling = true;
        // The ticks stay pending in the securities, as between two runs of the tick writer.
        writer.SetPostFunction([](UINT, WPARAM, LPARAM) {});
        ticks = std::make_shared<CTickStore>(*market, writer);
        market->SetTickStore(ticks);
        SetStkHisLink(&history);
        for (CSTKDRV* link : {&withRadar, &quoteOnly}) {
            link->SetHost(&host);
            link->SetStore(&driverStore);
        }
        marketRules.bAutoRun = watchRules.bAutoRun = 1;
        marketSet.m_bRunning = watchSet.m_bRunning = 1;
        steps.JoinLink(withRadar.Entries(), "radar", 0);
        stks = AddBenchStks(store, *market, kStks);
        MakeDay();
    }
    ~tagRADAR_BENCH()
    {
        CRadarBatchSteps::LeaveLink(withRadar.Entries(), "radar");
        for (CSTKDRV* link : {&withRadar, &quoteOnly}) {
            link->SetStore(nullptr);
            link->SetHost(nullptr);
        }
        SetStkHisLink(nullptr);
        market->SetTickStore(nullptr);
    }

    void MakeDay()
    {
        std::mt19937 random(155);
        std::vector<tagSIM_DAY> days;
        std::vector<int> opens;
        for (const StkHandle& stk : stks) {
            stk->SetOwnDecimals(2);
            stk->AddFlags(STK_FLAG_MY_BLOCK | STK_FLAG_RADAR_BLOCK);
            const int open = 1000 + static_cast<int>(random() % 50000);
            tagSTK_REPORT& r = stk->GetReport();
            r.fPrevClose = static_cast<float>(open) / 100;
            r.fOpen = r.fHigh = r.fLow = r.fLast = r.fPrevClose;
            r.fVolume = 1000;
            starts.push_back(r);
            days.push_back({open, open, open});
            opens.push_back(open);
        }
        for (int b = 0; b < kBatches; ++b) {
            std::vector<BYTE>& bytes = batches.emplace_back();
            bytes.reserve(sizeof(tagV6_REPORT) * stks.size());
            for (std::size_t i = 0; i < stks.size(); ++i)
                AppendWire(bytes, NextQuote(stks[i], days[i], opens[i], b, random));
        }
    }
    void Play(CSTKDRV& link)
    {
        for (const std::vector<BYTE>& bytes : batches)
            link.OnQuotesV6(kStks, bytes.data(), static_cast<int>(bytes.size()));
    }
    void Restart()
    {
        if (marketSet.GetSize() + watchSet.GetSize() > 0)
            lastHits = marketSet.GetSize() + watchSet.GetSize();
        for (std::size_t i = 0; i < stks.size(); ++i) {
            stks[i]->GetReport() = starts[i];
            stks[i]->SetRadarScanTime(0);
        }
        ticks->ClearStks(stks);
        marketSet.DeleteAll();
        watchSet.DeleteAll();
    }
};

tagRADAR_BENCH& Bench()
{
    static tagRADAR_BENCH bench;
    return bench;
}

void BM_RadarScans(benchmark::State& state)
{
    tagRADAR_BENCH& b = Bench();
    bench::RunPaired(
        state, [&] { b.Play(b.withRadar); }, [&] { b.Play(b.quoteOnly); }, [] {}, [&] { b.Restart(); });
    state.counters["hits_a_pass"] = b.lastHits;
}

}  // namespace

BENCHMARK(BM_RadarScans)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3)->Repetitions(5);

int main(int argc, char** argv)
{
    return bench::RunBenchmarksWithRatios(
        argc, argv, "(anchor: BM_QuoteUpdateOnly, the same quotes through a link without the radar; goal: at most 1.25)");
}
