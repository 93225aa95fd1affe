// CSimulationBook: the account side of the history replay's simulated trading, on the training
// account "模擬訓練" of a collection: its cash, the fee of a trade, trades added, the holding of a
// security, the trades cleared and the account saved. The replay's training book is filled from
// it. The collection must outlive the book. User-interface thread only.
#pragma once

#include <optional>

#include "BaseObject/StkArray.h"
#include "platform/base/Clock.h"

class CInvester;
class CInvesterArray;

struct tagSIMULATION_TRADE {
    int nType = 2;       // 2 buy (open), 3 sell (close)
    int nDirection = 0;  // 0 long, 1 short
    float fPrice = 0;
    int nVolume = 0;
    double fAmount = 0;
    double fFee = 0;
    StkHandle stk;
    time32_t time = 0;
};

struct tagSIMULATION_HOLDING {
    int nQuantity = 0;
    double fAvgCost = 0;
    double fProfit = 0;  // realised
};

class CSimulationBook {
public:
    explicit CSimulationBook(CInvesterArray& accounts) : m_accounts(accounts) {}

    // Finds or makes the training account; false when it cannot be had.
    bool Open();
    double GetCash() const;
    static double GetFee(const StkHandle& stk, int volume, float price, int type);
    // Adds the trade in time order, rebuilds the account and marks it changed.
    void AddTrade(const tagSIMULATION_TRADE& trade);
    std::optional<tagSIMULATION_HOLDING> GetHolding(const StkHandle& stk) const;
    // Keeps only the deposits.
    void RemoveTrades();
    bool IsChanged() const;
    // False after a message when the file could not be written; the account stays marked.
    bool Save();
    CInvester* GetAccount() const { return m_pAccount; }

private:
    void Changed();

    CInvesterArray& m_accounts;
    CInvester* m_pAccount = nullptr;
};
