// The records of the signal statistics: one per security of a success-rate test (its counts and
// averages) and one per signal (its entry and how far the price went), and the result list's
// ordering by column.
#pragma once

#include <memory>

class CStk;

struct tagEXPL_RESULT {
    std::shared_ptr<CStk> spStk;
    int signals = 0;
    int successes = 0;
    int failures = 0;
    int incomplete = 0;       // the holding period runs past the last bar
    float successRate = 0;    // per cent of successes and failures
    float maxProfit1 = 0;     // per cent
    float avgProfit1 = 0;
    float avgProfit2 = 0;
    int twiceTarget = 0;      // profit 1 reached twice the target
    int thriceTarget = 0;
    int endedBelowEntry = 0;  // complete signals whose profit 2 is negative
};

struct tagEXPL_ENTER_DETAIL {
    int signalTime = 0;
    int successFlag = 0;
    int entryTime = 0;      // the bar whose price is the entry
    float entryPrice = 0;
    float highestHigh = 0;
    float lowestLow = 0;
    float lastClose = 0;    // of the holding period's last bar; 0 without a result
    float profit1 = 0;      // the best move in the holding period, per cent
    float profit2 = 0;      // the move to its end, per cent
    int complete = 0;       // counted in the averages
};

// Below zero when a comes first in the column's order (0 code, 1 name ascending; 2..8 the
// counts and rates, larger first), 0 when equal or for another column.
int CompareExplResults(const tagEXPL_RESULT& a, const tagEXPL_RESULT& b, int column);
