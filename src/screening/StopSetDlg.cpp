#include "screening/StopSetDlg.h"

#include "formulas/StopSet.h"
#include "platform/ui/DataExchange.h"
#include "res/FormulaDialogRes.h"

// The dialog reads and writes the stop set's fields only, so the screening library needs no more
// of the formula library than its headers.

namespace {

constexpr float kPercent = 100.0f;

}  // namespace

CStopSetDlg::CStopSetDlg(CWnd* pParent) : COkCancelDlg(IDD_STOP_SET, pParent) {}

CStopSetDlg::~CStopSetDlg() = default;

void CStopSetDlg::SetStopSet(CStopSet* stopSet)
{
    m_pStopSet = stopSet;
    if (stopSet == nullptr)
        return;
    m_bTakeProfit = stopSet->m_bTakeProfit;
    m_fTakeProfit = stopSet->m_fTakeProfit * kPercent;
    m_bStopLoss = stopSet->m_bStopLoss;
    m_fStopLoss = stopSet->m_fStopLoss * kPercent;
    m_bRetreat = stopSet->m_bRetreat;
    m_nRetreatBars = stopSet->m_nRetreatBars;
    m_fRetreat = stopSet->m_fRetreat * kPercent;
    m_bSideways = stopSet->m_bSideways;
    m_nSidewaysBars = stopSet->m_nSidewaysBars;
    m_fSideways = stopSet->m_fSideways * kPercent;
}

void CStopSetDlg::DoDataExchange(CDataExchange* pDX)
{
    COkCancelDlg::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_STOP_TAKE_PROFIT, m_bTakeProfit);
    DDX_Text(pDX, IDC_STOP_TAKE_PROFIT_PCT, m_fTakeProfit);
    DDV_MinMaxFloat(pDX, m_fTakeProfit, 0, 1000);
    DDX_Check(pDX, IDC_STOP_LOSS, m_bStopLoss);
    DDX_Text(pDX, IDC_STOP_LOSS_PCT, m_fStopLoss);
    DDV_MinMaxFloat(pDX, m_fStopLoss, 0, 80);
    DDX_Check(pDX, IDC_STOP_RETREAT, m_bRetreat);
    DDX_Text(pDX, IDC_STOP_RETREAT_BARS, m_nRetreatBars);
    DDV_MinMaxInt(pDX, m_nRetreatBars, 1, 100);
    DDX_Text(pDX, IDC_STOP_RETREAT_PCT, m_fRetreat);
    DDV_MinMaxFloat(pDX, m_fRetreat, 0, 80);
    DDX_Check(pDX, IDC_STOP_SIDEWAYS, m_bSideways);
    DDX_Text(pDX, IDC_STOP_SIDEWAYS_BARS, m_nSidewaysBars);
    DDV_MinMaxInt(pDX, m_nSidewaysBars, 1, 100);
    DDX_Text(pDX, IDC_STOP_SIDEWAYS_PCT, m_fSideways);
    DDV_MinMaxFloat(pDX, m_fSideways, 0, 20);
}

void CStopSetDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (CStopSet* s = m_pStopSet) {
        s->m_bTakeProfit = m_bTakeProfit;
        s->m_fTakeProfit = m_fTakeProfit / kPercent;
        s->m_bStopLoss = m_bStopLoss;
        s->m_fStopLoss = m_fStopLoss / kPercent;
        s->m_bRetreat = m_bRetreat;
        s->m_nRetreatBars = m_nRetreatBars;
        s->m_fRetreat = m_fRetreat / kPercent;
        s->m_bSideways = m_bSideways;
        s->m_nSidewaysBars = m_nSidewaysBars;
        s->m_fSideways = m_fSideways / kPercent;
    }
    EndDialog(IDOK);
}
