#include "settings/SetupSpecialDlg.h"

#include "options/CalcMcParam.h"
#include "platform/ui/DataExchange.h"
#include "res/SettingsDialogRes.h"

CSetupSpecialDlg::CSetupSpecialDlg(CCalcMcParam& param, int periodKind, CWnd* pParent)
    : CCalcMcSetupDlg(IDD_SETUP_SPECIAL, param, pParent), m_nPeriodKind(periodKind)
{
    m_nBars = param.CounterClockwiseBars(periodKind);
}

void CSetupSpecialDlg::DoDataExchange(CDataExchange* pDX)
{
    COkCancelDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_SPECIAL_BARS, m_nBars);
    DDV_MinMaxInt(pDX, m_nBars, 1, kMaxBars);
}

bool CSetupSpecialDlg::TakeValues()
{
    if (!UpdateData(TRUE))
        return false;
    // A period kind without a setting of its own has nothing to keep.
    if (m_nPeriodKind >= 0 && m_nPeriodKind < CCalcMcParam::kPeriodKinds)
        m_param.m_aCounterClockwise[static_cast<size_t>(m_nPeriodKind)] = m_nBars;
    return true;
}
