/*
 * Runs a price search for one security, its bars and a trading system, and shows progress and
 * result in a window kept as a single instance. Open loads the inputs into m_search and the name
 * fields; OnCompute adds the user's settings and runs the search on the calling thread. Messages
 * are pumped during the search, so OnCompute and Open can be entered again while it is still on
 * the stack; m_bRunning and m_bStopAsked exist to handle that.
 */
#include "screening/tradesys/dialogs/TradeSignalPriceDlg.h"

#include <memory>

#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "chartview/ChartFormulaCommands.h"
#include "chartview/StkChartView.h"
#include "formulas/TradeSystem.h"
#include "platform/res/ResString.h"
#include "platform/sys/MessageMap.h"
#include "platform/sys/UiService.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/WinApp.h"
#include "res/TradeSysDialogRes.h"
#include "screening/tradesys/dialogs/TradeSysChart.h"

namespace {

constexpr UINT IDS_PERIOD_NAMES = 63110;  // plus the period kind

std::unique_ptr<CTradeSignalPriceDlg>& Instance()
{
    static std::unique_ptr<CTradeSignalPriceDlg> dlg;
    return dlg;
}

}  // namespace

BEGIN_MESSAGE_MAP(CTradeSignalPriceDlg, CModelessDialog)
    ON_BN_CLICKED(IDC_SIGPRICE_COMPUTE, OnCompute)
    ON_CBN_SELCHANGE(IDC_SIGPRICE_FORECAST, OnForecastChange)
    ON_BN_CLICKED(IDC_SIGPRICE_TAKE_VIEW, OnTakeView)
END_MESSAGE_MAP()

CTradeSignalPriceDlg::CTradeSignalPriceDlg(CWnd* pParent) : CModelessDialog(IDD_TRADE_SIGNAL_PRICE, 0, pParent) {}

CTradeSignalPriceDlg* CTradeSignalPriceDlg::Get()
{
    return Instance().get();
}

CTradeSignalPriceDlg* CTradeSignalPriceDlg::Open(const StkHandle& stk, const CStkHisData& bars, CFormula& formula,
                                                 const float* values)
{
    // The search needs a CTradeSystem and at least two bars; anything else is turned away before
    // an existing window's inputs are touched.
    auto* system = dynamic_cast<CTradeSystem*>(&formula);
    if (!system || bars.GetCount() < 2)
        return nullptr;
    if (!Instance())
        Instance() = std::make_unique<CTradeSignalPriceDlg>();
    CTradeSignalPriceDlg* dlg = Instance().get();
    if (dlg->m_bRunning)
        return dlg;  // the search in progress keeps its bars
    dlg->SetStock(stk);
    dlg->SetHisData(bars);
    dlg->SetFormula(system, values);
    dlg->m_strResult.clear();
    if (!dlg->CreateModeless(FALSE))
        return nullptr;
    // A window that was already open still shows the earlier values, so the members are pushed to
    // its controls here.
    dlg->UpdateData(FALSE);
    dlg->ShowWindow(SW_RESTORE);
    return dlg;
}

void CTradeSignalPriceDlg::ReleaseInstance()
{
    Instance().reset();
}

void CTradeSignalPriceDlg::SetStock(const StkHandle& stk)
{
    m_search.SetStock(stk);
    // The step is read back from the search once it has the security, so the field starts with the
    // search's value; OnCompute later copies it the other way, with the user's edit.
    m_fPriceStep = m_search.m_fPriceStep;
    m_strStockName = stk ? stk->GetName() : std::string();
}

void CTradeSignalPriceDlg::SetHisData(const CStkHisData& bars)
{
    m_search.SetHisData(bars);
    m_strPeriodName = LoadResString(IDS_PERIOD_NAMES + static_cast<UINT>(bars.GetKind()));
}

void CTradeSignalPriceDlg::SetFormula(CTradeSystem* pFormula, const float* pValues)
{
    m_search.SetFormula(pFormula, pValues);
    m_strSystemName = pFormula ? pFormula->m_strName : std::string();
}

void CTradeSignalPriceDlg::DoDataExchange(CDataExchange* pDX)
{
    CModelessDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SIGPRICE_FORECAST, m_forecast);
    DDX_Control(pDX, IDC_SIGPRICE_PROGRESS, m_progress);
    DDX_CBIndex(pDX, IDC_SIGPRICE_FORECAST, m_nForecast);
    DDX_Text(pDX, IDC_SIGPRICE_RANGE, m_nRange);
    DDX_Text(pDX, IDC_SIGPRICE_STEP, m_fPriceStep);
    DDX_Text(pDX, IDC_SIGPRICE_RESULT, m_strResult);
    DDX_Text(pDX, IDC_SIGPRICE_STOCK, m_strStockName);
    DDX_Text(pDX, IDC_SIGPRICE_PERIOD, m_strPeriodName);
    DDX_Text(pDX, IDC_SIGPRICE_SYSTEM, m_strSystemName);
}

BOOL CTradeSignalPriceDlg::OnInitDialog()
{
    CModelessDialog::OnInitDialog();
    // The order fixes the meaning of m_nForecast: 0 is the next period, 1 the current one. The
    // strings must be in the box before an index can be selected.
    m_forecast.AddString("下一週期");
    m_forecast.AddString("本週期");
    m_forecast.SetCurSel(m_nForecast);
    m_progress.ShowWindow(SW_HIDE);
    return TRUE;
}

void CTradeSignalPriceDlg::OnForecastChange()
{
    UpdateData(TRUE);
}

// Posted, so that the chart's command refills this window after the click has returned.
void CTradeSignalPriceDlg::OnTakeView()
{
    if (CStkChartView* view = ActiveChartView(AfxGetMainWnd()))
        view->PostMessage(WM_COMMAND, ID_SIGNAL_PRICE, 0);
}

// Pressed while the search runs, it asks the search to stop; the first press runs it.
void CTradeSignalPriceDlg::OnCompute()
{
    // The pump inside the search delivers the second click, so this call is nested in the first;
    // it only sets the flag, which the callback reads after its pump.
    if (m_bRunning) {
        m_bStopAsked = TRUE;
        return;
    }
    if (!UpdateData(TRUE))
        return;
    m_search.m_nForecast = m_nForecast;
    m_search.m_nRange = m_nRange;
    m_search.m_fPriceStep = m_fPriceStep;
    m_strResult.clear();
    SetRunning(TRUE);
    // The settings go into the search before its step count is asked for; each callback then moves
    // the bar by one.
    m_progress.SetRange32(0, m_search.GetStepCount());
    m_progress.SetPos(0);
    m_search.Search([this](float) {
        m_progress.StepIt();
        PumpWaitingMessages();
        // False asks the search to end: after a stop request, or when a pumped message has
        // destroyed the window.
        return !m_bStopAsked && ::IsWindow(m_hWnd);
    });
    if (!::IsWindow(m_hWnd))
        return;
    m_strResult = m_search.GetResultText();
    SetRunning(FALSE);
    SetDlgItemText(IDC_SIGPRICE_RESULT, m_strResult.c_str());
}

void CTradeSignalPriceDlg::SetRunning(BOOL bRunning)
{
    m_bRunning = bRunning;
    // Cleared at both start and end, so that a stop request from one run does not end the next.
    m_bStopAsked = FALSE;
    m_progress.SetStep(1);
    m_progress.ShowWindow(bRunning ? SW_SHOW : SW_HIDE);
    SetDlgItemText(IDC_SIGPRICE_COMPUTE, bRunning ? "停止" : "計算");
    if (bRunning)
        SetDlgItemText(IDC_SIGPRICE_RESULT, "");
}
