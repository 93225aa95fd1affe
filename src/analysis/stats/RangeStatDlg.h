// CRangeStatDlg: "區間統計", the statistics of a chart's selected stretch: of its bars between two
// bar indices, or in intraday mode of the day's ticks between two times. Modal; it only shows.
// User-interface thread only.
#pragma once

#include "BaseObject/StkArray.h"
#include "analysis/stats/RangeStat.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListCtrl.h"

class CStkHisData;

class CRangeStatDlg : public CDialog {
public:
    explicit CRangeStatDlg(CWnd* pParentWnd);

    // Bars first..last of the security's chart.
    void SetBars(const StkHandle& stk, const CStkHisData& bars, int first, int last);
    // The ticks (kept as bars) from..to of the security's day.
    void SetTicks(const StkHandle& stk, const CStkHisData& ticks, time32_t from, time32_t to);

    bool IsIntraday() const { return m_bIntraday; }
    int GetFirst() const { return m_nFirst; }
    int GetLast() const { return m_nLast; }
    time32_t GetFrom() const { return m_tFrom; }
    time32_t GetTo() const { return m_tTo; }
    const CRangeStat& GetStat() const { return m_stat; }
    const StkHandle& GetStk() const { return m_stock; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    StkHandle m_stock;
    bool m_bIntraday = false;
    int m_nFirst = 0;
    int m_nLast = -1;
    time32_t m_tFrom = 0;
    time32_t m_tTo = 0;
    CRangeStat m_stat;
    CListCtrl m_list;
};
