// A chart window opened from a stored layout starts from its record: the charts and their
// heights, the bar count and the panels. Given the record before the window is made and null
// after it, it keeps the panels and their widths and puts the run's charts back. The chart
// view installs it as the window registry's chart layout defaults. User-interface thread only.
#pragma once

class CLayoutItem;

void ApplyChartLayoutDefaults(const CLayoutItem* item);
