// CFinDataEditDlg: "修改財務數據", one security's finance record in place: the report period
// (a year of the last ten and a quarter's last month) and the 56 values in an editable grid.
// OK writes the record and marks the market's files for writing; Cancel changes nothing.
// User-interface thread only.
#pragma once

#include "BaseObject/StkArray.h"
#include "platform/base/Clock.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/GridListCtrl.h"
#include "widgets/OkCancelDlg.h"

class CFinDataEditDlg : public COkCancelDlg {
public:
    static constexpr int kYears = 10;

    explicit CFinDataEditDlg(CWnd* pParent = nullptr);

    void SetStk(const StkHandle& stk) { m_stk = stk; }
    CGridListCtrl& GetList() { return m_list; }

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnBeginLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
    void OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    void FillPeriod(time32_t reportDate);
    void FillValues();

    StkHandle m_stk;
    CGridListCtrl m_list;
    CComboBox m_year;
    CComboBox m_month;
};
