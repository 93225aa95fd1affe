// CRangeStatDlg: "區間統計", the statistics of a chart's selected stretch: of its bars between two
// bar indices, or in intraday mode of the day's ticks between two times. Modal. Its button hands
// a stretch of bars to the similarity search as a new template (through the handler the search
// installs, as it lies above this folder) and closes. User-interface thread only.
#pragma once

#include <functional>

#include "BaseObject/StkArray.h"
#include "BaseObject/StkHisData.h"
#include "analysis/stats/RangeStat.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListCtrl.h"

class CRangeStatDlg : public CDialog {
public:
    // The parent is the chart view the stretch is of.
    explicit CRangeStatDlg(CWnd* pParentWnd);

    // Takes the chart view, the security, a copy of the stretch's bars and their first and last
    // times. Returns the previous one; an empty one leaves the button disabled.
    using TemplateHandler = std::function<void(CWnd* pChartView, const StkHandle& stk, const CStkHisData& bars,
                                               time32_t tFirst, time32_t tLast)>;
    static TemplateHandler SetTemplateHandler(TemplateHandler handler);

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
    void OnMakeTemplate();
    DECLARE_MESSAGE_MAP()

private:
    static TemplateHandler& Handler();

    CWnd* m_pChartView = nullptr;
    CStkHisData m_rangeBars;  // of bars first..last; none in intraday mode
    StkHandle m_stock;
    bool m_bIntraday = false;
    int m_nFirst = 0;
    int m_nLast = -1;
    time32_t m_tFrom = 0;
    time32_t m_tTo = 0;
    CRangeStat m_stat;
    CListCtrl m_list;
};
