// tagSHOWN_HISTORY: what the open windows show and chart, as the driver link asks for it again
// after a market reset and for the timed post-close refresh of the day's bars. The views fill
// it (CStkViewBase::CollectShownHistory); the link reads it. User-interface thread only.
#pragma once

#include <memory>
#include <utility>
#include <vector>

class CStk;

struct tagSHOWN_HISTORY {
    using StkHandle = std::shared_ptr<CStk>;
    // Securities whose real-time quotes are asked for again.
    std::vector<StkHandle> shown;
    // Securities shown beside another (a chart's second security, an overlay, added candles):
    // asked for as the shown ones, their tick request time stamped as well.
    std::vector<StkHandle> companions;
    // Securities whose order statistics a chart needs.
    std::vector<StkHandle> entrust;
    // Securities whose company text shows a page other than the first.
    std::vector<StkHandle> companyText;
    // (security, stored history kind) pairs the charts are built from.
    std::vector<std::pair<StkHandle, int>> history;
};
