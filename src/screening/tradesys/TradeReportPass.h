// CTradeReportPass: one walk over a series' trades that fills its report statistics (the
// figures in fraction form until Finish turns them into per cent).
#pragma once

#include <vector>

#include "formulas/TradeItem.h"
#include "screening/tradesys/TradeReportStats.h"

class CStkHisData;

class CTradeReportPass {
public:
    struct tagSETUP {
        const CStkHisData* pBars;
        int nStartIndex;
        int nEndIndex;
        double fFee;  // fraction taken off every trade
        bool bCompound;
        bool bHalve;
    };

    CTradeReportPass(tagTRADE_REPORT_STATS& stats, const tagSETUP& setup);

    // Every item in order; returns the current position (0 flat, or the kind of the item left
    // open or closed by the end of the test).
    int Walk(const std::vector<tagTRADE_ITEM>& trades);

private:
    void OpenAtEnd(const tagTRADE_ITEM& trade);
    void Closed(const tagTRADE_ITEM& trade);
    void FloatingLosses(const tagTRADE_ITEM& trade, double fee);
    void Outcome(double m, int held);
    void Gap(int gap);
    void EndRuns();
    void Finish();

    tagTRADE_REPORT_STATS& m_stats;
    tagSETUP m_setup;
    int m_nPosition = 0;
    int m_nPrevExit = -1;  // exit bar of the last closed item
    double m_net = 1, m_gross = 1, m_win = 1, m_loss = 1;
    double m_largestWin = 0, m_largestLoss = 0, m_assetLoss = 0, m_singleFloating = 0, m_floating = 0;
    int m_nTotalHold = 0, m_nWinningHold = 0, m_nLosingHold = 0;
    int m_nWinningRun = 0, m_nLosingRun = 0;
};
