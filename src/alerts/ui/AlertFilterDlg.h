// CAlertFilterDlg: the alert analysis window (dialog 301): the fired alerts of the alert set
// filtered by date range, condition and security, and how they paid off: the average change
// from the alert price to the current price and to the close 5, 10 and 20 trading days later,
// per condition and over all alerts, as a text report. The results stay in the records and the
// conditions, and the set is marked modified, so they are saved with it. Modal, user-interface
// thread only.
#pragma once

#include <functional>
#include <string>

#include "BaseObject/StkArray.h"
#include "alerts/ui/AlertRecordListCtrl.h"
#include "platform/base/Clock.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "widgets/MyButton.h"

class CAlert;

class CAlertFilterDlg : public CDialog {
public:
    static constexpr int kResultDays[3] = {5, 10, 20};
    static constexpr int kNow = 3;  // the slot of the change to the current price

    CAlertFilterDlg(CWnd* pParent, CAlert& alerts, std::function<void(const StkHandle&)> openChart);

    void ApplyFilter();
    void Analyse();
    void OnAnalysis();
    // The report of the last analysis.
    std::string GetReportText() const;

    CAlertRecordListCtrl& GetRecordList() { return m_records; }
    CComboBox& GetConditionBox() { return m_conditionBox; }
    CComboBox& GetStockBox() { return m_stockBox; }
    int GetResultBits() const { return m_nResultBits; }
    float GetResult(int slot) const { return m_fResults[slot]; }
    int GetResultCount(int slot) const { return m_nCounts[slot]; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnDateChange(NMHDR* pNMHDR, LRESULT* pResult);
    void OnFilterChange();
    void OnCopy();
    void OnRecordDblClk(NMHDR* pNMHDR, LRESULT* pResult);

private:
    DECLARE_MESSAGE_MAP()

    void ListRecord(CAlertRecord& record);
    void SetShownCount(int count);
    void ResetResults();
    void MeasureRecords();
    void AverageResults();

    CAlert& m_alerts;
    std::function<void(const StkHandle&)> m_openChart;
    CMyButton m_buttons[3];
    CAlertRecordListCtrl m_records;
    CComboBox m_stockBox;
    CComboBox m_conditionBox;
    time32_t m_tEnd;
    time32_t m_tStart;
    int m_nResultBits = 0;
    float m_fResults[4] = {};
    int m_nCounts[4] = {};
};
