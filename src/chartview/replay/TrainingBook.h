// What the history replay's simulated trading needs of the investment account book: the
// training account "模擬訓練" and its trades, holdings, fee, saving and the book's view. The
// account book fills the entries when it lands (CTimeTunnelDlg::SetTrainingBook); until then
// simulated trading stays off. Entries act on the training account, which `open` makes the
// current one. User-interface thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "BaseObject/StkArray.h"
#include "platform/base/Clock.h"

// Transaction types of the account book the replay writes.
enum : int { TRAINING_TRADE_BUY = 2, TRAINING_TRADE_SELL = 3 };

struct tagTRAINING_TRADE {
    int nType = TRAINING_TRADE_BUY;
    int nShort = 0;         // 0 long, 1 short
    float fPrice = 0;
    UINT nVolume = 0;
    double fAmount = 0;     // volume x price
    double fFee = 0;
    StkHandle stk;
    time32_t time = 0;      // the replay's time
    std::string strLabel;   // the security's label
};

struct tagTRAINING_HOLDING {
    int nQuantity = 0;
    double fAvgCost = 0;
    double fProfit = 0;     // realised
};

struct tagTRAINING_BOOK_ENTRIES {
    // Makes "模擬訓練" the current account (created with a deposit of 1,000,000 dated 1990-01-01
    // when missing); false when it cannot be had.
    std::function<bool()> open;
    std::function<double()> cash;
    std::function<float()> unitFactor;
    std::function<int()> tradingMode;
    std::function<void(int)> setTradingMode;
    std::function<double(const StkHandle&, UINT volume, float price, int type)> fee;
    // Adds the trade, recomputes the holdings and cash and marks the account changed.
    std::function<void(const tagTRAINING_TRADE&)> addTrade;
    // The holding of the security, recomputed; none when the account holds none.
    std::function<std::optional<tagTRAINING_HOLDING>(const StkHandle&)> holding;
    // Keeps only the deposits and clears the holdings.
    std::function<void()> removeTrades;
    std::function<bool()> changed;
    std::function<void()> save;
    // Opens the account book on the account; refreshes the book's list when it shows it.
    std::function<void()> show;
    std::function<void()> refreshView;

    // Every entry is given.
    bool IsFilled() const
    {
        return open && cash && unitFactor && tradingMode && setTradingMode && fee && addTrade && holding && removeTrades
               && changed && save && show && refreshView;
    }
};
