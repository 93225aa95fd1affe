// CTradeDetailDlg: the trade-detail window (dialog 308, "交易詳情報告", modeless). In trade mode,
// every simulated trade of one or more trading-system series (CTradeDetailList); in success-rate
// mode ("選股成功率詳情"), every signal of one security of a success-rate test with its entry and
// outcome. A summary line, copying as text, and a double-click that opens the row's security's
// day chart at its entry. The owner sets the series or the signals, makes the window, calls
// Refresh and shows it. User-interface thread only.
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
    // Success-rate mode from here on: the security's statistics and one detail per signal.
    void SetSignals(const tagEXPL_RESULT& entry, std::vector<tagEXPL_ENTER_DETAIL> details)
    {
        m_entry = entry;
        m_details = std::move(details);
        m_bSignalMode = TRUE;
    }
    BOOL IsSignalMode() const { return m_bSignalMode; }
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
    void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);
    void OnCopy();

private:
    DECLARE_MESSAGE_MAP()

    void InsertColumns();
    std::string GetText(int row, int column) const;
    // The row's icon of the shared small images; the text colour follows it.
    int GetImage(int row) const;
    COLORREF GetTextColour(int row) const;
    int GetRowCount() const;

    CTradeDetailList m_rows;
    BOOL m_bSignalMode = FALSE;
    tagEXPL_RESULT m_entry;
    std::vector<tagEXPL_ENTER_DETAIL> m_details;
    std::string m_strSummary;
    int m_nOpenTradeMode = 0;
    CListCtrl m_list;
};
