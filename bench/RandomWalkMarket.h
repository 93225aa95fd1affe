// A market "TW" of securities coded 100000, 100001, ... in a store, each with its own random walk
// of day bars: the histories a back-test or trading-system benchmark runs over.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarket.h"
#include "SyntheticMarket.h"

namespace bench {

inline std::vector<std::shared_ptr<CStk>> AddRandomWalkMarket(CStkData& store, int stocks, int bars)
{
    auto market = std::make_unique<CStkMarket>(store);
    market->SetCode("TW");
    CStkMarket& tw = *store.AddMarket(std::move(market));
    std::vector<std::shared_ptr<CStk>> stks;
    for (int i = 0; i < stocks; ++i) {
        auto stk = std::make_shared<CStk>();
        stk->SetCode(std::to_string(100000 + i));
        stk->SetMarketIndex(tw.GetMarketIndex());
        store.InsertStk(stk, tw);
        const std::vector<tagHISDATA> walk = RandomWalk(bars, static_cast<unsigned>(i + 1));
        auto his = std::make_unique<CStkHisData>();
        his->Append(walk.data(), static_cast<int>(walk.size()));
        his->SetKind(PERIOD_DAY);
        stk->SetDayHisData(std::move(his));
        stks.push_back(stk);
    }
    return stks;
}

}  // namespace bench
