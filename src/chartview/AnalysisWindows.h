// The analysis windows of the screening and back-test subsystem and of the correlation table that
// the chart views open. Their subsystems install these entries when they land; while an entry is
// empty the view's command for it stays grey. The best-parameter windows themselves open through
// the main frame's registered commands 32775 and 32862. User-interface thread only.
#pragma once

#include <functional>

#include "BaseObject/StkArray.h"
#include "platform/base/Clock.h"

class CCorrTbl;
class CSeriesGroup;
class CStkHisData;
class CWnd;

struct tagANALYSIS_WINDOWS {
    // "交易系統收益": the back-test of the trade-signal layer over bars first..last of the
    // security, shown in the profit dialog over the view.
    std::function<void(CWnd& view, const StkHandle& stk, const CStkHisData& bars, int first, int last,
                       const CSeriesGroup& layer)>
        tradeProfit;
    // The open best-parameter test window takes the dates of a range and, when not empty, the
    // security.
    std::function<void(time32_t from, time32_t to, const StkHandle& stk)> testWindowRange;
    // "相關表": the single correlation table window, which shows a copy of the view's table
    // (the one of the view's security).
    std::function<void(CWnd& view, const CCorrTbl& table)> correlation;
};

inline tagANALYSIS_WINDOWS& AnalysisWindows()
{
    static tagANALYSIS_WINDOWS windows;
    return windows;
}
