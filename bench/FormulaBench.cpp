// The formula runner on the work the program gives it: formulas compiled once and run over a
// long day history and over a whole market (screening binds each security in turn), beside
// hand-written C++ loops that compute the same MA, MACD, RSI, ABS and BARSLAST (the physical
// limit). The bars come through a small data provider of synthetic random walks. Prints runs a second of each and
// their ratios. Options: --stocks=N --bars=N (market pass) --long=N (bars of the long history).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "Wfl/FncDataProvider.h"
#include "Wfl/FncParser.h"
#include "Wfl/FncRunner.h"
#include "SyntheticMarket.h"

namespace {

struct tagWorkload {
    int stocks = 2000;
    int bars = 2500;
    int longBars = 10000;
};

tagWorkload g_work;

using bench::CSyntheticMarket;

CSyntheticMarket& Market()
{
    static CSyntheticMarket market(g_work.stocks, g_work.bars, g_work.longBars);
    return market;
}

// The long history and the market's histories, loaded once through the provider.
struct tagHistories {
    std::unique_ptr<CStkHisData> longHis;
    std::vector<std::unique_ptr<CStkHisData>> market;
};

const tagHistories& Histories()
{
    static const tagHistories histories = [] {
        tagHistories h;
        CSyntheticMarket& m = Market();
        h.longHis = m.GetPeriodData(m.Stocks()[0], 0, 0, 0, 0);
        for (const auto& stk : m.Stocks())
            h.market.push_back(m.GetPeriodData(stk, 8, 0, 0, 0));
        return h;
    }();
    return histories;
}

struct tagFORMULA {
    const char* name;
    int kind;
    const char* source;
    const char* native;  // the hand-written loop computing the same, or null
};

const tagFORMULA kFormulas[] = {
    {"MA", 0, "M:MA(C,20);", "MA"},
    {"MACD", 0, "DIF:EMA(CLOSE,12)-EMA(CLOSE,26);\nDEA:EMA(DIF,9);\nMACD:(DIF-DEA)*2;", "MACD"},
    {"SYSTEM", 2,
     "INPUT: N1(5,1,100,1), N2(20,1,200,1);\n"
     "MA1:=MA(C,N1);\n"
     "MA2:=MA(C,N2);\n"
     "UP:=CROSS(MA1,MA2);\n"
     "DN:=CROSS(MA2,MA1);\n"
     "VOLOK:=VOL>MA(VOL,20);\n"
     "ENTERLONG: UP AND VOLOK;\n"
     "EXITLONG: DN;\n"
     "ENTERSHORT: DN AND VOLOK;\n"
     "EXITSHORT: UP;",
     nullptr},
    {"RSI", 0, "LC:=REF(CLOSE,1);\nRSI1:SMA(MAX(CLOSE-LC,0),6,1)/SMA(ABS(CLOSE-LC),6,1)*100;", "RSI"},
    // One-argument functions: one pass over a series each.
    {"ABS", 0, "X:ABS(C);", "ABS"},
    {"BARSLAST", 0, "X:BARSLAST(C>O);", "BARSLAST"},
    // What runs without any series kernel: the operators and the bar fields, and an MA written
    // as a loop of the language (the interpreter's cost per instruction).
    {"OPERATORS", 0, "X:(C-O)/(H-L+0.01)*100; Y:(H+L+C*2)/4;", nullptr},
    {"LOOPMA", 0,
     "VARIABLE: S:=0, I:=0;\n"
     "CC:=C; M:=C*0;\n"
     "FOR I:=1 TO DATACOUNT DO BEGIN\n"
     "  S:=S+CC[I];\n"
     "  IF I>20 THEN S:=S-CC[I-20];\n"
     "  IF I>=20 THEN M[I]:=S/20;\n"
     "END;\n"
     "MA20:M;",
     "MA"},
};

std::shared_ptr<const CCompileUnit> Compile(const tagFORMULA& f)
{
    auto unit = std::make_shared<CCompileUnit>();
    unit->m_nType = f.kind;
    unit->m_strName = f.name;
    unit->m_strSource = f.source;
    CFncParser parser;
    parser.SetSource(unit.get());
    if (parser.Compile() != 0) {
        std::fprintf(stderr, "%s does not compile: error %d\n", f.name, parser.GetError());
        return nullptr;
    }
    return unit;
}

// --- the hand-written loops ------------------------------------------------------------------

void NativeMa(const tagHISDATA* bars, int n, int period, float* out)
{
    float sum = 0;
    for (int i = 0; i < n; ++i) {
        sum += bars[i].fClose;
        if (i >= period)
            sum -= bars[i - period].fClose;
        out[i] = i + 1 >= period ? sum / static_cast<float>(period) : 0.0f;
    }
}

void Ema(const float* x, int n, int period, float* out)
{
    const float k = 2.0f / static_cast<float>(period + 1);
    out[0] = x[0];
    for (int i = 1; i < n; ++i)
        out[i] = x[i] * k + out[i - 1] * (1 - k);
}

void NativeMacd(const tagHISDATA* bars, int n, std::vector<float>& work)
{
    work.resize(static_cast<size_t>(n) * 5);
    float* close = work.data();
    float* fast = close + n;
    float* slow = fast + n;
    float* dea = slow + n;
    float* macd = dea + n;
    for (int i = 0; i < n; ++i)
        close[i] = bars[i].fClose;
    Ema(close, n, 12, fast);
    Ema(close, n, 26, slow);
    for (int i = 0; i < n; ++i)
        fast[i] -= slow[i];  // DIF
    Ema(fast, n, 9, dea);
    for (int i = 0; i < n; ++i)
        macd[i] = (fast[i] - dea[i]) * 2;
}

// RSI(6): the smoothed rises over the smoothed moves, from the second bar on.
void NativeRsi(const tagHISDATA* bars, int n, float* out)
{
    float up = 0;
    float move = 0;
    for (int i = 1; i < n; ++i) {
        const float change = bars[i].fClose - bars[i - 1].fClose;
        const float rise = change > 0 ? change : 0.0f;
        const float size = std::fabs(change);
        up = i == 1 ? rise : (rise + 5 * up) / 6;
        move = i == 1 ? size : (size + 5 * move) / 6;
        out[i] = move != 0 ? up / move * 100 : 0.0f;
    }
}

void NativeAbs(const tagHISDATA* bars, int n, float* out)
{
    for (int i = 0; i < n; ++i)
        out[i] = std::fabs(bars[i].fClose);
}

// Bars since the last bar that closed above its open.
void NativeBarsLast(const tagHISDATA* bars, int n, float* out)
{
    float counter = -1;
    for (int i = 0; i < n; ++i) {
        if (bars[i].fClose > bars[i].fOpen)
            counter = 0;
        else if (counter >= 0)
            ++counter;
        out[i] = counter;
    }
}

// --- measurements ----------------------------------------------------------------------------

struct tagMeasured {
    double runsPerSecond = 0;
    int error = 0;
};

std::map<std::string, tagMeasured> g_measured;

class CStopwatch {
public:
    void Start() { m_start = std::chrono::steady_clock::now(); }
    void Stop(long long runs)
    {
        m_seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
        m_runs += runs;
    }
    double RunsPerSecond() const { return m_seconds > 0 ? static_cast<double>(m_runs) / m_seconds : 0; }

private:
    std::chrono::steady_clock::time_point m_start;
    double m_seconds = 0;
    long long m_runs = 0;
};

void Record(benchmark::State& state, const std::string& key, const CStopwatch& watch, long long runsPerIteration,
            int error)
{
    state.counters["runs/s"] = benchmark::Counter(static_cast<double>(runsPerIteration), benchmark::Counter::kIsIterationInvariantRate);
    g_measured[key] = {watch.RunsPerSecond(), error};
}

void BM_FormulaLong(benchmark::State& state, const tagFORMULA* f)
{
    const std::shared_ptr<const CCompileUnit> unit = Compile(*f);
    CFncRunner runner(1);
    runner.SetServices(&Market(), nullptr);
    runner.SetStock(Market().Stocks()[0]);
    runner.SetHisData(Histories().longHis.get());
    runner.SetFormula(unit);
    const int error = unit != nullptr ? runner.Run() : -1;
    if (error != 0) {
        g_measured[std::string(f->name) + "/long"] = {0, error};
        state.SkipWithError(("run error " + std::to_string(error)).c_str());
        return;
    }
    CStopwatch watch;
    for (auto _ : state) {
        watch.Start();
        benchmark::DoNotOptimize(runner.Run());
        watch.Stop(1);
    }
    Record(state, std::string(f->name) + "/long", watch, 1, 0);
}

void BM_FormulaMarket(benchmark::State& state, const tagFORMULA* f)
{
    const std::shared_ptr<const CCompileUnit> unit = Compile(*f);
    CFncRunner runner(1);
    runner.SetServices(&Market(), nullptr);
    runner.SetFormula(unit);
    const auto& stocks = Market().Stocks();
    const auto& his = Histories().market;
    runner.SetStock(stocks[0]);
    runner.SetHisData(his[0].get());
    const int error = unit != nullptr ? runner.Run() : -1;
    if (error != 0) {
        g_measured[std::string(f->name) + "/market"] = {0, error};
        state.SkipWithError(("run error " + std::to_string(error)).c_str());
        return;
    }
    CStopwatch watch;
    for (auto _ : state) {
        watch.Start();
        for (size_t i = 0; i < stocks.size(); ++i) {
            runner.SetStock(stocks[i]);
            runner.SetHisData(his[i].get());
            benchmark::DoNotOptimize(runner.Run());
        }
        watch.Stop(static_cast<long long>(stocks.size()));
    }
    Record(state, std::string(f->name) + "/market", watch, static_cast<long long>(stocks.size()), 0);
}

template <typename Loop>
void NativeLoop(benchmark::State& state, const std::string& key, bool market, Loop loop)
{
    const tagHistories& h = Histories();
    std::vector<float> out(static_cast<size_t>(std::max(g_work.bars, g_work.longBars)) * 5);
    CStopwatch watch;
    for (auto _ : state) {
        watch.Start();
        if (market) {
            for (const auto& his : h.market)
                loop(his->GetData(), his->GetCount(), out);
        } else {
            loop(h.longHis->GetData(), h.longHis->GetCount(), out);
        }
        benchmark::DoNotOptimize(out.data());
        watch.Stop(market ? static_cast<long long>(h.market.size()) : 1);
    }
    Record(state, key, watch, market ? static_cast<long long>(h.market.size()) : 1, 0);
}

void NativeMaLoop(const tagHISDATA* bars, int n, std::vector<float>& out) { NativeMa(bars, n, 20, out.data()); }
void NativeMacdLoop(const tagHISDATA* bars, int n, std::vector<float>& out) { NativeMacd(bars, n, out); }
void NativeRsiLoop(const tagHISDATA* bars, int n, std::vector<float>& out) { NativeRsi(bars, n, out.data()); }
void NativeAbsLoop(const tagHISDATA* bars, int n, std::vector<float>& out) { NativeAbs(bars, n, out.data()); }
void NativeBarsLastLoop(const tagHISDATA* bars, int n, std::vector<float>& out) { NativeBarsLast(bars, n, out.data()); }

void PrintComparison()
{
    std::printf("\n%-12s %-8s %14s %14s %10s\n", "formula", "work", "runs/s", "C++ runs/s", "ratio");
    for (const tagFORMULA& f : kFormulas) {
        for (const char* work : {"long", "market"}) {
            const tagMeasured& m = g_measured[std::string(f.name) + "/" + work];
            const auto native =
                f.native != nullptr ? g_measured.find(std::string("native ") + f.native + "/" + work) : g_measured.end();
            std::printf("%-12s %-8s ", f.name, work);
            if (m.error != 0) {
                std::printf("%14s %14s %10s\n", ("error " + std::to_string(m.error)).c_str(), "", "");
                continue;
            }
            std::printf("%14.1f ", m.runsPerSecond);
            if (native != g_measured.end() && m.runsPerSecond > 0)
                std::printf("%14.1f %9.2fx\n", native->second.runsPerSecond,
                            native->second.runsPerSecond / m.runsPerSecond);
            else
                std::printf("%14s %10s\n", "-", "-");
        }
    }
    std::printf("(long: one history of %d day bars; market: %d securities of %d bars, runs/s counts securities;\n"
                " ratio: how many times faster the hand-written loop is)\n",
                g_work.longBars, g_work.stocks, g_work.bars);
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (!bench::TakeOption(argv[i], "--stocks=", g_work.stocks) && !bench::TakeOption(argv[i], "--bars=", g_work.bars)
            && !bench::TakeOption(argv[i], "--long=", g_work.longBars))
            rest.push_back(argv[i]);
    }
    int restCount = static_cast<int>(rest.size());
    benchmark::Initialize(&restCount, rest.data());
    for (const tagFORMULA& f : kFormulas) {
        benchmark::RegisterBenchmark((std::string(f.name) + "/long").c_str(), BM_FormulaLong, &f)->MinTime(0.5);
        benchmark::RegisterBenchmark((std::string(f.name) + "/market").c_str(), BM_FormulaMarket, &f)->MinTime(1.0);
    }
    for (const bool market : {false, true}) {
        const std::string work = market ? "/market" : "/long";
        benchmark::RegisterBenchmark(("native MA" + work).c_str(), [market, work](benchmark::State& s) {
            NativeLoop(s, "native MA" + work, market, NativeMaLoop);
        })->MinTime(0.5);
        benchmark::RegisterBenchmark(("native MACD" + work).c_str(), [market, work](benchmark::State& s) {
            NativeLoop(s, "native MACD" + work, market, NativeMacdLoop);
        })->MinTime(0.5);
        const struct {
            const char* name;
            void (*loop)(const tagHISDATA*, int, std::vector<float>&);
        } loops[] = {{"RSI", NativeRsiLoop}, {"ABS", NativeAbsLoop}, {"BARSLAST", NativeBarsLastLoop}};
        for (const auto& l : loops) {
            const std::string key = std::string("native ") + l.name + work;
            benchmark::RegisterBenchmark(key.c_str(), [market, key, loop = l.loop](benchmark::State& s) {
                NativeLoop(s, key, market, loop);
            })->MinTime(0.5);
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintComparison();
    return 0;
}
