#include "settings/SetIndiParamsDlg.h"

#include <algorithm>

#include "formulas/Formula.h"
#include "platform/ui/CtrlMessageMap.h"
#include "res/SettingsDialogRes.h"

BEGIN_MESSAGE_MAP(CSetIndiParamsDlg, COkCancelDlg)
    ON_BN_CLICKED(IDC_INDI_PARAMS_DEFAULT, OnSetDefault)
    ON_BN_CLICKED(IDC_INDI_PARAMS_RESTORE, OnRestore)
END_MESSAGE_MAP()

CSetIndiParamsDlg::CSetIndiParamsDlg(CWnd* pParentView) : COkCancelDlg(IDD_SET_INDI_PARAMS, pParentView), m_pView(pParentView) {}

void CSetIndiParamsDlg::SetFormula(CFormula* formula, const float* values)
{
    m_pFormula = formula;
    const int count = formula != nullptr ? std::min<int>(formula->m_nParamCount, kPanelParams) : 0;
    std::fill(std::begin(m_fValues), std::end(m_fValues), 0.0f);
    if (values != nullptr)
        std::copy_n(values, count, m_fValues);
}

BOOL CSetIndiParamsDlg::OnInitDialog()
{
    COkCancelDlg::OnInitDialog();
    m_panel.CreatePanel(this);
    CRect area;
    GetDlgItem(IDC_INDI_PARAMS_AREA)->GetWindowRect(&area);
    ScreenToClient(&area);
    m_panel.MoveWindow(&area);
    m_panel.ShowWindow(SW_SHOW);
    m_panel.SetOwnerWnd(m_pView);
    m_panel.SetFormula(m_pFormula);
    m_panel.SetParamValues(m_fValues);
    return TRUE;
}

void CSetIndiParamsDlg::OnSetDefault() { m_panel.SetAsDefault(); }

void CSetIndiParamsDlg::OnRestore()
{
    if (m_pFormula == nullptr)
        return;
    float own[kPanelParams] = {};
    for (int i = 0; i < std::min<int>(m_pFormula->m_nParamCount, kPanelParams); ++i)
        own[i] = m_pFormula->m_aParam[i].fDefault;
    m_panel.SetParamValues(own);
    m_panel.ApplyParams();
}

void CSetIndiParamsDlg::OnOK()
{
    if (!m_panel.ReadValues())
        return;
    std::copy(std::begin(m_panel.m_fValues), std::end(m_panel.m_fValues), m_fValues);
    EndDialog(IDOK);
}
