// CRadarMini: the strength tracker: the newest new day highs, big volumes and new day lows of
// the securities the market radar set watches, each list newest first with at most one entry
// per security and at most 5000 entries (the oldest goes). It reads the market set's rules
// (the big-volume threshold), which must outlive it. User-interface thread only.
#pragma once

#include <array>
#include <list>
#include <memory>
#include <unordered_map>

#include "alerts/RadarItem.h"
#include "settings/OptionRecords.h"

class CRadarMini {
public:
    static constexpr int kHighList = 0;    // new day highs (kind 12)
    static constexpr int kVolumeList = 1;  // big volumes (kind 11)
    static constexpr int kLowList = 2;     // new day lows (kind 13)
    static constexpr int kLists = 3;
    static constexpr std::size_t kMaxItems = 5000;

    using ItemList = std::list<std::unique_ptr<CRadarItem>>;

    explicit CRadarMini(const tagRADAR_OPTIONS& marketRules) : m_rules(marketRules) {}
    CRadarMini(const CRadarMini&) = delete;
    CRadarMini& operator=(const CRadarMini&) = delete;

    // The tracker's step for a tick of the security (its quote record holds the tick): 1 when
    // a new high or low was recorded, else 0.
    int OnTick(const StkHandle& stk, time32_t time, float prevHigh, float prevLow);
    // Puts a new hit first in the list, in place of the security's entry there.
    void AddItem(int list, const StkHandle& stk, time32_t time, int kind, float value);

    // Empties the three lists ("清空所有" of a hit window).
    void Clear();

    // Newest first.
    const ItemList& GetList(int list) const { return m_lists[static_cast<std::size_t>(list)].items; }

    int m_nBatchCount = 0;  // hits added during the current quote batch

private:
    struct tagLIST {
        ItemList items;
        std::unordered_map<const CStk*, ItemList::iterator> bySecurity;
    };

    const tagRADAR_OPTIONS& m_rules;
    std::array<tagLIST, kLists> m_lists;
};
