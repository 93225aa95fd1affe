// The tick store on a day of trading: ticks of many securities appended one by one (as the driver
// delivers them) and written by the tick writer thread when the main window's walk selects them,
// then one security's day loaded into a tick array. Beside it the same records written raw, 110
// bytes each, into a plain file. Prints ticks per second and bytes per tick on disk of both.
// Default: 200,000 ticks; --full: 5,000,000 ticks for 2,000 securities. Options: --ticks=N --stks=N.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "foundation/MyCriticalSection.h"
#include "history/StkTickData.h"
#include "history/TickStore.h"
#include "history/TickWriter.h"
#include "storage/Storage.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct tagWorkload {
    long long ticks = 200000;
    int stks = 2000;
};

struct tagResult {
    double seconds = 0;
    ULONGLONG bytes = 0;
};

tagWorkload g_work;
tagResult g_store;
tagResult g_raw;
double g_loadSeconds = 0;
int g_loadedTicks = 0;
fs::path g_folder;

constexpr time32_t kOpen = 1709600400;  // 2024-03-05 09:00:00 Taipei
constexpr long long kWalkEvery = 20000;  // ticks between two walks of the main window
// The wall clock follows the ticks, so the walk selects caches by their age as during a session.
std::atomic<time32_t> g_now{kOpen};

double Since(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Tick n of the day: security n % stks, a second apart per round, a random walk around 50.00.
struct CTickSource {
    explicit CTickSource(int stks) : price(static_cast<size_t>(stks), 5000), volume(static_cast<size_t>(stks), 0) {}

    stg::struTICK Next(long long n)
    {
        const auto s = static_cast<size_t>(n % static_cast<long long>(price.size()));
        const auto round = static_cast<time32_t>(n / static_cast<long long>(price.size()));
        const std::uint32_t r = random();  // one draw a tick, so that making ticks costs little
        price[s] += static_cast<LONG>(r % 3) - 1;
        volume[s] += 1 + (r >> 2) % 20;
        stg::struTICK tick{};
        tick.key = static_cast<LONGLONG>(CTickStore::TimeToKey(kOpen + round, GetTimeZoneHours()));
        tick.format = 2;
        tick.price = price[s];
        tick.volume = volume[s];
        tick.amount = volume[s] * static_cast<ULONGLONG>(price[s]);
        tick.side = static_cast<BYTE>(1 + ((r >> 7) & 1));
        for (int i = 0; i < 5; ++i) {
            tick.ask[i] = {price[s] + 1 + i, static_cast<LONG>(1 + ((r >> (8 + 2 * i)) & 31))};
            tick.bid[i] = {price[s] - 1 - i, static_cast<LONG>(1 + ((r >> (9 + 2 * i)) & 31))};
        }
        return tick;
    }

    std::mt19937 random{20240305};
    std::vector<LONG> price;
    std::vector<ULONGLONG> volume;
};

bool AllWritten(const StkArray& stks)
{
    for (const StkHandle& stk : stks) {
        CMyCriticalSection guard(stk->GetTickLock());
        if (!stk->GetTickSummary().empty()) return false;
    }
    return true;
}

void StoreAppend(benchmark::State& state)
{
    for (auto _ : state) {
        const fs::path folder = g_folder / "store";
        CStkData data;
        data.SetFolders(folder.string() + "/DATA/", folder.string() + "/StkBlock/", folder.string());
        auto owned = std::make_unique<CStkMarket>(data);
        owned->SetCode("TW");
        CStkMarket* market = data.AddMarket(std::move(owned));
        StkArray stks;
        for (int i = 0; i < g_work.stks; ++i) {
            auto stk = std::make_shared<CStk>();
            stk->SetCode(std::to_string(100000 + i));
            stk->SetMarketIndex(market->GetMarketIndex());
            stk->GetReport().time = kOpen;
            data.InsertStk(stk, *market);
            stks.push_back(stk);
        }
        CTickWriter writer;
        writer.SetPostFunction([](UINT, WPARAM, LPARAM) {});
        auto store = std::make_shared<CTickStore>(*market, writer);
        market->SetTickStore(store);
        store->Open();
        writer.Enable(true);
        writer.Start();

        CTickSource source(g_work.stks);
        const Clock::time_point start = Clock::now();
        for (long long n = 0; n < g_work.ticks; ++n) {
            const StkHandle& stk = stks[static_cast<size_t>(n % g_work.stks)];
            const stg::struTICK tick = source.Next(n);
            g_now.store(CTickStore::KeyToTime(static_cast<ULONGLONG>(tick.key), GetTimeZoneHours()));
            stk->GetReport().fVolume = static_cast<float>(tick.volume);
            store->AppendTick(stk, tick);
            if (n % kWalkEvery == kWalkEvery - 1) writer.OnTickStoreEvent(0);
        }
        writer.AddRequest(*market, stks);
        while (!AllWritten(stks)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        writer.Stop();
        if (const std::shared_ptr<stg::CStorage> file = store->GetStorage(0, false)) file->Commit(true, true);
        g_store.seconds = Since(start);
        g_store.bytes = fs::file_size(folder / "DATA" / "TW" / "tick.qdb");

        CStkTickData ticks(0);
        int incremental = 0;
        const Clock::time_point load = Clock::now();
        store->LoadTicks(stks[g_work.stks / 2], ticks, incremental, 0);
        g_loadSeconds = Since(load);
        g_loadedTicks = ticks.GetCount();
        market->SetTickStore(nullptr);
    }
    state.counters["ticks_per_s"] = benchmark::Counter(static_cast<double>(g_work.ticks) / g_store.seconds);
    state.counters["bytes_per_tick"] = benchmark::Counter(static_cast<double>(g_store.bytes) / g_work.ticks);
}

void RawAppend(benchmark::State& state)
{
    for (auto _ : state) {
        const fs::path path = g_folder / "raw.bin";
        CTickSource source(g_work.stks);
        const Clock::time_point start = Clock::now();
        {
            std::ofstream out(path, std::ios::binary);
            for (long long n = 0; n < g_work.ticks; ++n) {
                const stg::struTICK tick = source.Next(n);
                out.write(reinterpret_cast<const char*>(&tick), sizeof tick);
            }
        }
        g_raw.seconds = Since(start);
        g_raw.bytes = fs::file_size(path);
    }
    state.counters["ticks_per_s"] = benchmark::Counter(static_cast<double>(g_work.ticks) / g_raw.seconds);
    state.counters["bytes_per_tick"] = benchmark::Counter(static_cast<double>(g_raw.bytes) / g_work.ticks);
}

void PrintSummary()
{
    if (g_store.seconds <= 0 || g_raw.seconds <= 0) return;
    std::printf("\n%lld ticks of %d securities\n", g_work.ticks, g_work.stks);
    std::printf("tick store: %.0f ticks/s, %.1f bytes/tick on disk\n", g_work.ticks / g_store.seconds,
                static_cast<double>(g_store.bytes) / g_work.ticks);
    std::printf("raw file:   %.0f ticks/s, %.1f bytes/tick on disk\n", g_work.ticks / g_raw.seconds,
                static_cast<double>(g_raw.bytes) / g_work.ticks);
    std::printf("one security's day: %d ticks loaded in %.2f ms\n", g_loadedTicks, g_loadSeconds * 1000);
}

void TakeOptions(int& argc, char** argv)
{
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        long long value = 0;
        if (std::strcmp(argv[i], "--full") == 0) {
            g_work.ticks = 5000000;
            g_work.stks = 2000;
        } else if (std::sscanf(argv[i], "--ticks=%lld", &value) == 1) {
            g_work.ticks = std::max(1LL, value);
        } else if (std::sscanf(argv[i], "--stks=%lld", &value) == 1) {
            g_work.stks = static_cast<int>(std::max(1LL, value));
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
}

}  // namespace

BENCHMARK(StoreAppend)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RawAppend)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    TakeOptions(argc, argv);
    benchmark::Initialize(&argc, argv);
    SetWallClockSource([] { return static_cast<LONGLONG>(g_now.load()) * 1000; });
    std::random_device seed;
    g_folder = fs::temp_directory_path() / ("lwbench-ticks-" + std::to_string(seed()));
    fs::create_directories(g_folder);
    benchmark::RunSpecifiedBenchmarks();
    PrintSummary();
    benchmark::Shutdown();
    std::error_code ec;
    fs::remove_all(g_folder, ec);
    return 0;
}
