// CCorrSaveTblDlg: the modal "相關表存檔設定": which value of the correlation analysis's result
// (a column, or the cross indicator), the comparison and its limits; OK saves the correlation
// tables of the securities that pass and tells how many were saved. User-interface thread only.
#pragma once

#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"

class CCorrAna;

class CCorrSaveTblDlg : public CDialog {
public:
    // nMode: the analysis's (CORR_COLUMNS or CORR_CROSS); the model outlives the dialog.
    CCorrSaveTblDlg(CCorrAna& model, int nMode, CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    int m_nValue = 0;
    int m_nCompare = 0;
    float m_fFirst = 0.9f;
    float m_fSecond = 1.0f;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnCompareChange();

private:
    DECLARE_MESSAGE_MAP()

    void ShowSecondLimit();
    std::string SaveTables();

    CCorrAna& m_model;
    int m_nMode;
    CComboBox m_values;
    CComboBox m_compare;
};
