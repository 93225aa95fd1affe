// FNC_TRADE: one order made from a formula signal, as the order pane finds it again by its number
// and, once the order server accepted it, by its contract number. The formula is known by its
// type and name, all the list's file needs, so an entry never points at a formula the library
// has since deleted.
#pragma once

#include <string>

#include "BaseObject/StkArray.h"
#include "platform/base/Clock.h"

struct FNC_TRADE {
    int id = 0;
    std::string text;        // the contract number once the server accepted the order, else empty
    StkHandle pStk;          // the security; none writes an empty label
    int nFmlType = 0;        // 0 indicator, 1 exploration, 2 trading system, 3 candle pattern
    std::string strFmlName;
    int DataPeriod = 0;      // period kind of the signal's bars
    int iTradeType = 0;      // 0x2 buy to open, 0x4 sell to close, 0x8 sell to open, 0x10 buy to close
    time32_t m_timeTrade = 0;  // the signal bar's time
};
