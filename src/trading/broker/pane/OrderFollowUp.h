// tagORDER_FOLLOWUP: what the answer to one order the pane sent completes: the stop-loss and
// take-profit templates of an opening order, the reverse opening of a closing one, the
// conditional command that fired it, the alert entry that asked for it. It is the answer of
// that request (slot and serial) that completes it, and a lost link ends it.
#pragma once

#include <cstdint>

#include "trading/orderlink/TradeCommand.h"

struct tagORDER_FOLLOWUP {
    int slot = -1;
    std::uint16_t serial = 0;
    bool stops = false;
    CTradeCommand stopCommand;
    CTradeCommand profitCommand;
    bool reverse = false;
    CTradeCommand reverseCommand;
    int firedIdx = -1;     // the command whose order this is; -1 none
    int autoTradeId = -1;  // the alert entry; -1 none
};
