// The options board's computed cells of a full chain: 2 products x 5 months x 60 strikes, calls
// and puts (1,200 contracts), every computed kind with the implied volatilities, through the
// chain's cells (COptionChainCalc over the program's pricing model), beside a plain loop calling
// CalcOptionValue and CalcImpliedVolatility with the same inputs. Then one underlying's tick:
// its product's series recomputed, beside the full chain.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <memory>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BaseObject/Stk.h"
#include "MedianRatioReporter.h"
#include "PairedRun.h"
#include "Wfl/OptionModel.h"
#include "foundation/ProgramObject.h"
#include "options/OptionsData.h"
#include "options/dialogs/OptionChainCalc.h"
#include "options/dialogs/OptionPricingModel.h"
#include "platform/base/Clock.h"

namespace {

// One shared chain is built from fixed tables, under a clock pinned to one morning, and both
// benchmarks time passes over it. As each contract is added, its quote goes to the options store
// and the same numbers go to an input list, so the chain's calculator and the plain loop work from
// equal data. A pass marks underlyings, then refreshes, and the count returned is checked after
// timing so that a partial recomputation is reported as an error and not as a speed.
constexpr int kMonths[] = {202612, 202701, 202702, 202703, 202704};
// Parallel to kMonths: one index m picks the month, its settlement day and its volatility.
constexpr int kSettlements[] = {20261216, 20270120, 20270217, 20270317, 20270421};
constexpr int kStrikes = 60;
constexpr double kRate = 1.5;
constexpr double kVolTolerance = 0.00001;  // kind 6's, which the chain's implied volatilities are

struct tagBENCH_PRODUCT {
    const char* code;
    // Two leading characters, then the code: "TFTXF1" gives the stock code "TXF1".
    const char* underlying;
    const char* pricing;
    double dividend;
    double price;  // the underlying's last
    int step;      // between strikes
};

const tagBENCH_PRODUCT kProducts[] = {{"TXO", "TFTXF1", "futures", 0, 17000, 100}, {"TEO", "TWEXF1", "spot", 2.5, 600, 5}};

time32_t Local(int yyyymmdd, int hour = 0, int minute = 0)
{
    std::tm tm{};
    tm.tm_year = yyyymmdd / 10000 - 1900;
    tm.tm_mon = yyyymmdd / 100 % 100 - 1;
    tm.tm_mday = yyyymmdd % 100;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    // A negative value lets the library decide whether daylight saving applies on that date.
    tm.tm_isdst = -1;
    return MkTime32(&tm);
}

constexpr int kToday = 20261201;  // every month of the chain is still to settle

LONGLONG FixedNow()
{
    // Widened before the multiplication, since seconds of this size times 1000 do not fit in 32
    // bits.
    static const LONGLONG now = static_cast<LONGLONG>(Local(kToday, 9, 30)) * 1000;
    return now;
}

// Counts from midnight to midnight, so the 9:30 of the pinned clock takes nothing off: 20261216 is
// 15 days from kToday.
int DaysTo(int yyyymmdd) { return static_cast<int>((Local(yyyymmdd) - Local(kToday)) / 86400); }

std::string CodeOf(const std::string& product, int strike, bool call, int month)
{
    // Calls take A to L for January to December and puts M to X; the year's last digit follows.
    // Strike 17000 of TXO for 202612 is "TXO17000L6" as a call and "TXO17000X6" as a put.
    const char letter = static_cast<char>((call ? 'A' : 'M') + month % 100 - 1);
    return product + std::to_string(strike) + letter + std::to_string(month / 100 % 10);
}

// What the anchor's loop prices one contract with.
struct tagBENCH_INPUTS {
    int type, days;
    double s, x, rate, vol, dividend, price, prevS, prevPrice;
};

class CBenchChain {
public:
    CBenchChain()
    {
        // Pinned before any quote is stamped or any day counted, so that the chain's days to
        // settlement can agree with those DaysTo gives the plain loop.
        SetWallClockSource(FixedNow);
        WriteRates();
        for (const tagBENCH_PRODUCT& p : kProducts) {
            auto underlying = std::make_shared<CStk>();
            underlying->SetCode(std::string(p.underlying).substr(2));
            Quote(*underlying, static_cast<float>(p.price), static_cast<float>(p.price * 0.99));
            m_underlyings.push_back(underlying);
            for (size_t m = 0; m < std::size(kMonths); ++m) AddMonth(p, underlying, m);
        }
        m_calc = std::make_unique<COptionChainCalc>(*m_options, m_model, [this](const std::string& label) {
            // Finds the underlying by its label without the two leading characters, and gives an
            // empty handle when none matches. A label must have at least two characters, or substr
            // throws.
            for (const StkHandle& stk : m_underlyings)
                if (label.substr(2) == stk->GetCode()) return stk;
            return StkHandle();
        });
        m_calc->RefreshNow();
    }
    ~CBenchChain() { SetWallClockSource(nullptr); }

    int RecomputeAll()
    {
        for (const StkHandle& stk : m_underlyings) m_calc->Mark(*stk);
        return m_calc->RefreshNow();
    }
    int RecomputeAfterTick()
    {
        // The front is the first entry of kProducts, because the constructor adds underlyings in
        // that order.
        m_calc->Mark(*m_underlyings.front());
        return m_calc->RefreshNow();
    }
    // The same values in a plain loop.
    double Anchor()
    {
        double sum = 0;
        for (const tagBENCH_INPUTS& in : m_inputs) {
            // Slot 0 is the implied volatility, 1 to 7 the kinds of the inner loop, 8 the time
            // value and 9 the previous day's implied volatility: ten calls a contract, 12,000 a
            // pass.
            std::array<double, 10> v{};
            v[0] = CalcImpliedVolatility(in.type, in.days, in.s, in.x, in.rate, in.price, in.dividend, kVolTolerance);
            size_t at = 1;
            for (const int kind : {OPT_VALUE, OPT_DELTA, OPT_GAMMA, OPT_THETA, OPT_VEGA, OPT_RHO, OPT_INTRINSIC})
                v[at++] = CalcOptionValue(kind, in.type, in.days, in.s, in.x, in.rate, in.vol, in.dividend);
            // This kind is given the market price where the others are given the volatility, so it
            // can't join the loop above.
            v[8] = CalcOptionValue(OPT_TIME_VALUE, in.type, in.days, in.s, in.x, in.rate, in.price, in.dividend);
            // The previous day had one more day to run, hence days + 1 with that day's closes.
            v[9] = CalcImpliedVolatility(in.type, in.days + 1, in.prevS, in.x, in.rate, in.prevPrice, in.dividend,
                                         kVolTolerance);
            // Summing uses every result, so the compiler can't drop a call as unneeded.
            for (const double value : v) sum += value;
        }
        return sum;
    }
    size_t Contracts() const { return m_inputs.size(); }

private:
    static void Quote(CStk& stk, float last, float prevClose)
    {
        tagSTK_REPORT& report = stk.GetReport();
        report.time = Time32Now();
        report.fLast = last;
        report.fPrevClose = prevClose;
    }
    static double Volatility(size_t month) { return 16 + static_cast<double>(month); }

    void WriteRates()
    {
        std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<rates>\n";
        for (const tagBENCH_PRODUCT& p : kProducts) {
            char head[256];
            std::snprintf(head, sizeof head, "<product code=\"%s\" underlying=\"%s\" pricing=\"%s\" rate=\"%g\" dividend=\"%g\">\n",
                          p.code, p.underlying, p.pricing, kRate, p.dividend);
            xml += head;
            for (size_t m = 0; m < std::size(kMonths); ++m)
                xml += "<volatility month=\"" + std::to_string(kMonths[m]) + "\" value=\"" + std::to_string(Volatility(m)) +
                       "\"/>\n<settlement date=\"" + std::to_string(kSettlements[m]) + "\"/>\n";
            xml += "</product>\n";
        }
        xml += "</rates>\n";
        const std::string path = (std::filesystem::temp_directory_path() / "lanwisp_bench_rates.xml").string();
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before it is loaded.
        std::ofstream(path, std::ios::binary) << xml;
        m_options->LoadOptionRates(path);
        std::filesystem::remove(path);
    }

    void AddMonth(const tagBENCH_PRODUCT& p, const StkHandle& underlying, size_t m)
    {
        const int pricing = std::string(p.pricing) == "futures" ? OPTION_ON_FUTURES : OPTION_ON_SPOT;
        const int days = DaysTo(kSettlements[m]);
        const double prevS = underlying->GetReport().fPrevClose;
        // Puts the underlying's price at index 30 of 60: TXO runs from 14000 to 19900, TEO from
        // 450 to 745.
        const int first = static_cast<int>(p.price) - kStrikes / 2 * p.step;
        for (int i = 0; i < kStrikes; ++i) {
            const int strike = first + i * p.step;
            for (const bool call : {true, false}) {
                // Relies on each put type being its call type plus one.
                const int type = pricing + (call ? 0 : 1);
                // Quoted a little off the file's volatility, as a market trades.
                const auto quoted = [&](int d, double s, double vol) {
                    return static_cast<float>(CalcOptionValue(OPT_VALUE, type, d, s, strike, kRate, vol, p.dividend));
                };
                // Priced two points above the file's volatility (18 against 16 in the first
                // month), so the solver has to find a value it was not given. The floor keeps far
                // strikes, worth almost nothing, at a positive price.
                const float price = std::max(quoted(days, p.price, Volatility(m) + 2), 0.1f);
                const float prevPrice = std::max(quoted(days + 1, prevS, Volatility(m) + 1), 0.1f);
                auto stk = std::make_shared<CStk>();
                stk->SetCode(CodeOf(p.code, strike, call, kMonths[m]));
                Quote(*stk, price, prevPrice);
                m_options->AddStk(stk);
                m_contracts.push_back(stk);
                // The prices go in as the floats already rounded for the quote, so both sides
                // solve for the same number.
                m_inputs.push_back({type, days, p.price, static_cast<double>(strike), kRate, Volatility(m), p.dividend,
                                    price, prevS, prevPrice});
            }
        }
    }

    CInstalledObject<COptionsData> m_options;  // the settlement days read the program's
    const COptionPricingModel m_model;
    StkArray m_underlyings;
    StkArray m_contracts;
    std::vector<tagBENCH_INPUTS> m_inputs;
    // Declared last, so it is destroyed before the store, model and underlyings it was built with.
    std::unique_ptr<COptionChainCalc> m_calc;
};

CBenchChain& Chain()
{
    // Built on the first call, which each benchmark makes before its timed loop, and then shared
    // by both.
    static CBenchChain chain;
    return chain;
}

void BM_FullChainAgainstPlainLoop(benchmark::State& state)
{
    CBenchChain& chain = Chain();
    int computed = 0;
    bench::RunPaired(
        state, [&] { computed = chain.RecomputeAll(); }, [&] { benchmark::DoNotOptimize(chain.Anchor()); });
    // Checks the last pass only, as each one overwrites computed; 1,200 is expected.
    if (static_cast<size_t>(computed) != chain.Contracts()) state.SkipWithError("not the whole chain");
    state.counters["contracts"] = computed;
}

void BM_OneTickAgainstFullChain(benchmark::State& state)
{
    CBenchChain& chain = Chain();
    int computed = 0;
    // The anchor here is the full recomputation, so the ratio is the share of a whole refresh that
    // one tick costs.
    bench::RunPaired(
        state, [&] { computed = chain.RecomputeAfterTick(); }, [&] { chain.RecomputeAll(); });
    // One product is half the chain: 600 contracts, doubled, must equal 1,200.
    if (static_cast<size_t>(computed) * 2 != chain.Contracts()) state.SkipWithError("not one product's series");
    state.counters["contracts"] = computed;
}

}  // namespace

BENCHMARK(BM_FullChainAgainstPlainLoop)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OneTickAgainstFullChain)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return bench::RunBenchmarksWithRatios(
        argc, argv,
        "(full chain: goal at most 1.2 times the plain loop of CalcOptionValue and CalcImpliedVolatility; "
        "one tick: one product's five series against the whole chain, reported)");
}
