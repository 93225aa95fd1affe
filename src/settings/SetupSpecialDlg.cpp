#include "settings/SetupSpecialDlg.h"

#include "options/CalcMcParam.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "res/SettingsDialogRes.h"
#include "settings/OptionHandOver.h"

BEGIN_MESSAGE_MAP(CSetupSpecialDlg, COkCancelDlg)
    ON_BN_CLICKED(IDC_SPECIAL_APPLY, OnApply)
END_MESSAGE_MAP()

CSetupSpecialDlg::CSetupSpecialDlg(CCalcMcParam& param, int periodKind, CWnd* pParent)
    : COkCancelDlg(IDD_SETUP_SPECIAL, pParent), m_param(param), m_nPeriodKind(periodKind)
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

void CSetupSpecialDlg::OnApply()
{
    if (TakeValues() && m_apply)
        m_apply();
}

void CSetupSpecialDlg::OnOK()
{
    if (!TakeValues())
        return;
    StoreCalcMcParam(m_param);
    EndDialog(IDOK);
}
