// CTradeCommand: one conditional order, sent by the program itself once its condition holds: a
// price condition on a futures contract's quote (kinds 0-3) or the fill of another order (kind
// 4). Its fields are the columns of table commands of tc.db, which stores all of them but the
// security. A value: a copy takes every field, the security handle included.
#pragma once

#include <memory>
#include <string>

#include "platform/base/Object.h"

class CStk;
struct tagTC_QUOTE;

// Kinds (command).
enum : int {
    TC_STOP_LOSS = 0,
    TC_TAKE_PROFIT = 1,
    TC_CHASE = 2,
    TC_RESTING = 3,
    TC_FOLLOW_FILL = 4,
};

// Comparisons (cmpDirect).
enum : int {
    TC_CMP_AT_OR_ABOVE = 0,
    TC_CMP_AT_OR_BELOW = 1,
    TC_CMP_SOURCE_FILLED = 2,
};

// States (stat). 2, 4, 5 and 6 are final.
enum : int {
    TC_STAT_WAITING = 0,   // armed when its source order fills
    TC_STAT_PAUSED = 1,
    TC_STAT_REMOVED = 2,
    TC_STAT_ARMED = 3,     // the only state that fires
    TC_STAT_FIRED = 4,
    TC_STAT_PAIR_FIRED = 5,
    TC_STAT_REFUSED = 6,
};

class CTradeCommand : public CObject {
    DECLARE_DYNAMIC(CTradeCommand)

public:
    static constexpr int kNotStored = -1;  // idx of a command the database has not numbered yet

    CTradeCommand() = default;
    ~CTradeCommand() override = default;
    CTradeCommand(const CTradeCommand&) = default;
    CTradeCommand& operator=(const CTradeCommand&) = default;

    // Whether an armed price command fires on the security's current quote: the quote field
    // must hold a price (above 0), so a field not yet quoted fires nothing.
    bool IsTriggered(const std::shared_ptr<CStk>& stk) const;
    // The same test on the engine's copy of a quote, which holds fields 7, 28 and 34 only.
    bool IsTriggered(const tagTC_QUOTE& quote) const;

    int idx = kNotStored;
    std::string companyID;   // broker branch of the account
    std::string clientID;    // the account
    std::string jysdm;       // exchange code
    std::string label;       // broker contract label
    int command = TC_STOP_LOSS;
    int action = 0;          // side and open/close of the order sent
    float wtjg = 0;          // price of the order sent
    int wtsl = 0;            // its lots
    int dynaIndex = -1;      // quote field compared (7 last, 28 best bid, 34 best ask)
    int cmpDirect = TC_CMP_AT_OR_ABOVE;
    float trigerPrice = 0;
    std::string productDay;  // trading day, "YYYYMMDD"
    std::string sourceHtxh;  // order whose fill it waits for; shared by paired commands
    std::string execHtxh;    // order sent when it fired
    int stat = TC_STAT_WAITING;
    std::string jybm;        // trading code
    std::shared_ptr<CStk> security;  // set when it fires

private:
    bool IsTriggeredAt(float value) const;
};
