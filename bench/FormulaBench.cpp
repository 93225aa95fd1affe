// The formula runner on the work the program gives it: formulas compiled once and run over a
// long day history and over a whole market (screening binds each security in turn), beside
// hand-written C++ loops that compute the same MA, MACD, RSI, ABS, BARSLAST and operators (the
// physical limit), a pass of each in turn. The bars come through a small data provider of
// synthetic random walks. Prints the medians of a pass and their ratios. Options: --stocks=N
// --bars=N (market pass) --long=N (bars of the long history).
#include <benchmark/benchmark.h>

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
#include "MedianRatioReporter.h"
#include "PairedRun.h"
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
    // as a loop of the language (the interpreter's cost per instruction, against the MA loop).
    {"OPERATORS", 0, "X:(C-O)/(H-L+0.01)*100; Y:(H+L+C*2)/4;", "OPERATORS"},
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

void NativeOperators(const tagHISDATA* bars, int n, float* out)
{
    float* x = out;
    float* y = out + n;
    for (int i = 0; i < n; ++i) {
        const tagHISDATA& b = bars[i];
        const float range = b.fHigh - b.fLow + 0.01f;
        x[i] = std::fabs(range) <= 0.000001f ? 0.0f : (b.fClose - b.fOpen) / range * 100;
        y[i] = (b.fHigh + b.fLow + b.fClose * 2) / 4;
    }
}

using NativeFn = void (*)(const tagHISDATA*, int, std::vector<float>&);

void NativeMaLoop(const tagHISDATA* bars, int n, std::vector<float>& out) { NativeMa(bars, n, 20, out.data()); }
void NativeMacdLoop(const tagHISDATA* bars, int n, std::vector<float>& out) { NativeMacd(bars, n, out); }
void NativeRsiLoop(const tagHISDATA* bars, int n, std::vector<float>& out) { NativeRsi(bars, n, out.data()); }
void NativeAbsLoop(const tagHISDATA* bars, int n, std::vector<float>& out) { NativeAbs(bars, n, out.data()); }
void NativeBarsLastLoop(const tagHISDATA* bars, int n, std::vector<float>& out) { NativeBarsLast(bars, n, out.data()); }
void NativeOperatorsLoop(const tagHISDATA* bars, int n, std::vector<float>& out) { NativeOperators(bars, n, out.data()); }

NativeFn NativeOf(const char* name)
{
    static const std::map<std::string, NativeFn> loops = {
        {"MA", NativeMaLoop},   {"MACD", NativeMacdLoop},         {"RSI", NativeRsiLoop},
        {"ABS", NativeAbsLoop}, {"BARSLAST", NativeBarsLastLoop}, {"OPERATORS", NativeOperatorsLoop},
    };
    const auto it = name != nullptr ? loops.find(name) : loops.end();
    return it != loops.end() ? it->second : nullptr;
}

// --- measurements ----------------------------------------------------------------------------

// A pass of the formula over the long history or over every security of the market, and the
// same pass of its hand-written loop; the two alternate.
void BM_Formula(benchmark::State& state, const tagFORMULA* f, bool market)
{
    const std::shared_ptr<const CCompileUnit> unit = Compile(*f);
    CFncRunner runner(1);
    runner.SetServices(&Market(), nullptr);
    runner.SetFormula(unit);
    const tagHistories& h = Histories();
    const auto& stocks = Market().Stocks();
    runner.SetStock(stocks[0]);
    runner.SetHisData(market ? h.market[0].get() : h.longHis.get());
    const int error = unit != nullptr ? runner.Run() : -1;
    if (error != 0) {
        state.SkipWithError(("run error " + std::to_string(error)).c_str());
        return;
    }
    const auto ours = [&] {
        if (!market) {
            benchmark::DoNotOptimize(runner.Run());
            return;
        }
        for (size_t i = 0; i < stocks.size(); ++i) {
            runner.SetStock(stocks[i]);
            runner.SetHisData(h.market[i].get());
            benchmark::DoNotOptimize(runner.Run());
        }
    };
    const NativeFn native = NativeOf(f->native);
    if (native == nullptr) {
        bench::RunAlone(state, ours);
        return;
    }
    std::vector<float> out(static_cast<size_t>(std::max(g_work.bars, g_work.longBars)) * 5);
    bench::RunPaired(state, ours, [&] {
        if (market) {
            for (const auto& his : h.market)
                native(his->GetData(), his->GetCount(), out);
        } else {
            native(h.longHis->GetData(), h.longHis->GetCount(), out);
        }
        benchmark::DoNotOptimize(out.data());
    });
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
    for (const tagFORMULA& f : kFormulas) {
        for (const bool market : {false, true}) {
            const std::string name = std::string(f.name) + (market ? "/market" : "/long");
            benchmark::RegisterBenchmark(name.c_str(), [&f, market](benchmark::State& s) { BM_Formula(s, &f, market); })
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->MinTime(market ? 1.0 : 0.5);
        }
    }
    int restCount = static_cast<int>(rest.size());
    char note[200];
    std::snprintf(note, sizeof(note),
                  "(long: one history of %d day bars; market: %d securities of %d bars; anchor: the hand-written loop;\n"
                  " goals: MA 1.3, MACD 2, RSI 3, ABS 1.3, BARSLAST 1.3 in market)",
                  g_work.longBars, g_work.stocks, g_work.bars);
    return bench::RunBenchmarksWithRatios(restCount, rest.data(), note);
}
