// A benchmark's market "TW" with its day block file, and its securities "1000", "1001", ... in
// code order.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "history/HisMarketFiles.h"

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

// Market "TW" of the store with its day block file open under folder/TW; the caller keeps `files`
// and gives the market nullptr before dropping them.
inline CStkMarket* AddBenchHisMarket(CStkData& store, const std::filesystem::path& folder,
                                     std::shared_ptr<CHisMarketFiles>& files)
{
    std::filesystem::create_directories(folder / "TW");
    auto owned = std::make_unique<CStkMarket>(store);
    owned->SetCode("TW");
    CStkMarket* market = store.AddMarket(std::move(owned));
    files = std::make_shared<CHisMarketFiles>(*market, (folder / "TW").string());
    market->SetHisFiles(files);
    files->Files().Open(0);
    return market;
}
