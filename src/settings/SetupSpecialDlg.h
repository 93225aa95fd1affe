// CSetupSpecialDlg: the modal setup of the information panel's analysis page ("逆時鐘量價圖設定",
// dialog 386): the bar count of the counter-clockwise chart's averages for the view's period kind.
// It edits the given set (CCalcMcParam): "應用" (1765) takes the value into it and calls the apply
// callback, which the panel installs to compute its page again; OK does the same without the
// callback and also keeps the value in the option store. User-interface thread only.
#pragma once

#include <functional>

#include "widgets/OkCancelDlg.h"

class CCalcMcParam;

class CSetupSpecialDlg : public COkCancelDlg {
public:
    static constexpr int kMaxBars = 999;

    CSetupSpecialDlg(CCalcMcParam& param, int periodKind, CWnd* pParent = nullptr);

    void SetApplyCallback(std::function<void()> apply) { m_apply = std::move(apply); }
    void OnOK() override;

    int m_nBars = 1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnApply();

private:
    DECLARE_MESSAGE_MAP()

    bool TakeValues();

    CCalcMcParam& m_param;
    int m_nPeriodKind;
    std::function<void()> m_apply;
};
