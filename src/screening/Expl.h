// CExpl: the screening engine's interface: the securities to screen, the results of the run and
// the switches a run is made with. CExplFml evaluates a combined condition; a worker calls
// SortConditions once, then RunStock per security (m_spStk set), and collects the results.
#pragma once

#include <memory>
#include <vector>

#include "screening/TradeTest.h"

class CCombineCondition;
class CStk;

// The value of a result that has none: the smallest normal float.
constexpr float kNoExplValue = 1.1754944e-38f;

// One selected security.
struct tagSTK_EXPL_VALUE {
    std::shared_ptr<CStk> spStk;
    int time = 0;   // a pattern condition's tested bar, else 0
    int extra = 0;  // the pattern match's length, else 0
    float value = kNoExplValue;
};

class CExpl : public CTradeTest {
public:
    // The error of a run that cannot go on for any security (a script engine missing).
    static constexpr int kFatalError = 109;

    // 1 when the current security is selected.
    virtual int RunStock();
    virtual void SetCondition(const CCombineCondition& condition);
    virtual void SortConditions();
    // The securities of the array that have a quote or belong to no class, in order.
    void SetStocks(const std::vector<std::shared_ptr<CStk>>& stocks);

    int m_nLastError = 0;
    int m_nQuickMode = 1;    // outside range mode the runner computes only what the last bar needs
    int m_nRangeMode = 1;    // 1: every bar of the range; 0: the last bar at or before m_tEnd
    int m_nIncludeIdle = 0;  // 1: securities without a trade today are screened too
    std::vector<std::shared_ptr<CStk>> m_stocks;
    std::vector<tagSTK_EXPL_VALUE> m_results;
};
