// A formula's source text as the user types it: compiled and, when it compiles, run over a
// day-bar history of one security with a step budget that ends any loop quickly.
#include <memory>
#include <string>
#include <vector>

#include "FakeDataProvider.h"
#include "FuzzEntries.h"
#include "Wfl/FncRunner.h"

namespace {

constexpr int kBars = 120;
constexpr long long kFuzzStepBudget = 2'000'000;
constexpr time32_t kFirstBarTime = 1704153600;  // 2024-01-02

// The engine's fakes, made once: markets, data provider, library and a security with bars.
struct CRunWorld {
    CRunWorld()
    {
        stk = std::make_shared<CStk>();
        stk->SetMarketIndex(markets.IndexOf("TW"));
        stk->SetCode("2330");
        stk->SetName("2330");
        data.AddStock(stk);
        for (int i = 0; i < kBars; ++i) {
            tagHISDATA bar{};
            bar.time = kFirstBarTime + i * 86400;
            bar.fClose = 100.0f + static_cast<float>(i % 17);
            bar.fOpen = bar.fClose - static_cast<float>(i % 3);
            bar.fHigh = bar.fClose + 2;
            bar.fLow = bar.fOpen - 2;
            bar.fVolume = 1000.0f + static_cast<float>(i);
            bars.push_back(bar);
        }
    }
    wfltest::CFakeMarkets markets;
    wfltest::CFakeDataProvider data;
    wfltest::CTestLibrary library;
    std::shared_ptr<CStk> stk;
    std::vector<tagHISDATA> bars;
};

}  // namespace

int FuzzFormulaRun(const std::uint8_t* data, std::size_t size)
{
    static CRunWorld world;
    const std::string source(reinterpret_cast<const char*>(data), size);
    if (world.library.Add("FUZZ", 0, source) != 0) return 0;
    CFncRunner runner;
    runner.SetServices(&world.data, &world.library);
    runner.SetStock(world.stk);
    runner.SetBars(8, world.bars.data(), kBars);
    runner.SetFormula(world.library.Get("FUZZ", 0));
    runner.SetStepBudget(kFuzzStepBudget);
    runner.Run();
    return 0;
}
