// CStkChartView: securities dropped from a quote list onto the view.
#include "chart/StkMainChart.h"
#include "chartview/StkChartView.h"

bool CStkChartView::HasChartAt(POINT pt) const
{
    return ChartFromPoint(CPoint(pt.x, pt.y)) != nullptr;
}

void CStkChartView::ShowDroppedStock(const StkHandle& stk)
{
    ShowStock(stk, nullptr, FALSE, FALSE);
}
