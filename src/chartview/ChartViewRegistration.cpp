// The chart window's view goes into the chart template's child frame; the formula player and
// the formula trees (double click, drop) feed the active chart view. The program keeps this object through the symbol below (see this
// folder's CMakeLists.txt).
#include <memory>

#include "app/WindowRegistry.h"
#include "chartview/StkChartView.h"
#include "formulas/FmlPlayerDlg.h"
#include "formulas/FmlTreeWnd.h"
#include "screening/CombineCondition.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/WinApp.h"

namespace {

// The active MDI child's chart view; none when that child shows another kind of window.
CStkChartView* ActiveChartView()
{
    auto* frame = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    CMDIChildWnd* child = frame ? frame->MDIGetActive() : nullptr;
    return child ? dynamic_cast<CStkChartView*>(child->GetActiveView()) : nullptr;
}

HWND CurrentChartView(BOOL& multiChart)
{
    CStkChartView* view = ActiveChartView();
    if (!view)
        return nullptr;
    multiChart = view->m_bBrowse;
    return view->GetSafeHwnd();
}

// A tree's formula or condition set onto the chart under the screen point, or without a point
// onto the chart clicked last (none: where the formula belongs); false when no chart takes it.
bool ApplyFromTree(CFormula* formula, const std::shared_ptr<CCombineCondition>& conditions, const POINT* screen)
{
    CStkChartView* view = ActiveChartView();
    if (!view || !view->GetSafeHwnd())
        return false;
    CStkChart* chart = view->m_pCurChart;
    if (screen) {
        CPoint pt = *screen;
        view->ScreenToClient(&pt);
        chart = view->m_rcClient.PtInRect(pt) ? view->ChartFromPoint(pt) : nullptr;
        if (!chart)
            return false;
    }
    if (conditions)
        return view->AddExplSeries(*conditions) != FALSE;
    return formula && view->ApplyFormula(formula, chart, FALSE, FALSE, nullptr, TRUE);
}

bool RegisterChartView()
{
    CWindowRegistry::RegisterView(EViewSlot::chart, RUNTIME_CLASS(CStkChartView));
    CFmlPlayerDlg::SetChartTarget(&CurrentChartView);
    tagFMLTREE_HOOKS hooks = CFmlTreeWnd::GetHooks();
    hooks.applyToChart = &ApplyFromTree;
    CFmlTreeWnd::SetHooks(std::move(hooks));
    return true;
}

}  // namespace

extern "C" const bool lanwisp_chart_view = RegisterChartView();
