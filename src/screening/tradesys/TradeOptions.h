// tagTRADE_OPTIONS: the system options a trading-system test reads. The option blocks belong to
// the user-interface thread, so the owner of a test reads them there (ReadTradeOptions) and
// hands them to its series before a worker runs them.
#pragma once

enum : int { OPEN_TRADE_IGNORE = 0, OPEN_TRADE_HALVE = 1, OPEN_TRADE_COUNT = 2 };  // "未完成的收益"
enum : int { PROFIT_COMPOUND = 0, PROFIT_SIMPLE_SUM = 1 };                           // total profit method

struct tagTRADE_OPTIONS {
    float fBuyFeePercent = 0;   // "買入交易費率"
    float fSellFeePercent = 0;  // "賣出交易費率"
    int nOpenTradeMode = OPEN_TRADE_IGNORE;
    int nProfitMethod = PROFIT_COMPOUND;  // "交易系統總盈利率計算方法"
    int nSplitMode = 0;                   // "選股,交易系統權息校正": the histories are ex-rights adjusted
};

// The options as the system option store holds them now. User-interface thread.
tagTRADE_OPTIONS ReadTradeOptions();
