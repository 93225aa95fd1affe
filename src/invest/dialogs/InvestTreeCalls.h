// CInvestTreeCalls: what the account book list asks of the account tree beside it. The tree
// implements it; while no tree is given the list does without.
#pragma once

#include "BaseObject/StkArray.h"

class CInvester;

class CInvestTreeCalls {
public:
    virtual ~CInvestTreeCalls() = default;

    // Selecting switches the list to the mode of the item (the tree calls FillList).
    virtual void SelectRoot() = 0;
    virtual void SelectAccount(CInvester* account) = 0;
    // False when the tree has no item of that holding.
    virtual bool SelectHolding(CInvester* account, const StkHandle& stk) = 0;
    virtual void SyncHolding(CInvester* account, const StkHandle& stk) = 0;
    virtual void OnAccountAdded(CInvester* account) = 0;
    virtual void RemoveAccountItem(CInvester* account) = 0;
    virtual void RenameAccountItem(CInvester* account) = 0;
    virtual void UpdateAccountState(CInvester* account) = 0;
};
