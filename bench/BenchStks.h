// Securities of a benchmark's market: "1000", "1001", ... in code order.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"

// Gives each security its code and market index before inserting it, and returns them so that
// position i holds code 1000 + i. As text the codes stay sorted up to 9,000 securities, since
// "10000" sorts before "9999".
inline std::vector<std::shared_ptr<CStk>> AddBenchStks(CStkData& store, CStkMarket& market, int count)
{
    std::vector<std::shared_ptr<CStk>> stks;
    for (int i = 0; i < count; ++i) {
        auto stk = std::make_shared<CStk>();
        stk->SetCode(std::to_string(1000 + i));
        stk->SetMarketIndex(market.GetMarketIndex());
        store.InsertStk(stk, market);
        stks.push_back(stk);
    }
    return stks;
}
