// A full day-bar packet of the driver (code 283: 195,000 records, 1,000 securities of 194 bars
// each) decoded by the driver link and stored into a market's block files, beside handing the
// same bars, already in the program's time base, to the history store's DecodeHisRecords one
// security at a time in the same run. Both rewrite the same bars every iteration.
#include <benchmark/benchmark.h>

#include "MedianRatioReporter.h"
#include "PairedRun.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "BenchDriverHost.h"
#include "BenchStks.h"
#include "BaseObject/HisData.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarket.h"
#include "app/MarketInfos.h"
#include "history/HisBarStore.h"
#include "history/HisMarketFiles.h"
#include "platform/base/CodePage.h"
#include "quotedriver/DriverLinkHost.h"
#include "quotedriver/DriverPackets.h"
#include "quotedriver/STKDRV.h"
#include "quotedriver/StkDataDriverStore.h"

namespace {

namespace fs = std::filesystem;

constexpr int kStks = 1000;
constexpr int kBarsPerStk = 194;
constexpr time32_t kFirstClose = 1672637400;  // 2023-01-02 13:30 Taipei

// Market "TW" with its day block file in a temporary folder, its securities, the link over it
// and the packet.
struct tagHISTORY {
    fs::path folder = fs::temp_directory_path() / ("lwbench-driver-" + std::to_string(std::random_device()()));
    CStkData store;
    CStkMarket* market = nullptr;
    std::shared_ptr<CHisMarketFiles> files;
    CMarketInfos definitions;
    CStkDataDriverStore driverStore{store, definitions};
    CBenchDriverHost host;
    CSTKDRV link;
    std::vector<StkHandle> stks;
    std::vector<BYTE> packet;
    std::vector<std::vector<tagHISDATA>> converted;  // per security, in the program's time base

    tagHISTORY()
    {
        market = AddBenchHisMarket(store, folder, files);
        link.SetHost(&host);
        link.SetStore(&driverStore);
        stks = AddBenchStks(store, *market, kStks);
        MakePacket();
        // Every security's entry exists before either side is timed.
        for (std::size_t i = 0; i < stks.size(); ++i)
            DecodeHisRecords(*stks[i], converted[i].data(), kBarsPerStk, 8, HIS_SAVE_REPLACE_OVERLAP, sizeof(tagHISDATA),
                             0, 0, 0);
    }
    ~tagHISTORY()
    {
        market->SetHisFiles(nullptr);
        files.reset();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    void MakePacket()
    {
        std::mt19937 random(11);
        tagDRV_DATA header{};
        header.nCode = DRV_CODE_DAY;
        header.nCount = kStks * (kBarsPerStk + 1);
        header.dwRecords = sizeof header;
        AppendWire(packet, header);
        for (const StkHandle& stk : stks) {
            tagDRV_RUN_HEAD head{};
            head.nMarker = kDrvRunMarker;
            head.szMarket[0] = 'T';
            head.szMarket[1] = 'W';
            WriteCp950Field(head.szCode, stk->GetCode());
            AppendWire(packet, head);
            std::vector<tagHISDATA> bars(kBarsPerStk);
            float close = 50;
            for (int d = 0; d < kBarsPerStk; ++d) {
                tagHISDATA& bar = bars[static_cast<std::size_t>(d)];
                bar.time = kFirstClose - 8 * 3600 + d * 86400;
                bar.fOpen = close;
                close = std::max(1.0f, close + 0.5f * static_cast<float>(static_cast<int>(random() % 3) - 1));
                bar.fClose = close;
                bar.fHigh = std::max(bar.fOpen, close) + 0.5f;
                bar.fLow = std::min(bar.fOpen, close) - 0.5f;
                bar.fVolume = static_cast<float>(1000 + random() % 5000);
                bar.fAmount = bar.fVolume * close * 1000;
                AppendWire(packet, bar);
            }
            ShiftRecordTimes(bars.data(), sizeof(tagHISDATA), kBarsPerStk, GetTimeZoneHours(), true, true);
            converted.push_back(std::move(bars));
        }
    }

    tagDRV_PACKET Packet() const
    {
        return {DRV_PKT_QUOTE_DATA, DriverMessageCode(DRV_PKT_QUOTE_DATA), packet.data(),
                static_cast<int>(packet.size()), packet.data() + sizeof(tagDRV_DATA),
                static_cast<int>(packet.size() - sizeof(tagDRV_DATA))};
    }
};

tagHISTORY& History()
{
    static tagHISTORY history;
    return history;
}

// The packet through the link and the same bars handed to the history store, in turn.
void DayPacketThroughTheLink(benchmark::State& state)
{
    tagHISTORY& h = History();
    const tagDRV_PACKET packet = h.Packet();
    int stored = 0;
    bench::RunPaired(
        state, [&] { benchmark::DoNotOptimize(h.link.OnDriverData(packet.dwMessageCode, packet)); },
        [&] {
            for (int i = 0; i < kStks; ++i)
                stored = DecodeHisRecords(*h.stks[static_cast<std::size_t>(i)], h.converted[static_cast<std::size_t>(i)].data(),
                                          kBarsPerStk, 8, HIS_SAVE_REPLACE_OVERLAP, sizeof(tagHISDATA), 0, 0, 0);
            benchmark::DoNotOptimize(stored);
        });
    // What the last security's run stored in the last pass of each.
    state.counters["stored"] = h.link.GetRequestLog().back().nSecond;
    state.counters["anchor_stored"] = stored;
}

}  // namespace

BENCHMARK(DayPacketThroughTheLink)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return bench::RunBenchmarksWithRatios(argc, argv, "(anchor: the converted bars into the history store; goal: at most 1.3)");
}
