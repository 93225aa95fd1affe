// CTradeSysReportsDlg: the test results (dialog 188, modal) of the trading-system test window:
// a row per parameter combination of the chosen test, for one security and several systems or
// for one system and several securities, with the averages over the securities ("統計平均"),
// the report text of a combination, sliders that pick a combination by its parameters, the
// trade details, copying and a chart of the row. Owns none of the tests. User-interface thread.
#pragma once

#include <string>
#include <vector>

#include "BaseObject/StkArray.h"
#include "platform/base/Clock.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListCtrl.h"

class CFormula;
class CScrollBar;
class CTradeSeries;
class CTradeSysTest;

class CTradeSysReportsDlg : public CDialog {
public:
    enum EViewMode { kListMode = 0, kPictureMode = 1, kReportMode = 2 };
    static constexpr int kSliders = 4;

    explicit CTradeSysReportsDlg(CWnd* pParent = nullptr);

    void SetRange(time32_t tBegin, time32_t tEnd, int nPeriodKind);
    // stk: the one security tested, empty for several.
    void SetTests(StkHandle stk, std::vector<CTradeSysTest*> tests, CTradeSysTest* pAverage);

    const std::string& GetTitle() const { return m_strTitle; }
    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    CTradeSeries* GetRowSeries(int row) const;
    std::string GetCellText(int row, int column) const;
    std::string GetCopyText() const;
    std::vector<std::string> GetEntryTexts() const;
    // The row selected, -1 for none.
    int GetSelectedRow() const;
    std::string GetReportText() const;
    CListCtrl& GetList() { return m_list; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSelChangeEntry();
    void OnHeader(UINT nID);
    void OnViewMode(UINT nID);
    void OnAverage();
    void OnDetails();
    void OnCopy();
    void OnClose();
    void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    void OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDblClk(NMHDR* pNMHDR, LRESULT* pResult);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnDestroy();

private:
    DECLARE_MESSAGE_MAP()

    bool SeveralStocks() const { return !m_stk; }
    CTradeSysTest* EntryTest() const;
    // The test the list shows: the averaged one with the average flag, else the current one.
    CTradeSysTest* ListTest() const;
    void ApplyEntry();
    void SetupSliders();
    void Refill(const CTradeSysTest* test);
    void Sort();
    void SelectRow(int row);
    void MoveSliders();
    void ShowMode();
    void ShowReport(const CTradeSysTest* test, int index);
    int SeriesIndex(const CTradeSysTest* test, const CTradeSeries* series) const;

    std::vector<CTradeSysTest*> m_tests;
    CTradeSysTest* m_pAverage = nullptr;
    StkHandle m_stk;
    time32_t m_tBegin = 0;
    time32_t m_tEnd = 0;
    int m_nPeriodKind = 8;
    int m_nViewMode = kListMode;
    int m_bAverage = 0;
    CTradeSysTest* m_pCurrentTest = nullptr;
    std::vector<CTradeSysTest*> m_finished;  // in the order of the box
    CTradeSeries* m_pCurrentSeries = nullptr;
    CFormula* m_pFormula = nullptr;
    int m_nSliderPos[kSliders] = {};
    int m_nSeriesIndex = 0;
    int m_nEntry = 0;
    int m_nSortColumn = 1;
    std::string m_strTitle;
    std::vector<CTradeSeries*> m_rows;
    CListCtrl m_list;
};
