/*
 * Connects the history replay to the simulated account and to the account book window. The replay
 * calls the functions from Entries(), which go through the single instance to the current
 * CSimulationBook and translate between the replay's structures and the book's. Without an account
 * collection there is no book, and the calls then do nothing or return empty values. Changes to
 * the window go through the tree, which is reached only while it exists.
 */
#include "invest/dialogs/InvestTrainingBook.h"

#include "foundation/ProgramObject.h"
#include "invest/InvestVar.h"
#include "invest/InvesterArray.h"
#include "invest/SimulationBook.h"
#include "invest/dialogs/InvestTreeView.h"
#include "invest/dialogs/InvestView.h"

CInvestTrainingBook& CInvestTrainingBook::Get()
{
    static CInvestTrainingBook book;
    return book;
}

CSimulationBook* CInvestTrainingBook::Book()
{
    CInvesterArray* accounts = CProgramObject<CInvesterArray>::Get();
    // The book is bound to one collection by reference, so it is made anew when the program's
    // collection is another one and dropped when there is none. Otherwise the same book serves
    // every call.
    if (accounts != m_pAccounts) {
        m_pAccounts = accounts;
        m_pBook = accounts ? std::make_unique<CSimulationBook>(*accounts) : nullptr;
    }
    return m_pBook.get();
}

CInvester* CInvestTrainingBook::Account()
{
    CSimulationBook* book = Book();
    return book ? book->GetAccount() : nullptr;
}

// Only records the trade; the book window is brought up to date by RefreshView, which RemoveTrades
// calls itself.
void CInvestTrainingBook::AddTrade(const tagTRAINING_TRADE& trade)
{
    CSimulationBook* book = Book();
    if (!book) return;
    tagSIMULATION_TRADE simulated;
    simulated.nType = trade.nType;
    simulated.nDirection = trade.nShort;
    simulated.fPrice = trade.fPrice;
    simulated.nVolume = static_cast<int>(trade.nVolume);
    simulated.fAmount = trade.fAmount;
    simulated.fFee = trade.fFee;
    simulated.stk = trade.stk;
    simulated.time = trade.time;
    book->AddTrade(simulated);
}

void CInvestTrainingBook::RemoveTrades()
{
    if (CSimulationBook* book = Book()) book->RemoveTrades();
    RefreshView();
}

CInvestTreeView* CInvestTrainingBook::TreeWithAccount(CInvester* account)
{
    CInvestTreeView* tree = CInvestVar::Get().m_pTreeView;
    // The training account may have been made while the window was open.
    if (tree && !tree->FindAccountItem(account)) tree->OnAccountAdded(account);
    return tree;
}

void CInvestTrainingBook::Show()
{
    CInvester* account = Account();
    if (!account) return;
    // Selecting the item sends the tree's selection change, which in turn fills the list.
    if (CInvestTreeView* tree = TreeWithAccount(account)) tree->SelectAccount(account);
}

void CInvestTrainingBook::RefreshView()
{
    CInvester* account = Account();
    if (!account) return;
    if (CInvestTreeView* tree = TreeWithAccount(account)) tree->SyncAccount(account);
    CInvestView* view = CInvestView::Get();
    // In kAccounts mode the list shows the accounts rather than this account's content, so it is
    // left alone. Otherwise it is refilled in the mode it already has.
    if (view && view->GetAccount() == account && view->GetMode() != CInvestView::kAccounts)
        view->FillList(view->GetMode());
}

tagTRAINING_BOOK_ENTRIES CInvestTrainingBook::Entries()
{
    tagTRAINING_BOOK_ENTRIES entries;
    // The lambdas capture nothing and look up the book on each call, so the replay may keep them
    // even if the collection is replaced.
    entries.open = [] {
        CSimulationBook* book = Get().Book();
        return book && book->Open();
    };
    entries.cash = [] {
        CSimulationBook* book = Get().Book();
        return book ? book->GetCash() : 0.0;
    };
    entries.unitFactor = [] { return kUnitFactor; };
    entries.tradingMode = [] { return Get().GetTradingMode(); };
    entries.setTradingMode = [](int mode) { Get().SetTradingMode(mode); };
    entries.fee = [](const StkHandle& stk, UINT volume, float price, int type) {
        // Needs no book, so a fee can be had even without a collection.
        return CSimulationBook::GetFee(stk, static_cast<int>(volume), price, type);
    };
    entries.addTrade = [](const tagTRAINING_TRADE& trade) { Get().AddTrade(trade); };
    entries.holding = [](const StkHandle& stk) -> std::optional<tagTRAINING_HOLDING> {
        CSimulationBook* book = Get().Book();
        const std::optional<tagSIMULATION_HOLDING> held = book ? book->GetHolding(stk) : std::nullopt;
        // Having no book and holding nothing look the same to the replay: no value.
        if (!held) return std::nullopt;
        return tagTRAINING_HOLDING{held->nQuantity, held->fAvgCost, held->fProfit};
    };
    entries.removeTrades = [] { Get().RemoveTrades(); };
    entries.changed = [] {
        CSimulationBook* book = Get().Book();
        return book && book->IsChanged();
    };
    entries.save = [] {
        if (CSimulationBook* book = Get().Book()) book->Save();
    };
    entries.show = [] { Get().Show(); };
    entries.refreshView = [] { Get().RefreshView(); };
    return entries;
}
