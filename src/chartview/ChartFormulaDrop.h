// A formula (or a combined condition) onto the chart under the screen point, or with no point
// onto the active chart window's current chart; false when there is no chart to take it.
#pragma once

#include <memory>

#include "platform/base/WinTypes.h"

class CCombineCondition;
class CFormula;

bool ApplyToChart(CFormula* formula, const std::shared_ptr<CCombineCondition>& condition, const POINT* screen);
// Makes it the formula tree's way onto the charts.
void InstallChartFormulaDrop();
