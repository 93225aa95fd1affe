// CTradeSysProfitDlg: the trades a chart's trading system signals over the chart's visible bars
// (dialog 189, "交易系統指示收益詳情(已扣除手續費)", modal): type, entry and exit with prices,
// profit and exit reason per trade, coloured by the profit, the period with its bar count, the
// number of trades and the total profit, and the series' report. Owns nothing it shows.
// User-interface thread only.
#pragma once

#include <string>

#include "platform/base/Clock.h"
#include "platform/ui/Dialog.h"
#include "BaseObject/StkArray.h"
#include "platform/ui/ListCtrl.h"

class CTradeSeries;
class CStkHisData;
class CSeriesGroup;

class CTradeSysProfitDlg : public CDialog {
public:
    CTradeSysProfitDlg(CTradeSeries& series, CWnd* pParent = nullptr);

    // The chart's trade-signal layer over bars first..last: the series built, run on a runner of
    // its own and measured, then the dialog over the view. Nothing when the layer's formula is no
    // trading system.
    static void ShowForChart(CWnd& view, const StkHandle& stk, const CStkHisData& bars, int first, int last,
                             const CSeriesGroup& layer);

    void SetRange(time32_t tBegin, time32_t tEnd, int nBars);

    int GetRowCount() const;
    std::string GetCellText(int row, int column) const;
    COLORREF GetRowColour(int row) const;
    std::string GetItemText(int id) const;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);
    void OnReport();

private:
    DECLARE_MESSAGE_MAP()

    CTradeSeries& m_series;
    time32_t m_tBegin = 0;
    time32_t m_tEnd = 0;
    int m_nBars = 0;
    CListCtrl m_list;
};
