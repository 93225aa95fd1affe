// CTradeTestYhcsPage: the back-test wizard's optimisation results page: the results of every
// combination as a chart (curves over one parameter or a coloured grid over two, the others on
// sliders) or as a sortable list; it narrows the ranges for a finer run, chooses the combination
// of a detail run and saves the optimisation file. The wizard (the host) and its model outlive
// the page's use of them. User-interface thread only.
#pragma once

#include <vector>

#include "platform/ui/ComboBox.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/SliderCtrl.h"
#include "platform/ui/TabCtrl.h"
#include "platform/ui/TreeCtrl.h"
#include "screening/backtest/TradeTestRecords.h"
#include "screening/backtest/dialogs/ParamOptChartCtrl.h"
#include "widgets/MyButton.h"
#include "widgets/StackedPage.h"

class CTradeTestModel;
class CTradeTestPageHost;

class CTradeTestYhcsPage : public CStackedPage {
public:
    enum EView { kChartView = 0, kListView = 1 };

    explicit CTradeTestYhcsPage(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    void SetHost(CTradeTestPageHost* host) { m_pWizard = host; }
    // The model's results on the chart; the axis lists and sliders made again.
    void Bind(CTradeTestModel* model);
    // Before an optimisation run: one row per combination with its values, no measures yet.
    void PrepareRun();
    // After a run or an opened optimisation file.
    void ShowResults();
    // The combination of a detail run into the parameter buffer.
    void ChooseCombination();
    const float* GetParams() const { return m_fParams; }
    // A click on a measure's check box: alone in two dimensions, toggled (never all off) in one.
    void ClickMeasure(int measure);
    void UpdateView();

    CParamOptChartCtrl& GetChart() { return m_chart; }
    CListCtrl& GetList() { return m_list; }
    CComboBox& GetXList() { return m_xList; }
    CComboBox& GetYList() { return m_yList; }
    CTreeCtrl& GetMeasures() { return m_tree; }
    CTabCtrl& GetTab() { return m_tab; }
    const tagOPT_SLIDER_ROW& GetSliderRow(int row) const { return m_rows[row]; }
    CSliderCtrl& GetSlider(int row) { return m_sliders[row]; }
    bool IsTwoDimensional() const { return m_b2D != 0; }
    const std::vector<SYSTRADE_EVL_ABS>& GetRows() const { return m_aResults; }
    std::string CellText(int row, int column) const;
    COLORREF RowColour(int row) const;
    void SortRows(int column);

protected:
    void OnSelChangeTab(NMHDR* pNMHDR, LRESULT* pResult);
    void OnZoom();
    void OnReoptimise();
    void OnSave();
    void OnXChange();
    void OnYChange();
    void OnYDirection();
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnChartDblClk();
    void OnListDblClk(NMHDR* pNMHDR, LRESULT* pResult);
    void OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);
    void OnMeasuresClick(NMHDR* pNMHDR, LRESULT* pResult);

private:
    DECLARE_MESSAGE_MAP()

    void BuildAxisLists();
    void BuildSliders();
    void StoreMeasures();
    void ApplyAxes();
    int OptimisedParamAt(int index) const;
    std::string SelectedName(const CComboBox& list) const;
    // The other list moves on when it shows the same parameter.
    static void MoveOffSame(const CComboBox& changed, CComboBox& other);

    CTradeTestPageHost* m_pWizard = nullptr;
    CTradeTestModel* m_pModel = nullptr;
    CParamOptChartCtrl m_chart;
    std::vector<SYSTRADE_EVL_ABS> m_aResults;
    CTreeCtrl m_tree;
    CSliderCtrl m_sliders[CParamOptChartCtrl::kSliderRows];
    CTabCtrl m_tab;
    CListCtrl m_list;
    CComboBox m_xList;
    CComboBox m_yList;
    CMyButton m_btnZoom;
    CMyButton m_btnReoptimise;
    CMyButton m_btnSave;
    int m_nView = kChartView;
    tagOPT_SLIDER_ROW m_rows[CParamOptChartCtrl::kSliderRows];
    float m_fParams[kParamValueSlots] = {};
    int m_nOptimised = 0;
    int m_b2D = 0;
    HTREEITEM m_items[CParamOptChartCtrl::kMeasures] = {};
};
