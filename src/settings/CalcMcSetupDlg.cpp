/*
 * Sends both buttons through the derived dialog's TakeValues and goes no further when it refuses.
 */
#include "settings/CalcMcSetupDlg.h"

#include "platform/ui/CtrlMessageMap.h"
#include "res/SettingsDialogRes.h"
#include "settings/OptionHandOver.h"

BEGIN_MESSAGE_MAP(CCalcMcSetupDlg, COkCancelDlg)
    ON_BN_CLICKED(IDC_CALC_MC_APPLY, OnApply)
END_MESSAGE_MAP()

CCalcMcSetupDlg::CCalcMcSetupDlg(UINT nIDTemplate, CCalcMcParam& param, CWnd* pParent)
    : COkCancelDlg(nIDTemplate, pParent), m_param(param)
{
}

void CCalcMcSetupDlg::OnApply()
{
    // The values stay in m_param even without a callback; only OK passes them to StoreCalcMcParam.
    if (TakeValues() && m_apply)
        m_apply();
}

void CCalcMcSetupDlg::OnOK()
{
    if (!TakeValues())
        return;
    StoreCalcMcParam(m_param);
    EndDialog(IDOK);
}
