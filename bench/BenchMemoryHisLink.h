// Day bars from memory: a benchmark's history without the storage files' cost on either side.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "history/EntrustLink.h"

// Serves day bars out of m_bars, which the benchmark fills beforehand, and builds a new
// CStkHisData for every load. Any other period, or a security without an entry, gives null. The
// keys are plain addresses that own nothing, so the securities must outlive their entries. The
// remaining overrides return nothing or do nothing.
class CMemoryHisLink : public CEntrustLink {
public:
    std::unique_ptr<CStkHisData> LoadStoredHisData(const StkHandle& stk, int kind, int) override
    {
        const auto found = m_bars.find(stk.get());
        if (kind != PERIOD_DAY || found == m_bars.end()) return nullptr;
        auto bars = std::make_unique<CStkHisData>();
        bars->Append(found->second.data(), static_cast<int>(found->second.size()));
        return bars;
    }
    std::vector<StkTickPrice> LoadDayTickPrices(const StkHandle&) override { return {}; }
    int FillAuxDailySeries(const StkHandle&, const CStkHisData&) override { return 0; }
    void OpenTickStore(CStkMarket&) override {}
    void DropStkTicks(const StkHandle&) override {}

    std::map<const CStk*, std::vector<tagHISDATA>> m_bars;
};
