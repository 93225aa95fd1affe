// The investment calculator's place in the shell: the main frame's "投資小算盤" (menu and toolbox)
// opens it, a chart's command hands it the chart's security, the frame's end deletes it (and so
// its window).
#include "app/WindowRegistry.h"
#include "chartview/ChartToolEntries.h"
#include "chartview/ChartViewMessages.h"
#include "options/dialogs/CalculatorDlg.h"

namespace {

void TakeChartStock(const StkHandle& stk)
{
    if (CCalculatorDlg* dlg = CCalculatorDlg::GetInstance()) dlg->SetStock(stk);
}

bool Register()
{
    CWindowRegistry::RegisterCommand(ID_CALCULATOR,
                                     {[](CWnd& frame) { CCalculatorDlg::Open(&frame); }, {}, [] { CCalculatorDlg::ReleaseInstance(); }, {}});
    // The plug-in manager's entry, set before or after, stays.
    tagCHART_TOOL_ENTRIES entries = GetChartToolEntries();
    entries.calculatorStock = TakeChartStock;
    SetChartToolEntries(std::move(entries));
    return true;
}

}  // namespace

extern "C" const bool lanwisp_calculator_registration = Register();

