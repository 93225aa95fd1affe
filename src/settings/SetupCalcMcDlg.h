// CSetupCalcMcDlg: the modal setup of the cost distribution ("成本分佈設定", dialog 384): the
// snapshot mode (none, older chips, recent chips), the distribution shape, the decay coefficient,
// the day count of the turnover base and the four periods of each snapshot mode. It edits the
// given set (CCalcMcParam): "應用" (1765) takes the values into it and calls the apply callback,
// which the information panel installs to recompute its cost page; OK does the same without the
// callback and also keeps the values in the option store. User-interface thread only.
#pragma once

#include <functional>

#include "widgets/OkCancelDlg.h"

class CCalcMcParam;

class CSetupCalcMcDlg : public COkCancelDlg {
public:
    static constexpr int kPeriods = 4;

    CSetupCalcMcDlg(CCalcMcParam& param, CWnd* pParent = nullptr);

    void SetApplyCallback(std::function<void()> apply) { m_apply = std::move(apply); }
    void OnOK() override;

    int m_nType = 0;
    int m_nCalcType = 0;
    float m_fMovingCoef = 1.0f;
    int m_nTurnoverDays = 100;
    int m_aPeriods1[kPeriods] = {};
    int m_aPeriods2[kPeriods] = {};

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnApply();

private:
    DECLARE_MESSAGE_MAP()

    bool TakeValues();

    CCalcMcParam& m_param;
    std::function<void()> m_apply;
};
