// tagAUTOTRADE_ORDER: the order an alert or an indicator signal asks for when it fires, handed
// to the order pane, which copies it before the call returns. The pane sizes the order by the
// quantity rules; a copy shares the security handle of its source. A value, zeroed when made.
#pragma once

#include <memory>
#include <string>

class CStk;

struct tagAUTOTRADE_ORDER {
    std::shared_ptr<CStk> stock;
    std::string stockLabel;       // market code followed by the code
    int bs = 0;                   // 0 buy, 1 sell
    int openClose = 0;            // 0 open, 1 close, 2 close today
    int confirm = 0;              // non-zero: the user confirms the order
    // Opening lots: 0 fixed lots, 1 fixed money, 2 percent of the available funds, 3 percent of
    // the total equity.
    int enterType = 0;
    int enterFixedVol = 0;        // lots
    int enterFixedMoney = 0;
    int enterAvailableRatio = 0;  // percent
    int enterTotalRatio = 0;      // percent
    int exitType = 0;             // closing lots: 0 the whole position, 1 a percent of it, 2 fixed
    int exitRatio = 0;            // percent
    int exitFixedVol = 0;         // lots
    // The two margin limits in percent of the total equity, in the order the alert's order
    // settings keep them.
    int maxOPI = 0;
    int maxOPITotal = 0;
    float optionWtjg = 0;         // order price; not above zero: the pane computes it
    int fromIndicator = 0;        // 1 from an indicator signal, 0 from an alert
    int tradeId = 0;              // the alert-triggered order entry that asked for it
};
