// The signal-price window joins the chart view's formula commands: "預測信號價位" opens it from
// the document's step on, and the exit releases it.
#include "chartview/ChartFormulaEntries.h"
#include "foundation/StartupPlace.h"
#include "foundation/StartupSteps.h"
#include "screening/tradesys/dialogs/TradeSignalPriceDlg.h"

namespace {

bool JoinStartup()
{
    return AddStartupStep(
        "trading systems: the signal-price window", EStartupPlace::kDocument + 25,
        [] {
            tagCHART_FORMULA_ENTRIES entries = GetChartFormulaEntries();
            entries.signalPrice = [](const StkHandle& stk, const CStkHisData& bars, CFormula& formula,
                                     const float* values) { CTradeSignalPriceDlg::Open(stk, bars, formula, values); };
            SetChartFormulaEntries(std::move(entries));
        },
        [] {
            tagCHART_FORMULA_ENTRIES entries = GetChartFormulaEntries();
            entries.signalPrice = nullptr;
            SetChartFormulaEntries(std::move(entries));
            CTradeSignalPriceDlg::ReleaseInstance();
        });
}

}  // namespace

// Nothing calls into this file: the library's link option keeps it.
extern "C" const bool lanwisp_tradesys_dialogs_startup = JoinStartup();
