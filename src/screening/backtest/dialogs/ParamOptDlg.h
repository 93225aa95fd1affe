// CParamOptDlg: the modal dialog "優化參數" in which the user ticks up to four parameters of the
// tested formula and edits their minimum, maximum and step; it shows the number of runs and
// refuses none or more than 5000. OK writes the ticks and ranges into the model (which must
// outlive the dialog) and rebuilds its optimised list; Cancel changes nothing. User-interface
// thread only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/Dialog.h"
#include "platform/ui/GridListCtrl.h"
#include "widgets/MyButton.h"

class CTradeTestModel;

class CParamOptDlg : public CDialog {
public:
    static constexpr std::int64_t kMaxRuns = 5000;
    static constexpr int kMaxTicked = 4;

    explicit CParamOptDlg(CWnd* pParent);

    void SetModel(CTradeTestModel* model) { m_pModel = model; }
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    // The runs the rows ask for: the product of the ticked rows' value counts, 0 when a ticked
    // row has a step of 0 or less or a maximum below its minimum; it saturates.
    std::int64_t UpdateComboCount();
    std::int64_t GetComboCount() const { return m_nComboCount; }
    CGridListCtrl& GetList() { return m_list; }
    // The number of values from minimum to maximum by step, as the run makes them.
    static std::int64_t ValueCount(float minimum, float maximum, float step);

protected:
    void OnBeginLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
    void OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
    void OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult);

private:
    DECLARE_MESSAGE_MAP()

    void FillList();
    int CountTicked() const;
    float CellValue(int row, int column) const;

    CTradeTestModel* m_pModel = nullptr;
    int m_bOptimise = 0;
    int m_nTicked = 0;
    std::int64_t m_nComboCount = 1;
    bool m_bFilling = false;
    CMyButton m_btnOk;
    CMyButton m_btnCancel;
    CGridListCtrl m_list;
};
