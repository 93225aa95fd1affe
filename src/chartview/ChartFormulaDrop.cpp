// The formula tree's way onto the charts: a formula or a combined condition dropped on a chart
// window goes onto the chart under the pointer, a double click onto the active chart window's
// current chart. Installed into the tree's hooks when the program loads.
#include "chartview/ChartFormulaDrop.h"

#include "chartview/StkChartView.h"
#include "formulas/FmlTreeWnd.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/WinApp.h"
#include "screening/CombineCondition.h"

namespace {

// The chart view that holds the window at the screen point, or the active window's.
CStkChartView* TargetView(const POINT* screen)
{
    if (screen != nullptr) {
        for (CWnd* wnd = CWnd::WindowFromPoint(*screen); wnd != nullptr; wnd = wnd->GetParent())
            if (auto* view = dynamic_cast<CStkChartView*>(wnd))
                return view;
        return nullptr;
    }
    if (auto* main = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd()))
        if (CMDIChildWnd* child = main->MDIGetActive())
            if (auto* view = dynamic_cast<CStkChartView*>(child->GetActiveView()))
                return view;
    return CStkChartView::s_pLastFocused;
}

}  // namespace

bool ApplyToChart(CFormula* formula, const std::shared_ptr<CCombineCondition>& condition, const POINT* screen)
{
    CStkChartView* view = TargetView(screen);
    if (view == nullptr)
        return false;
    CStkChart* chart = nullptr;
    if (screen != nullptr) {
        CPoint point(*screen);
        view->ScreenToClient(&point);
        chart = view->ChartFromPoint(point);
    }
    if (formula != nullptr)
        return view->ApplyFormula(formula, chart, FALSE, FALSE, nullptr, TRUE) != FALSE;
    return condition != nullptr && view->AddExplSeries(*condition) != FALSE;
}

void InstallChartFormulaDrop()
{
    tagFMLTREE_HOOKS hooks = CFmlTreeWnd::GetHooks();
    hooks.applyToChart = ApplyToChart;
    CFmlTreeWnd::SetHooks(std::move(hooks));
}
