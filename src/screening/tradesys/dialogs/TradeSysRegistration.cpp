// The trading-system windows join the program: the frame's "交易系統最佳參數" and
// "交易系統評價", the chart's "探索最優參數...", "優選交易系統..." and "交易系統收益", and the
// frame's best-trade-system message for a chart's security.
#include "app/FrameEntries.h"
#include "app/WindowRegistry.h"
#include "chartview/AnalysisWindows.h"
#include "chartview/ChartViewMessages.h"
#include "foundation/ProgramObject.h"
#include "foundation/StartupPlace.h"
#include "foundation/StartupSteps.h"
#include "platform/ui/WinApp.h"
#include "res/FrameRes.h"
#include "screening/tradesys/dialogs/TradeSysChart.h"
#include "screening/tradesys/dialogs/TradeSysEvaluateDlg.h"
#include "screening/tradesys/dialogs/TradeSysProfitDlg.h"
#include "screening/tradesys/dialogs/TradeSystemTestDlg.h"

namespace {

// Names the startup step and also the handler joined to the frame's entry. Exit leaves under this
// name, so Start and Exit must go on using the same one.
constexpr const char* kStep = "trading systems: the test and evaluation windows";
constexpr int kPlace = EStartupPlace::kDocument + 26;

void OpenBestSystems(const StkHandle& stk)
{
    // An empty handle opens nothing here, unlike the frame's commands below, which pass one
    // themselves.
    if (stk) CTradeSystemTestDlg::Open(AfxGetMainWnd(), stk);
}

// The open test window takes a chart's range, and in best-parameter mode its security.
void TakeRange(time32_t from, time32_t to, const StkHandle& stk)
{
    // Without a test window the range is dropped, not kept for a later one.
    CTradeSystemTestDlg* dlg = CTradeSystemTestDlg::Get();
    if (!dlg) return;
    dlg->SetMode(from, to);
    if (stk) dlg->AddStock(stk);
}

void Start()
{
    if (tagFRAME_ENTRIES* entries = CProgramObject<tagFRAME_ENTRIES>::Get())
        entries->openTradeSystemTest.Join(kStep, kPlace, OpenBestSystems);
}

void Exit()
{
    // The entry is left before the windows are released, so the frame's message cannot open the
    // test window again while it is being taken down.
    if (tagFRAME_ENTRIES* entries = CProgramObject<tagFRAME_ENTRIES>::Get()) entries->openTradeSystemTest.Leave(kStep);
    CTradeSystemTestDlg::ReleaseInstance();
    CTradeSysEvaluateDlg::ReleaseInstance();
}

// Runs during static initialisation, through the constant at the end, so it just hands over
// functions; a window is made when one of them is called.
bool Register()
{
    const tagREGISTERED_COMMAND bestParams{[](CWnd& frame) { CTradeSystemTestDlg::Open(&frame, {}); }, {},
                                           CTradeSystemTestDlg::ReleaseInstance, {}};
    CWindowRegistry::RegisterCommand(ID_OPTIMIZER, bestParams);
    CWindowRegistry::RegisterCommand(ID_BEST_PARAMS, bestParams);
    // Does nothing when the active chart gives no security.
    CWindowRegistry::RegisterCommand(ID_BEST_TRADE_SYSTEMS, {[](CWnd& frame) {
                                                                 if (StkHandle stk = ActiveChartStk(frame))
                                                                     CTradeSystemTestDlg::Open(&frame, stk);
                                                             },
                                                             {}, CTradeSystemTestDlg::ReleaseInstance, {}});
    CWindowRegistry::RegisterCommand(ID_SYSTEM_EVALUATION, {[](CWnd& frame) { CTradeSysEvaluateDlg::Open(&frame); }, {},
                                                            CTradeSysEvaluateDlg::ReleaseInstance, {}});
    // The chart side calls through these two slots, so ShowForChart and TakeRange must keep the
    // signatures the slots expect.
    AnalysisWindows().tradeProfit = CTradeSysProfitDlg::ShowForChart;
    AnalysisWindows().testWindowRange = TakeRange;
    return AddStartupStep(kStep, kPlace, Start, Exit);
}

}  // namespace

// Nothing calls into this file: the library's link option keeps it.
extern "C" const bool lanwisp_tradesys_windows_registration = Register();
