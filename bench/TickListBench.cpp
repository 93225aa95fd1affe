// The tick list window's Refresh of one security with 100,000 ticks of the day in the tick
// store (rows with running totals, the price/volume table, the big orders, both lists' counts),
// beside loading the same ticks from the tick store alone in the same run. Goal: at most twice
// the anchor.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "MedianRatioReporter.h"
#include "PairedRun.h"
#include "app/GlobalSettings.h"
#include "foundation/MyCriticalSection.h"
#include "foundation/ProgramObject.h"
#include "history/StkTickData.h"
#include "history/TickStore.h"
#include "history/TickWriter.h"
#include "history/ui/TickListDlg.h"
#include "platform/ui/UiApplication.h"

namespace {

namespace fs = std::filesystem;

constexpr time32_t kOpen = 1709600400;  // 2024-03-05 09:00:00 Taipei
constexpr int kTicks = 100000;
constexpr ULONGLONG kTickSpacing = 160000;  // microseconds: the day runs 09:00 to 13:27

// Market "TW" with one security whose day of ticks the writer has put into the day file.
struct tagDAY {
    fs::path folder;
    CStkData data;
    CTickWriter writer;
    CStkMarket* market = nullptr;
    std::shared_ptr<CTickStore> store;
    StkHandle stk;

    tagDAY()
    {
        std::random_device seed;
        folder = fs::temp_directory_path() / ("lwbench-ticklist-" + std::to_string(seed()));
        data.SetFolders(folder.string() + "/DATA/", folder.string() + "/StkBlock/", folder.string());
        auto owned = std::make_unique<CStkMarket>(data);
        owned->SetCode("TW");
        market = data.AddMarket(std::move(owned));
        stk = std::make_shared<CStk>();
        stk->SetCode("2330");
        stk->SetName("股2330");
        stk->SetMarketIndex(market->GetMarketIndex());
        stk->GetReport().time = kOpen;
        stk->GetReport().fPrevClose = 50;
        data.InsertStk(stk, *market);
        writer.SetPostFunction([](UINT, WPARAM, LPARAM) {});
        store = std::make_shared<CTickStore>(*market, writer);
        market->SetTickStore(store);
        store->Open();
        writer.Enable(true);
        writer.Start();
        AppendTicks();
        writer.AddRequest(*market, {stk});
        while (!Written()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        writer.Stop();
    }
    ~tagDAY()
    {
        market->SetTickStore(nullptr);
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    void AppendTicks()
    {
        std::mt19937 random(20240305);
        LONG price = 5000;
        ULONGLONG volume = 0;
        const ULONGLONG first = CTickStore::TimeToKey(kOpen, GetTimeZoneHours());
        for (int i = 0; i < kTicks; ++i) {
            const std::uint32_t r = random();
            price += static_cast<LONG>(r % 3) - 1;
            volume += 1 + (r >> 2) % 400;
            stg::struTICK tick{};
            tick.key = static_cast<LONGLONG>(first + static_cast<ULONGLONG>(i + 1) * kTickSpacing);
            tick.format = 2;
            tick.price = price;
            tick.volume = volume;
            tick.amount = volume * static_cast<ULONGLONG>(price);
            tick.side = static_cast<BYTE>(1 + ((r >> 11) & 1));
            for (int k = 0; k < 5; ++k) {
                tick.ask[k] = {price + 1 + k, static_cast<LONG>(1 + k)};
                tick.bid[k] = {price - 1 - k, static_cast<LONG>(1 + k)};
            }
            stk->GetReport().fVolume = static_cast<float>(volume);
            store->AppendTick(stk, tick);
        }
    }
    bool Written()
    {
        CMyCriticalSection guard(stk->GetTickLock());
        return stk->GetTickSummary().empty();
    }
};

tagDAY& Day()
{
    static tagDAY day;
    return day;
}

// The window's Refresh and, as the anchor, the same day of ticks loaded from the tick store into
// a tick array, in turn.
void BM_TickListRefresh(benchmark::State& state)
{
    tagDAY& day = Day();
    CTickListDlg::FilterSwitch() = TRUE;  // the big orders are built as well
    CTickListDlg dlg(nullptr);
    dlg.SetStock(day.stk);
    dlg.LoadData();
    if (!dlg.CreateModeless(TRUE)) state.SkipWithError("no window");
    bool allLoaded = true;
    bench::RunPaired(
        state,
        [&] {
            dlg.Refresh();
            benchmark::DoNotOptimize(dlg.GetTickRowCount());
        },
        [&] {
            CStkTickData ticks(0);
            int incremental = 0;
            day.store->LoadTicks(day.stk, ticks, incremental, 0);
            allLoaded = allLoaded && ticks.GetCount() == kTicks;
            benchmark::DoNotOptimize(ticks.GetData());
        });
    if (!allLoaded) state.SkipWithError("not every tick loaded");
    if (dlg.GetTickRow(0).fVolume <= 0) state.SkipWithError("no rows");
    dlg.DestroyModeless();
}

}  // namespace

BENCHMARK(BM_TickListRefresh)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    CUiApplication app(argc, argv, true);
    CInstalledObject<CGlobalSettings> settings;
    return bench::RunBenchmarksWithRatios(argc, argv, "(anchor: the day loaded from the tick store; goal: at most 2)");
}
