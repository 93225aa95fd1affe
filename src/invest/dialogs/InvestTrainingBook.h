// CInvestTrainingBook: the history replay's simulated trading on the training account
// "模擬訓練" of the program's collection, with the account book window kept in step: a trade or
// clearing brings the account's tree items and, when it shows the account, the list up to date.
// Entries() is what the replay is given (CTimeTunnelDlg::SetTrainingBook). A unit factor of 1
// and the trading mode are the replay's, kept for the run. User-interface thread only.
#pragma once

#include <memory>

#include "chartview/replay/TrainingBook.h"

class CInvester;
class CInvesterArray;
class CInvestTreeView;
class CSimulationBook;

class CInvestTrainingBook {
public:
    static constexpr float kUnitFactor = 1.0f;

    // Every entry, acting on the one book of the program's collection.
    static tagTRAINING_BOOK_ENTRIES Entries();

    static CInvestTrainingBook& Get();

    // Null while the program has no collection.
    CSimulationBook* Book();
    int GetTradingMode() const { return m_nTradingMode; }
    void SetTradingMode(int mode) { m_nTradingMode = mode; }
    void AddTrade(const tagTRAINING_TRADE& trade);
    void RemoveTrades();
    // The account selected in the book window when it is open.
    void Show();
    // The tree's items and, when it shows the account, the list.
    void RefreshView();

private:
    CInvester* Account();
    // The book window's tree, with an item for the account; null while the window is closed.
    static CInvestTreeView* TreeWithAccount(CInvester* account);

    CInvesterArray* m_pAccounts = nullptr;
    std::unique_ptr<CSimulationBook> m_pBook;
    int m_nTradingMode = 0;
};
