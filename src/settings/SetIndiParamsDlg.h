// CSetIndiParamsDlg: the modal dialog in which the user adjusts the parameters of a chart's
// indicator, trading system or colour K-line ("調整指標參數", dialog 363). It embeds the parameter
// value panel over its placeholder, whose changes the chart view (the parent) previews through
// WM_SET_GROUP_PARAMS; after IDOK GetValues holds the 16 values. "設為預設參數" makes them the
// formula's own; "恢復預設參數" gives back the formula's own values. User-interface thread only.
#pragma once

#include "screening/ParamDlg.h"
#include "widgets/OkCancelDlg.h"

class CFormula;

class CSetIndiParamsDlg : public COkCancelDlg {
public:
    explicit CSetIndiParamsDlg(CWnd* pParentView);

    // The formula (borrowed) and its current values, one per parameter.
    void SetFormula(CFormula* formula, const float* values);
    const float* GetValues() const { return m_fValues; }
    CParamDlg& GetPanel() { return m_panel; }

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void OnSetDefault();
    void OnRestore();

private:
    DECLARE_MESSAGE_MAP()

    CWnd* m_pView;
    CFormula* m_pFormula = nullptr;
    float m_fValues[kPanelParams] = {};
    CParamDlg m_panel;
};
