// The chart window's view goes into the chart template's child frame; formulas dropped or
// double-clicked in the formula tree go onto its charts, a window from a stored layout starts
// from its record, the formula player feeds the active chart view, and the quote batches reach
// the special-chart windows; both windows go with the frame. The program keeps this object
// through the symbol below (see this folder's CMakeLists.txt).
#include "analysis/stats/SpecialChartDlg.h"
#include "app/WindowRegistry.h"
#include "chartview/ChartFormulaDrop.h"
#include "chartview/ChartLayoutDefaults.h"
#include "chartview/ChartToolEntries.h"
#include "chartview/ChartFormulaPlayer.h"
#include "chartview/ChartViewMessages.h"
#include "chartview/StkChartView.h"
#include "formulas/FmlPlayerDlg.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/WinApp.h"

namespace {

// The active MDI child's chart view, and whether it shows its grid; none when that child shows
// another kind of window.
HWND CurrentChartView(BOOL& multiChart)
{
    auto* frame = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    CMDIChildWnd* child = frame ? frame->MDIGetActive() : nullptr;
    auto* view = child ? dynamic_cast<CStkChartView*>(child->GetActiveView()) : nullptr;
    if (!view)
        return nullptr;
    multiChart = view->m_bBrowse;
    return view->GetSafeHwnd();
}

bool RegisterChartView()
{
    CWindowRegistry::RegisterView(EViewSlot::chart, RUNTIME_CLASS(CStkChartView));
    CWindowRegistry::SetChartLayoutDefaults(&ApplyChartLayoutDefaults);
    InstallChartFormulaDrop();
    CFmlPlayerDlg::SetChartTarget(&CurrentChartView);
    CWindowRegistry::RegisterCommand(ID_FORMULA_PLAYER, {[](CWnd& frame) { OpenFormulaPlayer(&frame); }, {},
                                                         [] { ReleaseFormulaPlayer(); }, {}});
    // F12 of the frame's table: the chart view's own handler serves its window, this one the
    // quote list's.
    CWindowRegistry::RegisterCommand(ID_PLUGIN_COMMAND, {[](CWnd&) { RunPluginManagerCommand(); },
                                                         [] { return GetChartToolEntries().runPluginCommand != nullptr; }, {}, {}});
    CWindowRegistry::RegisterQuoteWindow([](const StkArray& changed) { CSpecialChartDlg::RefreshChanged(changed); });
    // The views open these windows themselves; the frame only takes them down at its end.
    CWindowRegistry::RegisterCommand(ID_POINT_FIGURE, {{}, {}, [] { CSpecialChartDlg::ReleaseAll(); }, {}});
    return true;
}

}  // namespace

extern "C" const bool lanwisp_chart_view = RegisterChartView();
