// CTradeSysEvaluateDlg: the trading-system evaluation window (dialog 306, modeless, one for the
// program's run): one system with chosen parameters, period, dates and fees computed over a list
// of securities, a row each, with the average row above the list; trade details, the report and
// a chart with the signals of a row; sorting by the header boxes, copying, and adding the rows'
// securities to a block. The computation runs on the user-interface thread on the tool runner,
// which it claims first. User-interface thread only.
#pragma once

#include <string>
#include <vector>

#include "BaseObject/StkArray.h"
#include "formulas/Formula.h"
#include "platform/ui/ListCtrl.h"
#include "screening/tradesys/TradeSysTest.h"
#include "widgets/ComboBoxPeriod.h"
#include "widgets/Label.h"
#include "widgets/ModelessDialog.h"

class CTradeSeries;
class CTradeSystem;

class CTradeSysEvaluateDlg : public CModelessDialog {
public:
    static constexpr int kColumns = 13;
    static constexpr int kParamEdits = 8;

    explicit CTradeSysEvaluateDlg(CWnd* pParent = nullptr);
    ~CTradeSysEvaluateDlg() override;

    // The one window: made on first use, its window made when missing, shown restored.
    static CTradeSysEvaluateDlg* Open(CWnd* pParent);
    static CTradeSysEvaluateDlg* Get();
    static void ReleaseInstance();

    void AddStock(const StkHandle& stk);
    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    CTradeSeries* GetRowSeries(int row) const;
    std::string GetCellText(int row, int column) const;
    const std::vector<std::string>& GetAverageTexts() const { return m_averageTexts; }
    std::string GetStatusText() const { return m_strStatus; }
    std::string GetCopyText() const;
    const float* GetParamValues() const { return m_fParams; }
    CListCtrl& GetList() { return m_list; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSelChangeFormula();
    void OnUsage();
    void OnAdd();
    void OnRemove();
    void OnHeader(UINT nID);
    void OnCompute();
    void OnDetails();
    void OnReport();
    void OnCopy();
    void OnToBlock();
    void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDblClk(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDestroy();

private:
    DECLARE_MESSAGE_MAP()

    void InitList();
    void FillFormulas();
    void SetStatus(const std::string& text);
    // The controls into the series (one, or every one with null); false, told, when refused.
    bool AcceptSettings(CTradeSeries* pOne);
    bool ReadParams(float* values) const;
    // The first selected row's series, else the first row's; null without rows.
    CTradeSeries* ChosenSeries() const;
    // Runs the chosen series alone on the claimed tool runner; null when it could not.
    CTradeSeries* RunChosen();
    void ComputeAverages();
    void Sort();

    CComboBoxPeriod m_period;
    CLabel m_status;
    CListCtrl m_list;
    int m_nFees = 1;  // 0 deducts fees
    std::string m_strParams[kParamEdits];
    int m_nSortColumn = -1;
    CTradeSystem* m_pFormula = nullptr;
    CTradeSysTest m_test;  // owns the rows' series
    std::vector<CTradeSeries*> m_rows;  // in the list's order
    float m_fParams[kMaxFormulaParams] = {};
    std::vector<std::string> m_averageTexts;
    std::string m_strStatus;
};
