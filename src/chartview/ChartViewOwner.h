// CChartViewOwner: the chart view as its charts see it (CChartOwner). The view holds one and
// hands it to its charts; it answers from the view's fields. It is a member rather than a base
// because the frame's dispatch asks the view the same questions with other types.
// User-interface thread only.
#pragma once

#include "chart/ChartOwner.h"

class CStkChartView;

class CChartViewOwner : public CChartOwner {
public:
    explicit CChartViewOwner(CStkChartView& view) : m_view(view) {}

    CStkChartView& GetView() const { return m_view; }

    BOOL IsBrowseMode() const override;
    BOOL IsTodayMinutes() const override;
    int GetPeriod() const override;
    BOOL IsPrinting() const override;
    // A replay runs or a recorded day is shown.
    BOOL IsReplayOrRecall() const override;
    BOOL HidesDates() const override;
    void RequestDataRefresh() override;
    // The time tunnel is the program's replay of history; its training form hides the identity.
    BOOL IsTimeTunnelOn() const override;
    BOOL HidesIdentity() const override;
    int GetIntradayCursor() const override;
    BOOL IsRightsAdjusted() const override;
    void RepaintCharts() override;
    // History recall shows a recorded day.
    BOOL IsHistoryRecalled() const;

private:
    CStkChartView& m_view;
};
