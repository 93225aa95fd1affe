// tagTRADE_REPORT_STATS: the statistics of one series that its test report shows. Per cent
// values are floats in per cent; holds, runs and gaps count bars or trades.
#pragma once

#include "platform/base/Clock.h"

struct tagTRADE_REPORT_STATS {
    float fSingleFloatingLoss = 0;  // lowest floating result of one trade at a bar's close
    float fFloatingLoss = 0;        // lowest floating asset result
    float fAssetLoss = 0;           // lowest asset result after a trade
    int nAverageFlatTime = 0;
    int nLongestFlatTime = 0;
    float fFlatShare = 0;
    int nFlatTime = 0;
    int nShortWins = 0;
    int nShortTrades = 0;
    int nLongWins = 0;
    int nLongTrades = 0;
    int nLongestLosingRun = 0;
    int nLongestLosingHold = 0;
    int nAverageLosingHold = 0;
    float fLargestLoss = 0;
    float fAverageLoss = 0;
    float fTotalLoss = 0;
    int nLosingTrades = 0;
    int nLongestWinningRun = 0;
    int nLongestWinningHold = 0;
    int nAverageWinningHold = 0;
    float fLargestWin = 0;
    float fAverageWin = 0;
    float fTotalWin = 0;
    int nWinningTrades = 0;
    float fProfitChangeCoefficient = 0;
    float fProfitRiskCoefficient = 0;
    float fProfitLossCoefficient = 0;
    float fWinLossRatio = 0;  // average win / average loss
    float fWinRate = 0;
    int nAverageHold = 0;
    int nTradeCount = 0;
    float fAverageProfit = 0;
    float fCloseOutProfit = 0;  // of the position open at the end
    float fAnnualChange = 0;
    float fPeriodChange = 0;
    float fGrossProfit = 0;  // before fees
    float fProfitNoLargestWin = 0;
    float fAnnualProfit = 0;
    float fNetProfit = 0;
    int nTestBars = 0;
    int nTestDays = 0;
    time32_t tOpenEntry = 0;  // entry of the position open at the end
};
