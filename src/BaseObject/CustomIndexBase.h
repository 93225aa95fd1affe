// CCustomIndexBase: what the store keeps and asks of a custom composite index (CCustomIndex of
// the data management folder derives from it): its name (the file title and its security's
// code), description (its security's name), security, settings, followed block, unsaved-changes
// mark, and its recomputation, members and file. Owned by the store, deleted through the
// virtual destructor; used on the user-interface thread, except for a recalculation that the
// quote list's worker runs while it holds m_calcLock.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "BaseObject/StkArray.h"
#include "platform/base/Clock.h"

class CHoldStks;
class CStkBlock;

constexpr const char* kCustomIndexExt = "CBK";

class CCustomIndexBase {
public:
    virtual ~CCustomIndexBase() = default;

    // Rebuilds everything: day bars, today's ticks, the quote (the store then lists its
    // security as changed).
    virtual void Recalculate() = 0;
    // One quote cycle: the quote from the members' latest quotes and one tick; a security
    // whose quote changed goes into the store's list of changed securities.
    virtual void UpdateRealtime() = 0;
    // Writes the index file; false when it was not written.
    virtual bool Save() = 0;
    // The component securities, in order.
    virtual StkArray GetMembers() const = 0;
    // An index that follows a block (m_pBlock set) takes the block's securities as its members
    // when their number differs; the member count afterwards.
    virtual int SyncMembersWithBlock() { return static_cast<int>(GetMembers().size()); }
    // The holdings as of time t into out (cleared by the caller); an index that keeps no
    // holdings leaves it empty.
    virtual void FillHoldings(CHoldStks& /*out*/, time32_t /*t*/) const {}
    // The members with their weight values, from the second member array with the mode flag;
    // an index without weights gives its members with weight 0.
    virtual std::vector<std::pair<StkHandle, float>> GetWeightedMembers() const
    {
        std::vector<std::pair<StkHandle, float>> members;
        for (const StkHandle& stk : GetMembers())
            members.emplace_back(stk, 0.0f);
        return members;
    }

    std::string m_strName;
    std::string m_strDescription;
    StkHandle m_pStk;                 // empty until the store creates the security
    bool m_bRealtime = false;         // recomputed on real-time updates
    bool m_bSecondUpdate = false;     // recomputed on the other updates
    int m_nFormulaSetting = 2;        // non-zero: the security is a formula index
    bool m_bFollowBlock = false;      // the members are those of a block
    std::string m_strBlockName;
    CStkBlock* m_pBlock = nullptr;    // the followed block, once found
    bool m_bModified = false;         // changes not yet saved
    int m_nDefinitionKind = 0;        // 6 and 7 list no members on the information panel
    bool m_bModeFlag = false;         // the second member array, weights with three decimals
    // Held while the index is computed: by the quote list's worker for a whole recalculation,
    // by the quote cycle for one update (which skips an index it cannot take).
    std::mutex m_calcLock;
    // Set by a worker for the time of a recalculation: called once per member step; false stops
    // the run with nothing handed to the security.
    std::function<bool()> m_fnProgress;
};
