// The bar exchange file of 2,000 securities of 2,500 day bars each: exported from a market's
// block files and imported back into them, beside writing the same bytes into a plain file and
// reading them back in the same run. The goal is at most twice the anchor.
#include <benchmark/benchmark.h>

#include "MedianRatioReporter.h"
#include "PairedRun.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "BenchStks.h"
#include "BaseObject/HisData.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "history/HisBarStore.h"
#include "history/HisExchange.h"
#include "history/HisMarketFiles.h"
#include "platform/base/File.h"

namespace {

namespace fs = std::filesystem;

constexpr int kStks = 2000;
constexpr int kBarsPerStk = 2500;
constexpr time32_t kFirstDay = 946684800;  // 2000-01-01, wall clock

// Market "TW" with its day block file in a temporary folder and every security's bars stored.
struct tagEXCHANGE {
    fs::path folder = fs::temp_directory_path() / ("lwbench-exchange-" + std::to_string(std::random_device()()));
    CStkData store;
    CStkMarket* market = nullptr;
    std::shared_ptr<CHisMarketFiles> files;
    StkArray stks;
    std::string exchangePath = (folder / "day.qda").string();
    std::string plainPath = (folder / "plain.bin").string();
    std::vector<char> plainBytes;

    tagEXCHANGE()
    {
        market = AddBenchHisMarket(store, folder, files);
        std::mt19937 random(7);
        std::vector<tagHISDATA> bars(kBarsPerStk);
        stks = AddBenchStks(store, *market, kStks);
        for (const StkHandle& stk : stks) {
            float close = 50;
            for (int d = 0; d < kBarsPerStk; ++d) {
                tagHISDATA& bar = bars[static_cast<size_t>(d)];
                bar = tagHISDATA{};
                bar.time = kFirstDay + d * 86400;
                bar.fOpen = close;
                close = std::max(1.0f, close + 0.5f * static_cast<float>(static_cast<int>(random() % 3) - 1));
                bar.fClose = close;
                bar.fHigh = std::max(bar.fOpen, close) + 0.5f;
                bar.fLow = std::min(bar.fOpen, close) - 0.5f;
                bar.fVolume = static_cast<float>(1000 + random() % 5000);
                bar.fAmount = bar.fVolume * close * 1000;
            }
            SaveHisData(*stk, bars.data(), kBarsPerStk, 8, HIS_SAVE_REPLACE, sizeof(tagHISDATA), 0, 0, 0);
        }
        ExportHisDataFile(stks, 8, exchangePath, 0, 0);
        plainBytes.resize(static_cast<size_t>(fs::file_size(exchangePath)));
    }
    ~tagEXCHANGE()
    {
        market->SetHisFiles(nullptr);
        files.reset();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
};

tagEXCHANGE& Exchange()
{
    static tagEXCHANGE exchange;
    return exchange;
}

// The exchange file exported and imported, and the same bytes written in one piece and read
// back with the file calls the program uses, in turn. Both files are removed after each pass,
// untimed: the disk is mounted with discard, and freeing the blocks of a file that the system
// has already written out waits for the disk, or not, as its writeback happened to run.
void ExportAndImportTheExchangeFile(benchmark::State& state)
{
    tagEXCHANGE& x = Exchange();
    int bars = 0;
    const auto removeFiles = [&x] {
        std::error_code ec;
        fs::remove(x.exchangePath, ec);
        fs::remove(x.plainPath, ec);
    };
    bench::RunPairedWithCpu(
        state,
        [&] {
            bars = ExportHisDataFile(x.stks, 8, x.exchangePath, 0, 0);
            bars += ImportHisDataFile(x.exchangePath, 0, 0, 0, false);
            benchmark::DoNotOptimize(bars);
        },
        [&] {
            {
                CFile out(x.plainPath, CFile::modeCreate | CFile::modeWrite);
                out.Write(x.plainBytes.data(), static_cast<UINT>(x.plainBytes.size()));
            }
            CFile in(x.plainPath, CFile::modeRead);
            benchmark::DoNotOptimize(in.Read(x.plainBytes.data(), static_cast<UINT>(x.plainBytes.size())));
        },
        [] {}, removeFiles);
    state.counters["bars"] = bars;
}

}  // namespace

// Each repetition takes the mean of several passes (MinTime), so that the disk's other users, who
// come and go within a pass, weigh alike on every repetition's ratio.
BENCHMARK(ExportAndImportTheExchangeFile)->Apply([](benchmark::internal::Benchmark* b) { bench::AddRatioSpread(b); })
    ->MinTime(4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int main(int argc, char** argv)
{
    return bench::RunBenchmarksWithRatios(argc, argv, "(anchor: the same bytes written and read with CFile; goal: at most 2)");
}
