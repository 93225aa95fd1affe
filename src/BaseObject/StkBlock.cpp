/*
 * Keeps a block's member list in step with the flags carried by the securities themselves. Adding
 * and removing go through the array helpers, mark the quote list when it shows this block, and set
 * or clear flags worked out from the block's current role. Labels with no security yet wait in a
 * pending list until ResolvePending finds them in the store.
 */
#include "BaseObject/StkBlock.h"

#include "BaseObject/BlockRadarLink.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkType.h"
#include "foundation/PinyinInitials.h"
#include "platform/base/CodePage.h"

IMPLEMENT_SERIAL(CStkBlock, CObject, 1)

namespace {

// Returning a reference to the local static lets the getter and setter share one pointer, which is
// null until a link is set; callers must check it.
CBlockRadarLink*& RadarLink()
{
    static CBlockRadarLink* link = nullptr;
    return link;
}

}  // namespace

CBlockRadarLink* GetBlockRadarLink()
{
    return RadarLink();
}

void SetBlockRadarLink(CBlockRadarLink* link)
{
    RadarLink() = link;
}

CStkBlock::CStkBlock(std::string_view name, int kind) : m_nKind(kind)
{
    SetName(name);
}

void CStkBlock::SetName(std::string_view name)
{
    m_strName = CutToCp950Length(name, kBlockNameBytes);
}

void CStkBlock::DeriveShortCode()
{
    char initials[kPinyinCodeSize] = {};
    if (!m_strName.empty()) GetPinyinInitials(m_strName.c_str(), initials);
    m_strShortCode = initials;
}

// Nothing is cached: the bits reflect the block's role at the moment of the call. The custom-list
// bit needs both the custom kind and being the first block of the custom type.
int CStkBlock::FlagsOfMembership() const
{
    const CStkData* store = GetStkData();
    int flags = 0;
    const CStkType* custom = store ? store->GetCustomType() : nullptr;
    if (m_nKind == STK_TYPE_CUSTOM && custom && custom->GetBlock(0) == this) flags |= STK_FLAG_MY_BLOCK;
    if (const CBlockRadarLink* radar = GetBlockRadarLink(); radar && radar->IsBlockMonitored(this))
        flags |= STK_FLAG_RADAR_BLOCK;
    if (store && store->GetStarRadarBlock() == this) flags |= STK_FLAG_STAR_RADAR;
    return flags;
}

// The radar bit stays while another monitored block still holds the security.
void CStkBlock::ClearMembershipFlags(const StkHandle& stk) const
{
    // Callers take the security out of the block first, so that the radar query below concerns the
    // remaining blocks. If it is still monitored, only the other bits are removed.
    int flags = FlagsOfMembership();
    const CBlockRadarLink* radar = GetBlockRadarLink();
    if ((flags & STK_FLAG_RADAR_BLOCK) && radar && radar->IsStockMonitored(stk)) flags &= ~STK_FLAG_RADAR_BLOCK;
    stk->RemoveFlags(flags);
}

// The quote list reloads when the block it shows gains or loses a member.
void CStkBlock::NoteMembershipChange() const
{
    if (CStkData* store = GetStkData(); store && store->GetListBlock() == this) store->SetListMembershipChanged(true);
}

int CStkBlock::AddStk(const StkHandle& stk, bool unique)
{
    if (!stk) return -1;
    NoteMembershipChange();
    // Runs for a security that is already a member too, so adding it again renews its flags.
    stk->AddFlags(FlagsOfMembership());
    return AddStkToArray(m_stks, stk, unique);
}

int CStkBlock::RemoveStk(const StkHandle& stk)
{
    // Both marks are set before the search, so they are set even when the security is not a
    // member; flags are cleared only after an actual removal.
    NoteMembershipChange();
    m_bModified = true;
    const int index = RemoveStkFromArray(m_stks, stk);
    if (index >= 0) ClearMembershipFlags(stk);
    return index;
}

void CStkBlock::ClearStks()
{
    NoteMembershipChange();
    // The local array keeps the securities alive while their flags are cleared, and the block is
    // already empty by then.
    const StkArray members = std::move(m_stks);
    m_stks.clear();
    for (const StkHandle& stk : members) ClearMembershipFlags(stk);
    m_bModified = true;
}

int CStkBlock::FindStk(const StkHandle& stk) const
{
    return FindStkInArray(m_stks, stk);
}

void CStkBlock::MoveStk(const StkHandle& stk, int position)
{
    const int from = FindStk(stk);
    if (from < 0 || from == position || position < 0 || position >= GetStkCount()) return;
    // The copy holds the security across the erase, which may destroy the element that stk refers
    // to.
    const StkHandle moved = m_stks[from];
    m_stks.erase(m_stks.begin() + from);
    // The position is the final index, counted after the erase: moving A to 2 in [A, B, C, D]
    // gives [B, C, A, D].
    m_stks.insert(m_stks.begin() + position, moved);
    Save(false);
}

void CStkBlock::CopyQuotedFrom(const CStkBlock& other)
{
    // Collecting into a separate array keeps the source intact during the loop, even if other is
    // this block.
    StkArray members;
    for (const StkHandle& stk : other.m_stks)
        if (stk->GetReport().time != 0 || !stk->HasClassBinding()) members.push_back(stk);
    m_stks = std::move(members);
    m_bModified = true;
}

void CStkBlock::AddLabel(const std::string& label)
{
    const CStkData* store = GetStkData();
    if (StkHandle stk = store ? store->FindStkById(label) : nullptr)
        AddStk(stk, true);
    else
        m_pendingLabels.push_back(label);
}

void CStkBlock::ResolvePending()
{
    const CStkData* store = GetStkData();
    if (!store) return;
    std::vector<std::string> still;
    for (const std::string& label : m_pendingLabels) {
        // Resolved securities join behind the existing members in label order, and unique adding
        // prevents a second entry for one already present.
        if (StkHandle stk = store->FindStkById(label))
            AddStk(stk, true);
        else
            still.push_back(label);
    }
    m_pendingLabels = std::move(still);
}
