// The tick store on a day of trading: ticks of many securities appended one by one (as the driver
// delivers them) and written by the tick writer thread when the main window's walk selects them,
// then one security's day loaded into a tick array. Beside it the same records written raw, 110
// bytes each, into a plain file. The ticks are made before either clock starts and look like the
// simulated market's: prices on the exchange's tick grid, a few lots a trade, five levels a side.
// Both sides end with their file forced to disk. Prints the medians of the repetitions
// (--benchmark_repetitions=N): ticks per second and bytes per tick on disk of both, and the
// processor time of each side (the whole process: the tick store's writer thread included), so
// that a busy disk can neither hide nor fake a gain.
// Default: 200,000 ticks; --full: 5,000,000 ticks for 2,000 securities. Options: --ticks=N --stks=N.
#include <benchmark/benchmark.h>

#include "MedianRatioReporter.h"
#include "PairedRun.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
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
#include "platform/base/File.h"
#include "storage/Storage.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct tagWorkload {
    long long ticks = 200000;
    int stks = 2000;
};

// Every repetition's figures; the summary takes their medians.
struct tagResult {
    std::vector<double> seconds;
    std::vector<double> cpuSeconds;  // of the whole process
    ULONGLONG bytes = 0;
};

tagWorkload g_work;
tagResult g_store;
tagResult g_raw;
std::vector<double> g_loadSeconds;
int g_loadedTicks = 0;
fs::path g_folder;

constexpr time32_t kOpen = 1709600400;    // 2024-03-05 09:00:00 Taipei
constexpr long long kWalkEvery = 20000;  // ticks between two walks of the main window
constexpr int kSecondsPerRound = 6;      // a security trades about every six seconds
constexpr size_t kRawChunk = 65536;      // the raw writer's buffer
// The wall clock follows the ticks, so the walk selects caches by their age as during a session.
std::atomic<time32_t> g_now{kOpen};

double Since(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double CpuSince(std::clock_t start)
{
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

double Median(std::vector<double> values)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// The exchange's price steps in cents: 0.01 below 10, 0.05 below 50, 0.1 below 100, 0.5 below
// 500, 1 below 1000 and 5 from there.
LONG GridStep(LONG price)
{
    if (price < 1000) return 1;
    if (price < 5000) return 5;
    if (price < 10000) return 10;
    if (price < 50000) return 50;
    if (price < 100000) return 100;
    return 500;
}

struct tagTIMED_TICK {
    stg::struTICK tick;
    time32_t time;
};

// Tick n of the day: security n % stks, one round of trades every few seconds. Each security's
// price steps along the grid from a level of its own; a trade is a few lots at the ask or the bid,
// and the book's five levels a side hold a few dozen lots each.
std::vector<tagTIMED_TICK> MakeTicks()
{
    static constexpr LONG kLevels[] = {985, 2350, 4570, 8840, 15550, 47200, 62300, 128500};
    const auto stks = static_cast<size_t>(g_work.stks);
    std::mt19937 random(20240305);
    std::vector<LONG> price(stks);
    std::vector<ULONGLONG> volume(stks, 0), amount(stks, 0);
    for (size_t s = 0; s < stks; ++s) price[s] = kLevels[s % std::size(kLevels)];
    const int zone = GetTimeZoneHours();
    std::vector<tagTIMED_TICK> ticks(static_cast<size_t>(g_work.ticks));
    for (long long n = 0; n < g_work.ticks; ++n) {
        const auto s = static_cast<size_t>(n % g_work.stks);
        const auto round = static_cast<time32_t>(n / g_work.stks);
        const std::uint32_t r = random();
        const LONG step = GridStep(price[s]);
        price[s] += static_cast<LONG>(r % 5 == 0) * step - static_cast<LONG>(r % 5 == 1) * step;
        const ULONGLONG lots = 1 + (r >> 3) % 4 + ((r >> 5) % 16 == 0 ? (r >> 9) % 40 : 0);
        volume[s] += lots;
        amount[s] += lots * static_cast<ULONGLONG>(price[s]) * 10;  // 1,000 shares a lot, price in cents
        const bool buy = (r >> 15) & 1;
        tagTIMED_TICK& timed = ticks[static_cast<size_t>(n)];
        timed.time = kOpen + round * kSecondsPerRound + static_cast<time32_t>((r >> 16) % kSecondsPerRound);
        stg::struTICK& tick = timed.tick;
        tick = stg::struTICK{};
        tick.key = static_cast<LONGLONG>(CTickStore::TimeToKey(timed.time, zone));
        tick.format = 2;
        tick.price = price[s];
        tick.volume = volume[s];
        tick.amount = amount[s];
        tick.side = static_cast<BYTE>(buy ? 1 : 2);
        LONG ask = buy ? price[s] : price[s] + step;
        LONG bid = buy ? price[s] - step : price[s];
        for (int i = 0; i < 5; ++i) {
            tick.ask[i] = {ask, static_cast<LONG>(1 + random() % 60)};
            tick.bid[i] = {bid, static_cast<LONG>(1 + random() % 60)};
            ask += GridStep(ask);
            bid -= GridStep(bid - 1);
        }
    }
    return ticks;
}

const std::vector<tagTIMED_TICK>& Ticks()
{
    static const std::vector<tagTIMED_TICK> ticks = MakeTicks();
    return ticks;
}

bool AllWritten(const StkArray& stks)
{
    for (const StkHandle& stk : stks) {
        CMyCriticalSection guard(stk->GetTickLock());
        if (!stk->GetTickSummary().empty()) return false;
    }
    return true;
}

double StoreAppend()
{
    const std::vector<tagTIMED_TICK>& made = Ticks();
    {
        const fs::path folder = g_folder / "store";
        fs::remove_all(folder);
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

        const Clock::time_point start = Clock::now();
        const std::clock_t cpu = std::clock();
        for (long long n = 0; n < g_work.ticks; ++n) {
            const StkHandle& stk = stks[static_cast<size_t>(n % g_work.stks)];
            const tagTIMED_TICK& timed = made[static_cast<size_t>(n)];
            g_now.store(timed.time);
            stk->GetReport().fVolume = static_cast<float>(timed.tick.volume);
            store->AppendTick(stk, timed.tick);
            if (n % kWalkEvery == kWalkEvery - 1) writer.OnTickStoreEvent(0);
        }
        writer.AddRequest(*market, stks);
        while (!AllWritten(stks)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        writer.Stop();
        if (const std::shared_ptr<stg::CStorage> file = store->GetStorage(0, false)) {
            file->Commit(true, true);
            file->Flush();
        }
        g_store.seconds.push_back(Since(start));
        g_store.cpuSeconds.push_back(CpuSince(cpu));
        g_store.bytes = fs::file_size(folder / "DATA" / "TW" / "tick.qdb");

        CStkTickData ticks(0);
        int incremental = 0;
        const Clock::time_point load = Clock::now();
        store->LoadTicks(stks[static_cast<size_t>(g_work.stks / 2)], ticks, incremental, 0);
        g_loadSeconds.push_back(Since(load));
        g_loadedTicks = ticks.GetCount();
        market->SetTickStore(nullptr);
    }
    return g_store.seconds.back();
}

// The records as they are, through a 64 KB buffer, and the file forced to disk at the end.
double RawAppend()
{
    const std::vector<tagTIMED_TICK>& made = Ticks();
    std::vector<BYTE> buffer;
    buffer.reserve(kRawChunk);
    {
        const fs::path path = g_folder / "raw.bin";
        // The pass before's file goes untimed, as the tick store's folder does: the disk is
        // mounted with discard, and freeing blocks already written out waits for the disk, or not.
        std::error_code ec;
        fs::remove(path, ec);
        const Clock::time_point start = Clock::now();
        const std::clock_t cpu = std::clock();
        {
            CFile out(path.string(), CFile::modeCreate | CFile::modeReadWrite | CFile::osWriteThrough);
            for (const tagTIMED_TICK& timed : made) {
                if (buffer.size() + sizeof timed.tick > kRawChunk) {
                    out.Write(buffer.data(), static_cast<UINT>(buffer.size()));
                    buffer.clear();
                }
                const auto* bytes = reinterpret_cast<const BYTE*>(&timed.tick);
                buffer.insert(buffer.end(), bytes, bytes + sizeof timed.tick);
            }
            out.Write(buffer.data(), static_cast<UINT>(buffer.size()));
            buffer.clear();
            out.Flush();
        }
        g_raw.seconds.push_back(Since(start));
        g_raw.cpuSeconds.push_back(CpuSince(cpu));
        g_raw.bytes = fs::file_size(path);
    }
    return g_raw.seconds.back();
}

// The tick store's pass and the raw file's in turn, each timed by itself (without making its
// folder or removing the file of the pass before); ours_ms and anchor_ms are this repetition's
// means for the median report.
void Append(benchmark::State& state)
{
    // One pass of each runs first, untimed, as bench/PairedRun.h does: the first pass of a
    // process pays for growing its heap and the files' first blocks.
    static const bool warmed = [] {
        StoreAppend();
        RawAppend();
        g_store = tagResult{};
        g_raw = tagResult{};
        g_loadSeconds.clear();
        return true;
    }();
    (void)warmed;
    double store = 0;
    double raw = 0;
    double storeCpu = 0;
    double rawCpu = 0;
    for (auto _ : state) {
        store += StoreAppend();
        storeCpu += g_store.cpuSeconds.back();
        raw += RawAppend();
        rawCpu += g_raw.cpuSeconds.back();
    }
    const auto passes = static_cast<double>(state.iterations());
    state.counters["ours_ms"] = store * 1000 / passes;
    state.counters["anchor_ms"] = raw * 1000 / passes;
    state.counters["ours_cpu_ms"] = storeCpu * 1000 / passes;
    state.counters["anchor_cpu_ms"] = rawCpu * 1000 / passes;
    state.counters["ratio"] = store / raw;
    state.counters["bytes_per_tick"] = static_cast<double>(g_store.bytes) / static_cast<double>(g_work.ticks);
}

void PrintSummary()
{
    const double store = Median(g_store.seconds), raw = Median(g_raw.seconds);
    if (store <= 0 || raw <= 0) return;
    std::printf("\n%lld ticks of %d securities, medians of %zu and %zu runs\n", g_work.ticks, g_work.stks,
                g_store.seconds.size(), g_raw.seconds.size());
    std::printf("tick store: %.0f ticks/s, %.1f bytes/tick on disk\n", g_work.ticks / store,
                static_cast<double>(g_store.bytes) / g_work.ticks);
    std::printf("raw file:   %.0f ticks/s, %.1f bytes/tick on disk\n", g_work.ticks / raw,
                static_cast<double>(g_raw.bytes) / g_work.ticks);
    std::printf("tick store speed / raw: %.2f\n", raw / store);
    const double storeCpu = Median(g_store.cpuSeconds), rawCpu = Median(g_raw.cpuSeconds);
    std::printf("processor time: tick store %.3f s, raw file %.3f s; speed / raw on processor time: %.2f\n", storeCpu,
                rawCpu, storeCpu > 0 ? rawCpu / storeCpu : 0);
    std::printf("one security's day: %d ticks loaded in %.2f ms\n", g_loadedTicks, Median(g_loadSeconds) * 1000);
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

BENCHMARK(Append)->Apply([](benchmark::internal::Benchmark* b) { bench::AddRatioSpread(b); })
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int main(int argc, char** argv)
{
    TakeOptions(argc, argv);
    benchmark::Initialize(&argc, argv);
    SetWallClockSource([] { return static_cast<LONGLONG>(g_now.load()) * 1000; });
    std::random_device seed;
    g_folder = fs::temp_directory_path() / ("lwbench-ticks-" + std::to_string(seed()));
    fs::create_directories(g_folder);
    bench::CMedianRatioReporter reporter("(ratio: the tick store's time over the raw file's; \"speed / raw\" below is its inverse)");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintSummary();
    benchmark::Shutdown();
    std::error_code ec;
    fs::remove_all(g_folder, ec);
    return 0;
}
