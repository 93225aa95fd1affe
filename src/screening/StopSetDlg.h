// CStopSetDlg: "交易系統止損平倉條件" (dialog 183), the four stop rules of a trading system: target
// profit, maximum loss, retreat and sideways, their fractions shown as percentages. The caller
// gives the stop set (borrowed) before DoModal; the dialog edits its own values and writes them
// back on OK only. User-interface thread only.
#pragma once

#include "widgets/OkCancelDlg.h"

class CStopSet;

class CStopSetDlg : public COkCancelDlg {
public:
    explicit CStopSetDlg(CWnd* pParent = nullptr);
    ~CStopSetDlg() override;

    void SetStopSet(CStopSet* stopSet);
    void OnOK() override;

    // The rules as shown: percentages (fraction × 100) and bar counts.
    int m_bTakeProfit = 0;
    float m_fTakeProfit = 0;
    int m_bStopLoss = 0;
    float m_fStopLoss = 0;
    int m_bRetreat = 0;
    int m_nRetreatBars = 0;
    float m_fRetreat = 0;
    int m_bSideways = 0;
    int m_nSidewaysBars = 0;
    float m_fSideways = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CStopSet* m_pStopSet = nullptr;
};
