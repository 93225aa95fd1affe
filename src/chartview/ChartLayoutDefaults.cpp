/*
 * Lends a stored layout's charts to the program settings while a chart window is being made, then
 * takes them back. A call with a record saves the run's chart list and count, overwrites them and
 * fills the chart view defaults. The call with null restores the saved pair and clears the bar
 * count and the height flag. Each record therefore needs a null call after it, or the layout's
 * charts stay in the settings.
 */
#include "chartview/ChartLayoutDefaults.h"

#include <algorithm>
#include <optional>
#include <string>

#include "app/GlobalSettings.h"
#include "app/LayoutItem.h"
#include "chartview/ChartViewDefaults.h"
#include "foundation/ProgramObject.h"

namespace {

constexpr int kMaxCharts = 9;

struct tagRUN_CHARTS {
    std::string strCharts;
    int nCharts = 0;
};

std::optional<tagRUN_CHARTS>& Saved()
{
    static std::optional<tagRUN_CHARTS> saved;
    return saved;
}

void TakeHeights(const CLayoutItem& item)
{
    const int n = item.m_nChartCount;
    // The height table starts at two charts, so a single chart has no row to fill.
    if (n < 2 || n > kMaxCharts)
        return;
    const auto* first = item.m_fPaneRatio.data();
    if (!std::all_of(first, first + n, [](float f) { return f > 0.0f; }))
        return;  // a record without heights keeps the table's
    std::copy(first, first + n, CChartViewDefaults::HeightRow(n));
    CChartViewDefaults::Get().bFromLayout = TRUE;
}

}  // namespace

void ApplyChartLayoutDefaults(const CLayoutItem* item)
{
    CGlobalSettings* settings = CProgramObject<CGlobalSettings>::Get();
    CChartViewDefaults& defaults = CChartViewDefaults::Get();
    if (!item) {
        // Without a saved pair the settings were not touched, and there is nothing to restore.
        if (settings && Saved()) {
            settings->Charts = Saved()->strCharts;
            settings->NumCharts = Saved()->nCharts;
        }
        Saved().reset();
        defaults.nLayoutBarCount = 0;
        defaults.bFromLayout = FALSE;
        return;
    }
    if (settings && !item->m_strPaneList.empty() && item->m_nChartCount >= 1 && item->m_nChartCount <= kMaxCharts) {
        // Saved just once: a second record before the null call must not replace the run's own
        // charts with those of the first.
        if (!Saved())
            Saved() = tagRUN_CHARTS{settings->Charts, settings->NumCharts};
        settings->Charts = item->m_strPaneList;
        settings->NumCharts = item->m_nChartCount;
        TakeHeights(*item);
    }
    defaults.nLayoutBarCount = std::max(item->m_nVisibleBars, 0);
    defaults.bInfoPanel = (item->m_dwFlags & kLayoutInfoPanel) != 0;
    defaults.bQueue = (item->m_dwFlags & kLayoutQueue) != 0;
    defaults.bSideArea = (item->m_dwFlags & kLayoutSideArea) != 0;
    // Zero or less means the record has no width, and the current one stays.
    if (item->m_nInfoSplitX > 0)
        CChartViewDefaults::InfoWidth() = item->m_nInfoSplitX;
    if (item->m_nInfoExtraWidth > 0)
        CChartViewDefaults::SideWidth() = item->m_nInfoExtraWidth;
}
