// CTradeTestDB: the back-test's book of contract positions for orders that a formula issues
// inside a back-test: per security label the long and short contracts with their average
// prices, valued with the contract list of the trading data (multiplier and margin rate), an
// equity figure, and the orders of the current bar. Nothing of it reaches a broker. The
// program's one (CProgramObject<CTradeTestDB>) lives from start-up to exit; the back-test
// worker brackets each security's run with Begin and End and is its only user while it runs.
// The working history is borrowed and must outlive the security's run; histories the store
// loads for other securities are its own.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BaseObject/StkArray.h"
#include "BaseObject/StkHisData.h"
#include "platform/base/Clock.h"

class CVarietyInfo;

class CTradeTestDB {
public:
    static constexpr const char* kNoContractText = "取合約訊息失敗";

    struct tagPOSITION {
        int nLong = 0;
        int nShort = 0;
        float fLongAverage = 0;
        float fShortAverage = 0;
        CStkHisData* pHisData = nullptr;              // values the position
        std::unique_ptr<CStkHisData> pOwnedHisData;   // set when the store loaded it
    };
    struct tagORDER {
        std::string strLabel;
        int nBar = 0;
        time32_t tTime = 0;
        int bSell = 0;
        int bClose = 0;
        double dPrice = 0;
        int nQuantity = 0;
    };

    CTradeTestDB() = default;
    virtual ~CTradeTestDB() = default;
    CTradeTestDB(const CTradeTestDB&) = delete;
    CTradeTestDB& operator=(const CTradeTestDB&) = delete;

    // Equity = capital; the security's position values with the working history.
    void Begin(float capital, const StkHandle& stk, CStkHisData* hisData);
    // Drops the histories the store loaded; the working history is no longer used.
    void End();
    // Books one order on the working history's last bar; an order of the same side, kind and
    // security as one booked on that bar before takes that one's price. With percent set the
    // quantity is a percentage of what is held (close) or affordable (open). False when
    // nothing was booked (a shown message when the contract is unknown).
    bool AddOrder(const StkHandle& stk, time32_t time, int sell, int close, double price, int quantity, int percent);
    // Equity + floating profit - margin of all positions at the bar (-1: the working history's last).
    float GetAvailable(int bar) const;

    float GetEquity() const { return m_fEquity; }
    const tagPOSITION* FindPosition(const std::string& label) const;
    const std::vector<tagORDER>& GetOrders() const { return m_aOrders; }

private:
    // The current bar's earlier orders: older bars' dropped; the index of an equal one or -1.
    int MatchPendingOrders(const std::string& label, int bar, int sell, int close);
    bool BookClose(const std::string& label, const CVarietyInfo& contract, int sell, double price, int& quantity,
                   int percent);
    bool BookOpen(const StkHandle& stk, const CVarietyInfo& contract, int bar, int sell, double price, int& quantity,
                  int percent);
    tagPOSITION& PositionFor(const StkHandle& stk);

    int m_nPendingStart = 0;  // where the current bar's orders begin
    float m_fEquity = 0;
    std::map<std::string, tagPOSITION> m_positions;
    std::vector<tagORDER> m_aOrders;
    StkHandle m_pStk;
    CStkHisData* m_pHisData = nullptr;
};
