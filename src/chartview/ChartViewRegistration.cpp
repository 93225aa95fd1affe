// The chart window's view goes into the chart template's child frame, and formulas dropped or
// double-clicked in the formula tree go onto its charts. The program keeps this
// object through the symbol below (see this folder's CMakeLists.txt).
#include "app/WindowRegistry.h"
#include "chartview/ChartFormulaDrop.h"
#include "chartview/StkChartView.h"

namespace {

bool RegisterChartView()
{
    CWindowRegistry::RegisterView(EViewSlot::chart, RUNTIME_CLASS(CStkChartView));
    InstallChartFormulaDrop();
    return true;
}

}  // namespace

extern "C" const bool lanwisp_chart_view = RegisterChartView();
