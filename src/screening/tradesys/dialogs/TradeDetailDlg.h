// CTradeDetailDlg: the trade-detail window (dialog 308, "交易詳情報告", modeless) in trade mode:
// every simulated trade of one or more trading-system series (CTradeDetailList), a summary line,
// copying as text, and a double-click that opens the row's security's day chart at its entry.
// The owner sets the series, makes the window, calls Refresh and shows it. User-interface thread
// only.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ListCtrl.h"
#include "screening/tradesys/TradeDetailList.h"
#include "widgets/ModelessDialog.h"

class CTradeDetailDlg : public CModelessDialog {
public:
    explicit CTradeDetailDlg(CWnd* pParent = nullptr);

    // openTradeMode: the option "未完成的收益" of the test the series come from.
    void SetSeries(std::vector<CTradeSeries*> series, int openTradeMode)
    {
        m_rows.SetSeries(std::move(series));
        m_nOpenTradeMode = openTradeMode;
    }
    void Refresh();
    // The summary, a line feed and the list as text.
    std::string GetCopyText() const;
    const CTradeDetailList& GetRows() const { return m_rows; }
    CListCtrl& GetList() { return m_list; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDblClk(NMHDR* pNMHDR, LRESULT* pResult);
    void OnCopy();

private:
    DECLARE_MESSAGE_MAP()

    CTradeDetailList m_rows;
    int m_nOpenTradeMode = 0;
    CListCtrl m_list;
};
