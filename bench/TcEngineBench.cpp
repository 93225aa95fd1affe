// The conditional-order engine's share of a quote batch: 2,000 changed securities, 200 of them
// contracts with 5 armed commands each, none firing, through the quote hook (one lookup a
// security, a copied quote posted for each contract) and the engine's walks over the manager's
// lists, beside the same 2,000 lookups in a std::unordered_map and 1,000 comparisons over a
// sorted std::vector in the same run. The engine's thread runs the benchmark itself, so its
// queue is drained right after each batch with no wait for another thread. Goal: at most 3.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "MedianRatioReporter.h"
#include "PairedRun.h"
#include "foundation/FileHelpers.h"
#include "trading/orderlink/TCManager.h"
#include "trading/orderlink/TcQuoteHook.h"
#include "trading/orderlink/ThreadTradeCommand.h"
#include "trading/orderlink/TradeCommandTable.h"
#include "trading/orderlink/TrustData.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSecurities = 2000;
constexpr int kContractEvery = 10;  // 200 contracts
constexpr int kCommandsEach = 5;
constexpr float kLast = 100;

struct tagMARKET {
    fs::path folder;
    CStkData data;
    CStkMarket* market = nullptr;
    StkArray batch;
    CTradeCommandTable table;
    std::unique_ptr<CTCManager> manager;
    CTrustData trading;
    // The anchor's: quote label -> contract label, and (contract label, trigger) in order.
    std::unordered_map<std::string, std::string> contractOf;
    std::vector<std::pair<std::string, float>> triggers;

    tagMARKET()
    {
        std::random_device seed;
        folder = fs::temp_directory_path() / ("lwbench-tcengine-" + std::to_string(seed()));
        fs::create_directories(folder / "DATA");
        SetAppDir(folder.string());
        manager = std::make_unique<CTCManager>(table);
        manager->OpenDatabase();
        auto owned = std::make_unique<CStkMarket>(data);
        owned->SetCode("TF");
        market = data.AddMarket(std::move(owned));
        for (int i = 0; i < kSecurities; ++i)
            AddSecurity(i);
        std::sort(triggers.begin(), triggers.end());
    }
    ~tagMARKET()
    {
        manager.reset();
        SetAppDir("");
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    void AddSecurity(int i)
    {
        auto stk = std::make_shared<CStk>();
        stk->SetCode("S" + std::to_string(10000 + i));
        stk->SetMarketIndex(market->GetMarketIndex());
        stk->GetReport().fLast = kLast;
        data.InsertStk(stk, *market);
        batch.push_back(stk);
        if (i % kContractEvery != 0)
            return;
        CVarietyInfo contract;
        contract.Jysdm = "TF";
        contract.Label = "C" + stk->GetCode();
        contract.wispLabel = stk->GetCode();
        trading.AddContract(contract);
        contractOf.emplace(contract.wispLabel, contract.Label);
        for (int n = 0; n < kCommandsEach; ++n) {
            auto command = std::make_unique<CTradeCommand>();
            command->idx = static_cast<int>(triggers.size()) + 1;
            command->clientID = "C1";
            command->label = contract.Label;
            command->dynaIndex = 7;
            command->cmpDirect = TC_CMP_AT_OR_BELOW;
            command->trigerPrice = static_cast<float>(n + 1);  // far below the last price
            command->stat = TC_STAT_ARMED;
            triggers.emplace_back(contract.Label, command->trigerPrice);
            manager->AddCommand(std::move(command));
        }
    }
};

tagMARKET* g_market = nullptr;
CTcQuoteHook* g_hook = nullptr;

// Everything posted to the calling thread, handled there: the engine's own queue.
void DrainQueue()
{
    MSG msg;
    while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
        CWinThread::DispatchForCurrentThread(msg);
}

int AnchorPass(const tagMARKET& m)
{
    int fired = 0;
    for (const StkHandle& stk : m.batch) {
        const auto contract = m.contractOf.find(stk->GetCode());
        if (contract == m.contractOf.end())
            continue;
        const float last = stk->GetReport().fLast;
        auto at = std::lower_bound(m.triggers.begin(), m.triggers.end(), std::make_pair(contract->second, 0.0f));
        for (; at != m.triggers.end() && at->first == contract->second; ++at)
            fired += at->second >= last;
    }
    return fired;
}

void BM_QuoteBatchThroughTheEngine(benchmark::State& state)
{
    bench::RunPaired(
        state,
        [] {
            g_hook->OnQuotesChanged(g_market->batch);
            DrainQueue();
        },
        [] { benchmark::DoNotOptimize(AnchorPass(*g_market)); });
}

BENCHMARK(BM_QuoteBatchThroughTheEngine)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The engine whose thread runs the benchmarks once it has taken in today's commands.
class CBenchEngine : public CThreadTradeCommand {
public:
    CBenchEngine(CTCManager& manager, int argc, char** argv) : CThreadTradeCommand(manager), m_argc(argc), m_argv(argv) {}

    BOOL InitInstance() override
    {
        CThreadTradeCommand::InitInstance();
        CTcQuoteHook hook(*this, g_market->trading);
        g_hook = &hook;
        m_result = bench::RunBenchmarksWithRatios(
            m_argc, m_argv, "(anchor: the lookups in a std::unordered_map and the comparisons over a sorted std::vector; goal: at most 3)");
        g_hook = nullptr;
        DrainQueue();
        return FALSE;
    }
    int Result() const { return m_result; }

private:
    int m_argc;
    char** m_argv;
    int m_result = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    tagMARKET market;
    g_market = &market;
    CBenchEngine engine(*market.manager, argc, argv);
    if (!engine.Start())
        return 1;
    ::WaitForSingleObject(engine.m_hThread, INFINITE);
    g_market = nullptr;
    return engine.Result();
}
