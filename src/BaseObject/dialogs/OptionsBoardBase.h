// COptionsBoardBase: what the main frame's data-change dispatch reads of an options board: when
// it refreshed last and which securities concern it. An options board on the shared document
// derives from it (role optionsBoard). User-interface thread only.
#pragma once

#include "BaseObject/dialogs/StkViewBase.h"
#include "platform/base/WinTypes.h"
#include "platform/sys/WinMessages.h"

class CStk;

// To an options board: select the security (a ticket, sent); the board shows its product and
// month. One that is gone or is no option selects nothing.
constexpr UINT WM_BOARD_SHOW_STK = WM_USER + 188;

class COptionsBoardBase : public CStkViewBase {
public:
    EStkViewRole GetStkViewRole() const override { return EStkViewRole::optionsBoard; }

    // The 64-bit tick count of the board's last refresh.
    virtual ULONGLONG GetLastRefreshTick() const = 0;
    // The board's underlying, a contract the user selected, a contract the board lists.
    virtual bool IsReferenceStock(const CStk& stk) const = 0;
    virtual bool IsSelectedContract(const CStk& stk) const = 0;
    virtual bool IsBoardContract(const CStk& stk) const = 0;
    // SaveLayoutFields and ApplyLayoutFields carry its three column sets (sets 7 to 9).
};
