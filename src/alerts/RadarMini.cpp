/*
 * Pairs each list with an index from security to list position, so a repeated hit replaces the old
 * entry without a search. OnTick decides what is recorded, and AddItem keeps list and index in
 * step.
 */
#include "alerts/RadarMini.h"

#include <cfloat>

#include "BaseObject/Stk.h"
#include "alerts/RadarKinds.h"
#include "alerts/RadarRules.h"

namespace {

// Absorbs float rounding: 10.00005 over a high of 10 is no new high.
constexpr float kPriceSlack = 0.0001f;

}  // namespace

// A day low of 0 is no low yet.
int CRadarMini::OnTick(const StkHandle& stk, time32_t time, float prevHigh, float prevLow)
{
    if (!stk)
        return 0;
    const tagSTK_REPORT& r = stk->GetReport();
    int recorded = 0;
    if (prevHigh > FLT_MIN && r.fLast > prevHigh + kPriceSlack) {
        AddItem(kHighList, stk, time, RADAR_NEW_HIGH, r.fLast);
        recorded = 1;
    }
    if (prevLow != 0 && r.fLast < prevLow - kPriceSlack) {
        AddItem(kLowList, stk, time, RADAR_NEW_LOW, r.fLast);
        recorded = 1;
    }
    // A big volume leaves the result unchanged.
    if (r.fCurVolume >= static_cast<float>(m_rules.nParams[kRuleVolSurgeMinVol]))
        AddItem(kVolumeList, stk, time, RADAR_VOLUME_SURGE, r.fCurVolume);
    return recorded;
}

void CRadarMini::AddItem(int list, const StkHandle& stk, time32_t time, int kind, float value)
{
    if (list < 0 || list >= kLists || !stk)
        return;
    tagLIST& l = m_lists[static_cast<std::size_t>(list)];
    // Removing the old entry first keeps a replacement in a full list from pushing out another
    // security.
    if (const auto found = l.bySecurity.find(stk.get()); found != l.bySecurity.end()) {
        l.items.erase(found->second);
        l.bySecurity.erase(found);
    }
    if (l.items.size() >= kMaxItems) {
        // The key is read from the item, so the index entry goes first.
        l.bySecurity.erase(l.items.back()->m_pStk.get());
        l.items.pop_back();
    }
    l.items.push_front(std::make_unique<CRadarItem>(stk, time, kind, value));
    l.bySecurity[stk.get()] = l.items.begin();
    ++m_nBatchCount;
}

void CRadarMini::Clear()
{
    for (tagLIST& list : m_lists) {
        list.bySecurity.clear();
        list.items.clear();
    }
}
