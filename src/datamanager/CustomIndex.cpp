// CCustomIndex: the definition, the members and their weights.
#include "datamanager/CustomIndex.h"

#include <algorithm>
#include <cfloat>
#include <cstdio>
#include <ctime>
#include <vector>

#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkHisData.h"
#include "datamanager/CustomIndexStkItem.h"
#include "datamanager/HoldStks.h"
#include "foundation/PinyinInitials.h"
#include "platform/sys/UiService.h"

// Keeps an index definition and its owned, weighted members. Adding, removing or a change of
// weight kind ends in NormalizeWeights, which turns raw weights into shares of their total;
// callers making many changes pass normalize as false and settle the shares once at the end. A
// followed block can replace the whole member list, and SortByContribution reorders it without
// touching weights. The getters hand out the securities, with or without shares.
IMPLEMENT_SERIAL(CCustomIndex, CBaseArray, 1)

namespace {

constexpr int kCodeNumbers = 98;
constexpr const char* kNoFreeCode = "板塊指數代碼已用完,無法新建指數";

LONGLONG DefaultBaseDate()
{
    // The zeroed month means January and the year counts from 1900, so 100 gives 2000; the -1
    // leaves summer time to the conversion.
    std::tm tm{};
    tm.tm_year = 100;
    tm.tm_mday = 1;
    tm.tm_isdst = -1;
    return MkTime32(&tm);
}

bool IsAsciiLetterOrDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

CCustomIndex::CCustomIndex()
{
    // The security of a custom index is an index and a custom one, not a formula index.
    m_nFormulaSetting = 0;
}

CCustomIndex::~CCustomIndex() = default;

bool CCustomIndex::Reset(int accountIndex, int holdMode)
{
    m_nAccountIndex = accountIndex;
    m_nHoldMode = holdMode;
    m_nWeightKind = accountIndex ? kWeightCustom : kWeightTotalShares;
    if (!accountIndex) m_tBaseDate = DefaultBaseDate();
    m_strName = MakeFreeCode(accountIndex);
    if (m_strName.empty()) {
        AfxMessageBox(kNoFreeCode);
        return false;
    }
    if (!accountIndex) m_strDescription = "新指數" + m_strName;
    return true;
}

std::string CCustomIndex::MakeFreeCode(int accountIndex)
{
    const CStkData* store = GetStkData();
    // Users get AA01 to AA98, then BB01 and so on: 24 letters make 2352 codes. Account indices
    // start at II01 and have 17 letters, 1666 codes. Without a store the first candidate is
    // returned unchecked.
    for (char letter = accountIndex ? 'I' : 'A'; letter <= 'Y'; ++letter) {
        if (!accountIndex && letter == 'I') continue;
        for (int n = 1; n <= kCodeNumbers; ++n) {
            char code[8];
            std::snprintf(code, sizeof code, "%c%c%02d", letter, letter, n);
            if (!store || !store->IsCustomIndexName(code)) return code;
        }
    }
    return {};
}

bool CCustomIndex::IsValidCode(std::string_view code)
{
    // all_of is true for an empty range, hence the separate test for an empty code.
    return !code.empty() && std::all_of(code.begin(), code.end(), IsAsciiLetterOrDigit);
}

CCustomIndexStkItem* CCustomIndex::GetMember(int i) const
{
    return static_cast<CCustomIndexStkItem*>(GetAt(i));
}

int CCustomIndex::AddMember(CCustomIndexStkItem* item, bool normalize)
{
    const std::string code = item->GetCode();
    int at = 0;
    for (; at < GetSize(); ++at) {
        const std::string member = GetMember(at)->GetCode();
        if (member == code) return -1;
        // Stopping here relies on ascending codes: adding B to A and C stops at C and yields
        // position 1, and a duplicate beyond that point would not be seen.
        if (member > code) break;
    }
    // This sets only the raw weight; with normalize false the shares and the total stay outdated
    // until NormalizeWeights runs.
    item->CalcWeight(m_nWeightKind);
    InsertAt(at, item);
    if (normalize) NormalizeWeights();
    return at;
}

int CCustomIndex::RemoveMember(CCustomIndexStkItem* item, bool normalize)
{
    const int at = IndexOf(item);
    if (at < 0) return -1;
    // The item is destroyed here, so the caller's pointer must not be used after a successful
    // removal.
    DeleteAt(at);
    if (normalize) NormalizeWeights();
    return at;
}

void CCustomIndex::SetWeightKind(int kind)
{
    m_nWeightKind = kind;
    for (int i = 0; i < GetSize(); ++i) GetMember(i)->CalcWeight(kind);
    NormalizeWeights();
}

float CCustomIndex::NormalizeWeights()
{
    float total = 0;
    for (int i = 0; i < GetSize(); ++i) total += GetMember(i)->m_fValue[CCustomIndexStkItem::kWeight];
    // Four members weighing nothing get weight 1 each, a total of 4 and a share of 0.25. The raw
    // weights are overwritten, not just the shares.
    if (total < FLT_MIN) {
        for (int i = 0; i < GetSize(); ++i) GetMember(i)->m_fValue[CCustomIndexStkItem::kWeight] = 1;
        total = static_cast<float>(GetSize());
    }
    for (int i = 0; i < GetSize(); ++i) {
        float* values = GetMember(i)->m_fValue;
        values[CCustomIndexStkItem::kWeightShare] = total > 0 ? values[CCustomIndexStkItem::kWeight] / total : 0;
    }
    return m_fTotalWeight = total;
}

int CCustomIndex::SyncMembersWithBlock()
{
    if (!m_pBlock || m_pBlock->GetStkCount() == GetSize()) return GetSize();
    DeleteAll();
    int added = 0;
    for (const StkHandle& stk : m_pBlock->GetStks()) {
        if (!stk || stk->IsCustomIndex()) continue;
        auto item = std::make_unique<CCustomIndexStkItem>(stk);
        // The unique_ptr still owns the item when AddMember refuses a duplicate, and frees it;
        // release follows only once the array has taken it.
        if (AddMember(item.get(), false) < 0) continue;
        item.release();
        ++added;
    }
    // One pass after the loop computes weights and shares, instead of normalizing at every
    // insertion.
    SetWeightKind(m_nWeightKind);
    return added;
}

void CCustomIndex::SortByContribution()
{
    if (m_nAccountIndex) return;
    if (m_bFollowBlock && GetSize() == 0) SyncMembersWithBlock();
    std::vector<CCustomIndexStkItem*> members;
    for (int i = 0; i < GetSize(); ++i) members.push_back(GetMember(i));
    std::stable_sort(members.begin(), members.end(), [](const CCustomIndexStkItem* a, const CCustomIndexStkItem* b) {
        return a->m_fValue[CCustomIndexStkItem::kContribution] > b->m_fValue[CCustomIndexStkItem::kContribution];
    });
    // RemoveAll, unlike DeleteAll, leaves the objects alive, as the same pointers are added back
    // in the new order.
    RemoveAll();
    for (CCustomIndexStkItem* member : members) Add(member);
}

void CCustomIndex::CopyFrom(const CCustomIndex& other)
{
    // Copying onto itself would delete the members before they could be read.
    if (&other == this) return;
    m_nHoldMode = other.m_nHoldMode;
    m_nAccountIndex = other.m_nAccountIndex;
    m_strName = other.m_strName;
    m_strDescription = other.m_strDescription;
    m_tBaseDate = other.m_tBaseDate;
    m_nNewListDay = other.m_nNewListDay;
    m_fBaseValue = other.m_fBaseValue;
    m_bRealtime = other.m_bRealtime;
    m_nFlags = other.m_nFlags;
    m_nWeightKind = other.m_nWeightKind;
    m_fTotalWeight = other.m_fTotalWeight;
    m_bFollowBlock = other.m_bFollowBlock;
    m_nBlockValue = other.m_nBlockValue;
    m_strBlockName = other.m_strBlockName;
    m_pBlock = other.m_pBlock;
    DeleteAll();
    for (int i = 0; i < other.GetSize(); ++i) {
        auto* copy = new CCustomIndexStkItem;
        copy->CopyFrom(*other.GetMember(i));
        // Plain Add keeps the source's order and its weights; AddMember would sort by code and
        // recalculate them.
        Add(copy);
    }
}

void CCustomIndex::UpdateStkSymbol()
{
    if (!m_pStk) return;
    m_pStk->SetCode(m_strName);
    m_pStk->SetName(m_strDescription);
    char initials[kPinyinCodeSize];
    GetPinyinInitials(m_strDescription.c_str(), initials);
    m_pStk->SetShortName(initials);
}

StkArray CCustomIndex::GetMembers() const
{
    StkArray members;
    for (int i = 0; i < GetSize(); ++i)
        if (const StkHandle& stk = GetMember(i)->m_pStk) members.push_back(stk);
    return members;
}

std::vector<std::pair<StkHandle, float>> CCustomIndex::GetWeightedMembers() const
{
    std::vector<std::pair<StkHandle, float>> members;
    for (int i = 0; i < GetSize(); ++i) {
        const CCustomIndexStkItem& member = *GetMember(i);
        // Members without a security are skipped, so positions here can differ from GetMember's
        // and the shares may sum to less than 1.
        if (member.m_pStk) members.emplace_back(member.m_pStk, member.m_fValue[CCustomIndexStkItem::kWeightShare]);
    }
    return members;
}
