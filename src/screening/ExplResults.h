// The records of the signal statistics: one per security of a success-rate test (its counts and
// averages) and one per signal (its entry and how far the price went), and the result list's
// ordering by column.
#pragma once

#include <memory>

class CStk;

struct tagEXPL_RESULT {
    std::shared_ptr<CStk> spStk;
    int nSignals = 0;
    int nSuccesses = 0;
    int nFailures = 0;
    int nIncomplete = 0;       // the holding period runs past the last bar
    float fSuccessRate = 0;    // per cent of successes and failures
    float fMaxProfit1 = 0;     // per cent
    float fAvgProfit1 = 0;
    float fAvgProfit2 = 0;
    int nTwiceTarget = 0;      // profit 1 reached twice the target
    int nThriceTarget = 0;
    int nEndedBelowEntry = 0;  // complete signals whose profit 2 is negative
};

struct tagEXPL_ENTER_DETAIL {
    int tSignal = 0;
    int nSuccessFlag = 0;
    int tEntry = 0;      // the bar whose price is the entry
    float fEntryPrice = 0;
    float fHighestHigh = 0;
    float fLowestLow = 0;
    float fLastClose = 0;    // of the holding period's last bar; 0 without a result
    float fProfit1 = 0;      // the best move in the holding period, per cent
    float fProfit2 = 0;      // the move to its end, per cent
    int nComplete = 0;       // counted in the averages
};

// Below zero when a comes first in the column's order (0 code, 1 name ascending; 2..8 the
// counts and rates, larger first), 0 when equal or for another column.
int CompareExplResults(const tagEXPL_RESULT& a, const tagEXPL_RESULT& b, int column);
