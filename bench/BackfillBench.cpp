// A tick back-fill packet (54) of 500 securities x 200 ticks through the driver link's
// OnTickBackfill, beside the anchor: the same ticks, already converted, queued to the market's
// tick store with QueueTicks. Both sides' queued blocks are dropped between passes, untimed.
#include <benchmark/benchmark.h>

#include "MedianRatioReporter.h"
#include "PairedRun.h"

#include <memory>
#include <string>
#include <vector>

#include "BenchDriverHost.h"
#include "BenchStks.h"
#include "BaseObject/SessionTime.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "app/MarketInfos.h"
#include "history/TickStore.h"
#include "history/TickWriter.h"
#include "history/Timestamp.h"
#include "platform/base/CodePage.h"
#include "quotedriver/DriverPackets.h"
#include "quotedriver/STKDRV.h"
#include "quotedriver/StkDataDriverStore.h"

namespace {

// Builds one back-fill packet and, tick by tick, the records it should turn into, then times the
// link taking the packet apart against the tick store taking the records directly. Both paths end
// in the same tick store, so the ratio shows what decoding and converting add. The packet and the
// records are made once and reused by the passes, and the queued blocks are cleared in between.
constexpr int kStks = 500;
constexpr int kTicksPerStk = 200;
constexpr int kDate = 20240305;

// Members are destroyed from the last to the first, so the link goes before the host and driver
// store it points to, and ticks gives up its share before the writer it was built on.
struct tagBACKFILL {
    CStkData store;
    CStkMarket* market = nullptr;
    CTickWriter writer;
    std::shared_ptr<CTickStore> ticks;
    CMarketInfos definitions;
    CStkDataDriverStore driverStore {store, definitions};
    CBenchDriverHost host;
    CSTKDRV link;
    std::vector<StkHandle> stks;
    std::vector<BYTE> body;
    std::vector<std::vector<stg::struTICK>> converted;

    tagBACKFILL()
    {
        auto owned = std::make_unique<CStkMarket>(store);
        owned->SetCode("TW");
        market = store.AddMarket(std::move(owned));
        // Posted messages go nowhere, as there is no window here to receive them.
        writer.SetPostFunction([](UINT, WPARAM, LPARAM) {});
        ticks = std::make_shared<CTickStore>(*market, writer);
        market->SetTickStore(ticks);
        link.SetHost(&host);
        link.SetStore(&driverStore);
        stks = AddBenchStks(store, *market, kStks);
        MakeBody();
    }
    // Takes the link off its store and host and removes the market's share of the tick store. The
    // market lives in store, which outlasts writer, so a share left there would keep the tick
    // store beyond its writer.
    ~tagBACKFILL()
    {
        link.SetStore(nullptr);
        link.SetHost(nullptr);
        market->SetTickStore(nullptr);
    }

    // Lays out the head, then for each security a length, its code and its ticks. The converted
    // records are stored in the order of stks, so the same index finds both.
    void MakeBody()
    {
        tagDRV_BACKFILL_HEAD head {};
        WriteCp950Field(head.szMarket, "TW");
        head.nProgress = 500;
        AppendWire(body, head);
        for (const StkHandle& stk : stks) {
            // Counts the code and the ticks but not these four length bytes themselves.
            AppendWire<std::int32_t>(body, static_cast<std::int32_t>(kDrvBackfillCodeBytes + sizeof(tagDRV_BACKFILL_TICK) * kTicksPerStk));
            char code[kDrvBackfillCodeBytes] = {};
            WriteCp950Field(code, stk->GetCode());
            AppendWireBytes(body, code, sizeof code);
            std::vector<stg::struTICK> records;
            for (int t = 0; t < kTicksPerStk; ++t) {
                tagDRV_BACKFILL_TICK tick {};
                tick.nDate = kDate;
                // One tick a second from 09:00:00 as HHMMSS, carrying at 60: t = 59 gives 90059, t
                // = 60 gives 90100 and the last, t = 199, gives 90319. The carry covers minutes
                // only, so it holds for up to 3,600 ticks.
                tick.nTime = 90000 + t / 60 * 100 + t % 60;
                tick.nPrice = 5000 + t % 7;
                tick.nVolume = 10 * (t + 1);
                AppendWire(body, tick);
                stg::struTICK record {};
                record.key = MakeTimestamp(tick.nDate, tick.nTime);
                record.format = 2;
                record.price = tick.nPrice;
                record.volume = static_cast<ULONGLONG>(tick.nVolume);
                records.push_back(record);
            }
            converted.push_back(std::move(records));
        }
        // The total is known only now, so it is written over the zero in the head, which starts
        // the body; it leaves out the head's own size.
        WriteWire<std::int32_t>(body.data() + offsetof(tagDRV_BACKFILL_HEAD, nLength),
                                static_cast<std::int32_t>(body.size() - sizeof head));
    }
    void DropQueued()
    {
        ticks->ClearStks(stks);
    }
};

tagBACKFILL& Backfill()
{
    static tagBACKFILL backfill;
    return backfill;
}

// The packet through the link and the same ticks queued directly, in turn; both sides' queued
// blocks are dropped after every pass, untimed.
void BackfillPacketThroughTheLink(benchmark::State& state)
{
    tagBACKFILL& b = Backfill();
    bench::RunPaired(
        state, [&] { b.link.OnTickBackfill(b.body.data(), static_cast<int>(b.body.size())); },
        [&] {
            // Queues a copy, so the prepared records stay whole for the next pass; the copying
            // counts in the anchor's time.
            for (std::size_t i = 0; i < b.stks.size(); ++i)
                b.ticks->QueueTicks(b.stks[i], std::make_shared<std::vector<stg::struTICK>>(b.converted[i]));
        },
        [] {}, [&] { b.DropQueued(); });
}

}  // namespace

BENCHMARK(BackfillPacketThroughTheLink)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return bench::RunBenchmarksWithRatios(argc, argv, "(anchor: the converted ticks queued in the tick store; goal: at most 1.5)");
}
