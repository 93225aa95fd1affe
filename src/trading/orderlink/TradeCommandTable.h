// CTradeCommandTable: the program's table of conditional orders, the rows the order pane's list
// shows: one copy of each command of the conditional-order manager, in the order the manager
// took them. It holds the conditional-order lock, which guards these rows together with the
// manager's lists and database, for the pane and the engine thread alike; the lock is
// recursive, so a caller holding it may call every member. Made before the manager, which
// keeps a reference to it, and destroyed after it; no copies.
#pragma once

#include <vector>

#include "platform/sys/CriticalSection.h"
#include "trading/orderlink/TradeCommand.h"

class CTradeCommandTable {
public:
    CTradeCommandTable() = default;
    CTradeCommandTable(const CTradeCommandTable&) = delete;
    CTradeCommandTable& operator=(const CTradeCommandTable&) = delete;

    CCriticalSection& GetLock() const { return m_lock; }

    int GetSize() const;
    // A copy of the row; false for a row outside the table.
    bool GetRow(int row, CTradeCommand& command) const;
    // Appends a copy and returns its row.
    int Add(const CTradeCommand& command);
    // Copies the command into the first row with its idx; false when no row has it.
    bool Update(const CTradeCommand& command);

private:
    mutable CCriticalSection m_lock;
    std::vector<CTradeCommand> m_rows;
};
