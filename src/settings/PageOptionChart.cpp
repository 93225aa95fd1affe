#include "settings/PageOptionChart.h"

#include "res/OptionSheetRes.h"
#include "settings/OptionPageFields.h"

CPageOptionChart::CPageOptionChart(tagOPTION_CHANGES& changes)
    : COptionPage(IDD_PAGE_OPTION_CHART, ChartPageFields(), changes)
{
}
