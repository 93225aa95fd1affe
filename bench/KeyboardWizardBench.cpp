// The keyboard wizard's rows as a chart view asks for them: the first character '2' over a store
// of 20,000 securities and a library of 500 formulas (the rows built, split, ordered and cut to
// 100), then four narrowing characters ("23301"), beside a plain loop testing the same five
// prefixes on the same codes, shortcuts and names (the anchor). The two passes alternate, each
// pass is timed, and the medians and their ratio are printed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "analysis/market/KeyboardCandidates.h"
#include "BaseObject/KeyboardWizard.h"
#include "app/GlobalSettings.h"
#include "formulas/Formula.h"
#include "formulas/FormulaKind.h"
#include "formulas/FormulaTree.h"
#include "formulas/FormulaType.h"
#include "formulas/IndiTmplArray.h"
#include "foundation/ProgramObject.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kStks = 20000;
constexpr int kFormulas = 500;
constexpr int kStockCodes = 9000;  // "1000" to "9999"; the rest six-digit codes spread over 100000..999999
constexpr int kChartKinds = 0x177 | KBD_COMMAND | KBD_COMMAND_ALT;
const char* const kTexts[] = {"2", "23", "233", "2330", "23301"};
const char* const kSyllables[] = {"台", "積", "電", "鴻", "海", "聯", "發", "科", "中", "華", "國", "泰", "富", "邦"};
const char* const kInitials[] = {"T", "J", "D", "H", "H", "L", "F", "K", "Z", "H", "G", "T", "F", "B"};

struct tagBENCH_SETUP {
    CInstalledObject<CGlobalSettings> settings;
    CStkData store;
    CInstalledObject<CFormulaTree> library;
    CInstalledObject<CIndiTmplArray> templates;

    tagBENCH_SETUP()
    {
        auto owned = std::make_unique<CStkMarket>(store);
        owned->SetCode("TW");
        CStkMarket* market = store.AddMarket(std::move(owned));
        for (int i = 0; i < kStks; ++i) {
            auto stk = std::make_shared<CStk>();
            stk->SetCode(std::to_string(i < kStockCodes ? 1000 + i : 100000 + (i - kStockCodes) * 73 % 900000));
            std::string name;
            std::string shortcut;
            for (int n = i + 7; name.size() < 9; n /= 14) {
                name += kSyllables[n % 14];
                shortcut += kInitials[n % 14];
            }
            stk->SetName(name);
            stk->SetShortName(shortcut);
            stk->SetMarketIndex(market->GetMarketIndex());
            store.InsertStk(stk, *market);
        }
        for (int i = 0; i < kFormulas; ++i) {
            CFormula* formula = CFormulaType::CreateFormula(i % 4);
            formula->m_strName = "F" + std::to_string(i);
            formula->m_strShortcut = (i % 10 == 0 ? "2" : "F") + std::to_string(i);
            formula->m_strDescription = "說明" + std::to_string(i);
            library->AddFormula(formula, i % 4, FALSE);
        }
    }
};

tagBENCH_SETUP* g_setup = nullptr;

// What the user sees after each character: the shown rows' count, summed.
int WizardPass()
{
    CKeyboardCandidates wizard(kChartKinds);
    int shown = wizard.Open(kTexts[0]);
    for (size_t i = 1; i < std::size(kTexts); ++i) {
        wizard.OnTextChanged(kTexts[i]);
        shown += wizard.GetShownCount();
    }
    return shown;
}

int PlainPass()
{
    int found = 0;
    for (const char* text : kTexts) {
        for (const StkHandle& stk : g_setup->store.GetAllStks())
            found += stk->GetCode().starts_with(text) || stk->GetShortName().starts_with(text) ||
                     stk->GetName().starts_with(text);
        for (int g = 0; g < g_setup->library->GetSize(); ++g) {
            const CFormulaType* group = g_setup->library->GetType(g);
            for (int i = 0; i < group->GetSize(); ++i)
                found += group->GetFormula(i)->m_strShortcut.starts_with(text) ||
                         group->GetFormula(i)->m_strName.starts_with(text);
        }
    }
    return found;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::vector<double> g_wizardMs;
std::vector<double> g_plainMs;

template <class Pass>
double Timed(Pass pass)
{
    const Clock::time_point start = Clock::now();
    benchmark::DoNotOptimize(pass());
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The two passes alternate, so that a change of the machine's load falls on both alike.
void WizardAgainstPlainLoop(benchmark::State& state)
{
    g_wizardMs.clear();
    g_plainMs.clear();
    for (auto _ : state) {
        g_wizardMs.push_back(Timed(WizardPass));
        g_plainMs.push_back(Timed(PlainPass));
    }
    state.counters["wizard_ms"] = Median(g_wizardMs);
    state.counters["plain_ms"] = Median(g_plainMs);
    state.counters["ratio"] = Median(g_wizardMs) / Median(g_plainMs);
}

}  // namespace

BENCHMARK(WizardAgainstPlainLoop)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    tagBENCH_SETUP setup;
    g_setup = &setup;
    std::printf("rows shown over the five texts: %d, plain prefix hits: %d\n", WizardPass(), PlainPass());
    benchmark::RunSpecifiedBenchmarks();
    const double wizard = Median(g_wizardMs);
    const double plain = Median(g_plainMs);
    std::printf("medians of %zu passes: wizard %.3f ms, plain loop %.3f ms, ratio %.2f (goal at most 2)\n",
                g_wizardMs.size(), wizard, plain, plain > 0 ? wizard / plain : 0.0);
    benchmark::Shutdown();
    return 0;
}
