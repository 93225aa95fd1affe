// COptionUnderlyingChart: the small chart of one underlying above the option lists: a browse
// cell (CStkBrowseChart) of the security's intraday trend with the high/low and change-amount
// title, in a window of its own. The security is held while shown. User-interface thread only.
#pragma once

#include "BaseObject/StkArray.h"
#include "chart/ChartOwner.h"
#include "chart/StkBrowseChart.h"
#include "platform/ui/Wnd.h"

class COptionUnderlyingChart : public CWnd, public CChartOwner {
    DECLARE_DYNAMIC(COptionUnderlyingChart)

public:
    COptionUnderlyingChart();

    // Shows the security (none: an empty cell); the same one again reloads its bars only when
    // its quote moved.
    void ShowStk(const StkHandle& stk);
    const StkHandle& GetStk() const { return m_stk; }
    const CStkBrowseChart& GetChart() const { return m_chart; }

    BOOL IsBrowseMode() const override { return FALSE; }
    BOOL IsTodayMinutes() const override { return TRUE; }
    int GetPeriod() const override { return m_chart.m_nPeriodKind; }
    BOOL IsPrinting() const override { return FALSE; }
    BOOL IsReplayOrRecall() const override { return FALSE; }
    BOOL HidesDates() const override { return FALSE; }
    void RequestDataRefresh() override {}

protected:
    void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    CStkBrowseChart m_chart;
    StkHandle m_stk;
    time32_t m_tQuote = 0;
};
