// CChartViewPanelLink: the chart view as its information panels see it (CInfoPanelHost). The view
// holds one and makes its panels with it; it answers from the view's fields and paints the panels
// through contexts of the view's window. User-interface thread only.
#pragma once

#include "chartview/infopanel/InfoPanelHost.h"

class CStkChartView;

class CChartViewPanelLink : public CInfoPanelHost {
public:
    explicit CChartViewPanelLink(CStkChartView& view) : m_view(view) {}

    CChartOwner* GetPanelChartOwner() override;
    int GetPeriodKind() const override;
    BOOL IsIntradayShown() const override;
    int GetListPosition() const override;
    int GetRelatedCount() const override;
    CChartAxis* GetMainPriceAxis() const override;
    const CStkHisData* GetIntradayBars() const override;
    const CStkHisData* GetTickChartBars() const override;
    BOOL IsCrossBeforeLastBar() const override;
    bool GetSubAreaValue(int& kind, float& value) const override;
    bool GetVisibleBars(int& first, int& last) const override;
    bool GetCrossPoint(CPoint& pt) const override;
    void RequestStkData(const StkHandle& stk, int kind, int number) override;
    bool GetOrderFlowRecords(const StkHandle& stk, std::vector<tagORDER_STAT>& out) override;
    void RequestOrderFlowStats() override;
    void RepaintInfoPanel(EPart part) override;
    void RepaintStrip() override;
    void PostViewCommand(UINT id) override;
    void ShowMemberStk(const StkHandle& stk) override;
    void InvalidateView() override;
    CWnd* GetControlParent() override;
    std::vector<CStkChart*> GetViewCharts() const override;

private:
    CStkChartView& m_view;
};
