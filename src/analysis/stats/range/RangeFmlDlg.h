// CRangeFmlDlg: "區間狀態", the range state's dialog (324) over a CRangeFml: the condition on the
// formula-and-condition page (screening formulas, trading systems and stored combined
// conditions), whose bars it is tested on (the window's security, the market's index, or a named
// security) and where its boxes show. OK checks the choice and writes it into the range formula;
// Cancel leaves it as it was. User-interface thread only.
#pragma once

#include <string>

#include "settings/pickers/SeleFormulaDlg.h"

class CRangeFml;

class CRangeFmlDlg : public CSeleFormulaDlg {
public:
    // The formula tree of conditions: screening formulas, trading systems, combined conditions.
    static constexpr int kConditionTree = 512;

    explicit CRangeFmlDlg(CRangeFml& range, CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override { EndDialog(IDCANCEL); }
    // A modal dialog: Enter and Escape press its buttons.
    BOOL PreTranslateMessage(MSG* pMsg) override { return CDialog::PreTranslateMessage(pMsg); }

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CRangeFml& m_range;
    int m_nSource;
    int m_nModeChoice;  // 0 every chart, 1 all but the main chart
    std::string m_strStk;
};
