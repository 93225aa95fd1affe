// CFmlModifyDlg: "轉移到公式組" (dialog 1518), another group of the formula's type for a formula.
// The caller gives the formula (borrowed) before DoModal and reads the chosen group after IDOK;
// the formula's own group is refused. User-interface thread only.
#pragma once

#include <string>

#include "platform/ui/ComboBox.h"
#include "widgets/OkCancelDlg.h"

class CFormula;

class CFmlModifyDlg : public COkCancelDlg {
public:
    explicit CFmlModifyDlg(CWnd* pParent = nullptr);

    void SetFormula(CFormula* formula) { m_pFormula = formula; }
    const std::string& GetGroup() const { return m_strGroup; }

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CFormula* m_pFormula = nullptr;
    std::string m_strGroup;
    CComboBox m_groups;
};
