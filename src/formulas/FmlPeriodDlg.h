// CFmlPeriodDlg: "公式禁用分析週期設定" (dialog 295), the period kinds a formula may not run on and
// its default period kind. The caller gives the formula (borrowed) before DoModal; OK writes
// both into it. User-interface thread only.
#pragma once

#include "platform/ui/ComboBox.h"
#include "widgets/OkCancelDlg.h"

class CFormula;

class CFmlPeriodDlg : public COkCancelDlg {
public:
    static constexpr int kPeriodBoxes = 13;  // period kinds 2 to 14
    static constexpr int kFirstKind = 2;

    explicit CFmlPeriodDlg(CWnd* pParent = nullptr);

    void SetFormula(CFormula* formula);
    BOOL OnInitDialog() override;
    void OnOK() override;

    int m_nDefault = -1;  // combo entry: period kind minus 2
    int m_bExcluded[kPeriodBoxes] = {};

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CFormula* m_pFormula = nullptr;
    CComboBox m_default;
};
