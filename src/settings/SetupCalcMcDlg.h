// CSetupCalcMcDlg: the modal setup of the cost distribution ("成本分佈設定", dialog 385): the
// snapshot mode (none, older chips, recent chips), the distribution shape, the decay coefficient,
// the day count of the turnover base and the four periods of each snapshot mode, in the given set
// (applied and kept as CCalcMcSetupDlg does). User-interface thread only.
#pragma once

#include "settings/CalcMcSetupDlg.h"

class CSetupCalcMcDlg : public CCalcMcSetupDlg {
public:
    static constexpr int kPeriods = 4;

    CSetupCalcMcDlg(CCalcMcParam& param, CWnd* pParent = nullptr);

    int m_nType = 0;
    int m_nCalcType = 0;
    float m_fMovingCoef = 1.0f;
    int m_nTurnoverDays = 100;
    int m_aPeriods1[kPeriods] = {};
    int m_aPeriods2[kPeriods] = {};

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool TakeValues() override;
};
