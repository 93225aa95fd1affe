// CExplSeries: a screening engine over one security's bars: where its combined condition holds,
// bar by bar, and what a signal there aims at (target period, target profit, direction). The
// chart's screening layer owns one: it gives the bars (borrowed), the time range and the result
// array (one int per bar, the caller's), runs it on its runner and evaluates it. So far the engine
// evaluates a single formula condition of the bars' own period (screening, trading-system and
// candle-pattern formulas: a positive line marks a bar); combined conditions of several groups
// and periods come with the screening windows.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Clock.h"
#include "screening/CombineCondition.h"

class CExplRunner;
class CStk;
class CStkHisData;

class CExplSeries {
public:
    // The mode of a combined condition of several conditions.
    static constexpr int kModeCombined = 4;

    CExplSeries() = default;
    // A copy of the condition set; a combined one (mode 4) keeps its conditions' order.
    explicit CExplSeries(const CCombineCondition& condition);
    CExplSeries(const CExplSeries&) = delete;
    CExplSeries& operator=(const CExplSeries&) = delete;

    // The marks of the first condition over the bars within the time range; 0 or the run's
    // error (also when there is no condition, no formula or no bars: -1).
    int Run(CExplRunner& runner);
    // Result bars m_nFirst..m_nLast from the marks of the last run (0 where it marked nothing).
    void Evaluate();

    CCombineCondition m_condition;
    std::string m_strName;
    int m_nMode = 0;              // the first condition's kind, or kModeCombined
    int m_nDays = 5;              // target period in bars
    float m_fTarget = 10.0f;      // target profit, per cent
    int m_nDirection = 0;         // 0 long, 1 short
    int* m_pResults = nullptr;    // the caller's array of at least m_nLast + 1 ints
    time32_t m_tStart = 0;
    time32_t m_tEnd = 0;
    std::shared_ptr<CStk> m_spStk;
    const CStkHisData* m_pHisData = nullptr;  // borrowed
    int m_nPeriod = 8;
    int m_nQuickMode = 0;         // the chart clears it: every bar is evaluated
    int m_nFollowReplay = 1;      // own loads end at the replay's time while a replay runs
    int m_nFirst = 0;
    int m_nLast = -1;

private:
    std::vector<int> m_marks;
};
