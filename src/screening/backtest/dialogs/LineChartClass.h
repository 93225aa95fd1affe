// The custom control class "LINE_CHART_CTRL" the back-test charts take over from their dialogs'
// templates: cross cursor, light-grey background. Each chart registers it when it is made; the
// first registration holds. User-interface thread only.
#pragma once

inline constexpr const char* kLineChartClass = "LINE_CHART_CTRL";

void RegisterLineChartClass();
