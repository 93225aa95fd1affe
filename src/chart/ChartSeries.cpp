#include "chart/ChartSeries.h"

IMPLEMENT_DYNAMIC(CChartSeries, CChartObject)
