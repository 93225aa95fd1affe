#include "datamanager/dialogs/CustomIndexModel.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkType.h"
#include "datamanager/CustomIndexStkItem.h"
#include "foundation/StdStringHelpers.h"
#include "foundation/TextHelpers.h"
#include "platform/base/File.h"
#include "platform/sys/UiService.h"

namespace {

constexpr const char* kWeightKindTexts[] = {"總股本", "流通股", "相等權重", "自定義", "流通市值",
                                            "算術平均價格", "成交量加權均價", "持倉量加權均價", "平均漲幅"};
constexpr int kCodeNumbers = 100;  // the spin's numbers 0 to 99
constexpr const char* kNoMembers = "請加入股票";
constexpr const char* kNoTypeMask = "無法設定板塊指數";
constexpr const char* kBadCode = "指數代碼有誤或已存在，請重設";
constexpr const char* kCalcRunning = "正在計算,請稍等...";

int WrapNumber(int n)
{
    return (n % kCodeNumbers + kCodeNumbers) % kCodeNumbers;
}

bool SameCode(const std::string& a, const std::string& b)
{
    // Codes name files, and the installation finds a file name whatever its case.
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::toupper(x) == std::toupper(y);
           });
}

std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

void CCustomIndexModel::SetIndex(CCustomIndex& index)
{
    m_pEdited = &index;
    m_draft.CopyFrom(index);
    if (m_draft.m_nNewListDay < 2) m_draft.m_nNewListDay = 2;
    if (!m_draft.m_bFollowBlock) return;
    if (!m_draft.m_pBlock)
        if (const CStkData* store = GetStkData()) m_draft.m_pBlock = store->FindBlockByName(m_draft.m_strBlockName);
    m_draft.RemoveAllMembers();
    m_draft.SyncMembersWithBlock();
}

void CCustomIndexModel::SetNewIndex(std::unique_ptr<CCustomIndex> index)
{
    m_pNew = std::move(index);
    SetIndex(*m_pNew);
}

const char* CCustomIndexModel::WeightKindText(int kind)
{
    return kind >= 0 && kind <= kWeightMeanChange ? kWeightKindTexts[kind] : "";
}

std::string CCustomIndexModel::WeightHeader() const
{
    return std::string("權重(") + WeightKindText(m_draft.m_nWeightKind) + ")";
}

void CCustomIndexModel::ChooseWeightKind(int kind)
{
    if (kind <= kWeightCustom) {
        m_draft.m_nFlags |= kIndexFlagExRights;
        m_draft.m_nFlags &= ~kIndexFlagExcludeSuspended;
    }
    m_draft.SetWeightKind(kind);
}

void CCustomIndexModel::FollowBlock(bool follow)
{
    m_draft.m_bFollowBlock = follow;
    m_draft.RemoveAllMembers();
    if (follow) return;
    // An index that follows no block must not take a block's members on a later sync.
    m_draft.m_pBlock = nullptr;
    m_draft.m_strBlockName.clear();
}

void CCustomIndexModel::ChooseBlock(CStkBlock* block)
{
    m_draft.m_pBlock = block;
    m_draft.m_strBlockName = block ? block->GetName() : std::string();
    m_draft.RemoveAllMembers();
    StkArray stks;
    if (block)
        for (const StkHandle& stk : block->GetStks())
            if (stk && !stk->IsCustomIndex()) stks.push_back(stk);
    AddStks(stks);
}

int CCustomIndexModel::AddStks(const StkArray& stks)
{
    int added = 0;
    for (const StkHandle& stk : stks) {
        if (!stk) continue;
        auto item = std::make_unique<CCustomIndexStkItem>(stk);
        if (m_draft.AddMember(item.get(), false) < 0) continue;
        item.release();
        ++added;
    }
    m_draft.NormalizeWeights();
    return added;
}

bool CCustomIndexModel::RemoveMember(int row)
{
    if (row < 0 || row >= GetMemberCount()) return false;
    return m_draft.RemoveMember(m_draft.GetMember(row), true) >= 0;
}

bool CCustomIndexModel::SetCustomWeight(int row, float weight)
{
    if (row < 0 || row >= GetMemberCount()) return false;
    float* values = m_draft.GetMember(row)->m_fValue;
    values[CCustomIndexStkItem::kCustomWeight] = weight;
    values[CCustomIndexStkItem::kWeight] = weight;
    m_draft.NormalizeWeights();
    return true;
}

std::string CCustomIndexModel::MemberText(int row, int column) const
{
    if (row < 0 || row >= GetMemberCount()) return {};
    const CCustomIndexStkItem& member = *m_draft.GetMember(row);
    switch (column) {
    case kNameColumn:
        return member.m_pStk ? member.m_pStk->GetCode() + " " + member.m_pStk->GetName() : std::string();
    case kWeightColumn: return FormatStdString("%.2f", member.m_fValue[CCustomIndexStkItem::kWeight]);
    case kShareColumn: return FormatStdString("%.2f%%", member.m_fValue[CCustomIndexStkItem::kWeightShare] * 100);
    default: return {};
    }
}

std::vector<CStkBlock*> CCustomIndexModel::ListBlocks(const CStkData& store)
{
    std::vector<CStkBlock*> blocks;
    for (int t = 0; t < store.GetTypeCount(); ++t) {
        const CStkType* type = store.GetType(t);
        for (int b = 0; b < type->GetBlockCount(); ++b) blocks.push_back(type->GetBlock(b));
    }
    return blocks;
}

int CCustomIndexModel::CodeNumber(const std::string& code)
{
    return code.size() > 2 ? WrapNumber(std::atoi(code.c_str() + 2)) : 0;
}

int CCustomIndexModel::SpinCode(const std::string& code, int position, int step, std::string& candidate) const
{
    if (!IsNew()) return -1;
    const std::string letters = code.substr(0, 2);
    int n = WrapNumber(position + step);
    for (int tried = 0; tried < kCodeNumbers; ++tried, n = WrapNumber(n + step)) {
        candidate = letters + FormatStdString("%02d", n);
        if (!IsCodeTaken(candidate)) return n;
    }
    candidate.clear();
    return -1;
}

bool CCustomIndexModel::IsCodeTaken(const std::string& code) const
{
    const CStkData* store = GetStkData();
    for (int i = 0; store && i < store->GetCustomIndexCount(); ++i) {
        const CCustomIndexBase* index = store->GetCustomIndex(i);
        if (index != m_pEdited && SameCode(index->m_strName, code)) return true;
    }
    return false;
}

tagFIELD_FAULT CCustomIndexModel::Check()
{
    if (GetMemberCount() == 0) return {kMembers, kNoMembers};
    m_draft.m_strName = Trimmed(m_draft.m_strName);
    const CStkData* store = GetStkData();
    const std::string mask = store ? store->GetCustomIndexMask(0) : std::string();
    if (mask.empty()) return {kCode, kNoTypeMask};
    const std::string& code = m_draft.m_strName;
    const char first = static_cast<char>(std::toupper(static_cast<unsigned char>(code.empty() ? 0 : code[0])));
    if (code.size() < 2 || !CCustomIndex::IsValidCode(code) || first == 'I' || first == 'T'
        || !MatchTypeMask(mask, code) || IsCodeTaken(code))
        return {kCode, kBadCode};
    return {};
}

bool CCustomIndexModel::Apply()
{
    CCustomIndex& edited = *m_pEdited;
    std::unique_lock<std::mutex> held(edited.m_calcLock, std::try_to_lock);
    if (!held) {
        AfxMessageBox(kCalcRunning);
        return false;
    }
    const std::string oldCode = edited.m_strName;
    CCustomIndex before;
    before.CopyFrom(edited);
    edited.CopyFrom(m_draft);
    if (!edited.Save()) {
        edited.CopyFrom(before);
        return false;
    }
    if (!IsNew() && !SameCode(oldCode, edited.m_strName) && CCustomIndex::IsValidCode(oldCode))
        if (const CStkData* store = GetStkData()) CFile::Remove(store->GetBlockFolder() + oldCode + "." + kCustomIndexExt);
    // The members may have changed: the next quote cycle takes the divisor and finance afresh.
    edited.m_fDivisor = 0;
    edited.m_bFinanceSummed = false;
    edited.m_bModified = false;
    held.unlock();
    if (IsNew())
        Register();
    else
        edited.UpdateStkSymbol();
    return true;
}

void CCustomIndexModel::Register()
{
    CStkData* store = GetStkData();
    if (!store) return;
    CCustomIndex* index = m_pNew.get();
    store->AddCustomIndex(std::move(m_pNew));
    if (!index->m_pStk) return;
    index->UpdateStkSymbol();
    if (CStkType* system = store->GetSystemType())
        if (CStkBlock* indices = system->GetBlock(kIndexSystemBlock)) indices->AddStk(index->m_pStk, true);
}
