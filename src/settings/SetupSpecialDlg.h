// CSetupSpecialDlg: the modal setup of the information panel's analysis page ("逆時鐘量價圖設定",
// dialog 386): the bar count of the counter-clockwise chart's averages for the period kind it is
// given, in the given set (applied and kept as CCalcMcSetupDlg does). User-interface thread only.
#pragma once

#include "settings/CalcMcSetupDlg.h"

class CSetupSpecialDlg : public CCalcMcSetupDlg {
public:
    static constexpr int kMaxBars = 999;

    CSetupSpecialDlg(CCalcMcParam& param, int periodKind, CWnd* pParent = nullptr);

    int m_nBars = 1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool TakeValues() override;

private:
    int m_nPeriodKind;
};
