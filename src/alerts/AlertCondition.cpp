/*
 * Keeps one alert condition with the securities it watches and moves it to and from the archive. A
 * loaded record refers to its formula and blocks by name only: Bind turns the formula name into a
 * compiled unit or combined condition, and BindBlocks turns the block names into pointers, so both
 * have to follow loading before the condition can be checked. SyncWithBlock brings the watched
 * list in line with a followed block. StoreRecord and LoadRecord must agree field by field, since
 * the stored fields carry no tags.
 */
#include "alerts/AlertCondition.h"

#include <algorithm>
#include <map>

#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkType.h"
#include "alerts/AlertArchive.h"
#include "alerts/AlertLookups.h"
#include "formulas/FormulaKind.h"
#include "platform/base/Archive.h"
#include "screening/CombineCondition.h"

IMPLEMENT_SERIAL(CAlertCondition, CBaseArray, 1)

namespace {

constexpr int kDefaultOutputBlockIndex = 2;

}  // namespace

CStkBlock* DefaultOutputBlock()
{
    const CStkData* store = GetStkData();
    const CStkType* system = store != nullptr ? store->GetSystemType() : nullptr;
    return system != nullptr ? system->GetBlock(kDefaultOutputBlockIndex) : nullptr;
}

CAlertCondition::CAlertCondition()
{
    if (CStkBlock* block = DefaultOutputBlock()) {
        m_pOutputBlock = block;
        m_strOutputBlockName = block->GetName();
    }
}

CAlertCondition::CAlertCondition(int kind, std::string name) : CAlertCondition()
{
    m_nKind = kind;
    m_strName = std::move(name);
}

CAlertCondition::~CAlertCondition() = default;

// The list owns the new item, so the returned pointer is good only until the item is deleted. A
// null handle adds nothing.
CAlertStk* CAlertCondition::AddStock(const StkHandle& stk)
{
    if (!stk) return nullptr;
    auto* item = new CAlertStk(stk);
    Add(item);
    return item;
}

StkArray CAlertCondition::GetStocks() const
{
    StkArray stocks;
    for (int i = 0; i < GetSize(); ++i)
        if (const CAlertStk* item = GetStk(i)) stocks.push_back(item->m_spStk);
    return stocks;
}

// Securities that stay keep their items and with them their last hit and check times. With A and B
// watched and a block of B and C, A is deleted, B is left untouched and C is added.
void CAlertCondition::SyncWithBlock(const CStkBlock& block)
{
    if (GetSize() == 0) {
        for (const StkHandle& stk : block.GetStks())
            AddStock(stk);
        return;
    }
    // Keyed by the security's identity; the key order only has to be stable.
    std::map<const CStk*, StkHandle> members;
    for (const StkHandle& stk : block.GetStks())
        if (stk) members.emplace(stk.get(), stk);
    // Runs backwards so that DeleteAt does not shift the entries still to be visited. Erasing a
    // match leaves only the newcomers in the map, and a second entry for the same security finds
    // nothing there and is deleted.
    for (int i = GetSize() - 1; i >= 0; --i) {
        const CAlertStk* item = GetStk(i);
        if (item == nullptr || members.erase(item->m_spStk.get()) == 0) DeleteAt(i);
    }
    for (const auto& [identity, stk] : members)
        AddStock(stk);
}

void CAlertCondition::Copy(const CAlertCondition& other)
{
    // Without this test DeleteAll below would empty the very list that is about to be copied.
    if (this == &other) return;
    m_nKind = other.m_nKind;
    m_strName = other.m_strName;
    m_strFormulaName = other.m_strFormulaName;
    m_spUnit = other.m_spUnit;
    m_spCombined = other.m_spCombined;
    // The keys are addresses of conditions inside the combined condition, so this table is only
    // valid together with the m_spCombined taken over above.
    m_conditionUnits = other.m_conditionUnits;
    m_strSoundFile = other.m_strSoundFile;
    SetFlags(other.GetFlags());
    m_nStartTime = other.m_nStartTime;
    m_nEndTime = other.m_nEndTime;
    m_nPeriod = other.m_nPeriod;
    m_nValueCount = other.m_nValueCount;
    std::copy(std::begin(other.m_fValues), std::end(other.m_fValues), m_fValues);
    m_bFollowBlock = other.m_bFollowBlock;
    m_nBlockReserved = other.m_nBlockReserved;
    m_strBlockName = other.m_strBlockName;
    m_pBlock = other.m_pBlock;
    m_strOutputBlockName = other.m_strOutputBlockName;
    m_pOutputBlock = other.m_pOutputBlock;
    DeleteAll();
    for (int i = 0; i < other.GetSize(); ++i) {
        const CAlertStk* source = other.GetStk(i);
        if (source == nullptr) continue;
        auto* item = new CAlertStk(source->m_spStk);
        item->m_tLastHit = source->m_tLastHit;
        item->m_tLastCheck = source->m_tLastCheck;
        Add(item);
    }
}

// False means the formula or combined condition was not found. Price, change and trend-line alerts
// need no look-up and always succeed.
bool CAlertCondition::Bind(const tagALERT_LOOKUPS& lookups)
{
    switch (m_nKind) {
    case ALERT_SCREENING:
    case ALERT_TRADE_SYSTEM:
        m_spUnit = lookups.findFormula
            ? lookups.findFormula(m_strFormulaName, m_nKind == ALERT_SCREENING ? FML_EXPLORATION : FML_TRADESYSTEM)
            : nullptr;
        return m_spUnit != nullptr;
    case ALERT_COMBINED:
        m_spCombined = lookups.findCombined ? lookups.findCombined(m_strFormulaName) : nullptr;
        // A formula missing inside the combined condition does not fail the binding; only that
        // inner condition then never holds.
        BindConditionUnits(lookups);
        return m_spCombined != nullptr;
    default:
        return true;
    }
}

void CAlertCondition::BindConditionUnits(const tagALERT_LOOKUPS& lookups)
{
    // Cleared first, because the old keys may point into a combined condition that has since been
    // replaced.
    m_conditionUnits.clear();
    if (!m_spCombined || !lookups.findFormula) return;
    for (int g = 0; g < m_spCombined->GetSize(); ++g) {
        const CConditionGroup* group = m_spCombined->GetGroup(g);
        for (int c = 0; group != nullptr && c < group->GetSize(); ++c) {
            const CCondition* condition = group->GetCondition(c);
            if (condition == nullptr || !IsFormulaCondition(condition->m_nKind)) continue;
            if (auto unit = lookups.findFormula(condition->m_strText, condition->m_nKind)) m_conditionUnits[condition] = unit;
        }
    }
}

std::shared_ptr<const CCompileUnit> CAlertCondition::FindConditionUnit(const CCondition* condition) const
{
    const auto found = m_conditionUnits.find(condition);
    return found != m_conditionUnits.end() ? found->second : nullptr;
}

// An empty or unknown output name leaves no output block. If the followed block is gone, following
// is switched off and the securities already in the list go on being watched.
void CAlertCondition::BindBlocks()
{
    const CStkData* store = GetStkData();
    m_pOutputBlock = store != nullptr && !m_strOutputBlockName.empty() ? store->FindBlockByName(m_strOutputBlockName)
                                                                       : nullptr;
    if (!m_bFollowBlock) return;
    m_pBlock = store != nullptr ? store->FindBlockByName(m_strBlockName) : nullptr;
    if (m_pBlock != nullptr)
        SyncWithBlock(*m_pBlock);
    else
        m_bFollowBlock = 0;
}

void CAlertCondition::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        StoreRecord(ar);
    else
        LoadRecord(ar);
}

void CAlertCondition::StoreRecord(CArchive& ar)
{
    const UINT flags = GetFlags();
    const int count = std::clamp(m_nValueCount, 0, kAlertValueSlots);
    ar << kVersion << m_strName << m_nKind << m_strFormulaName << m_strSoundFile << m_strOutputBlockName << m_nPeriod
       << flags;
    if (flags & ALERT_FLAG_TIME_WINDOW) ar << m_nStartTime << m_nEndTime;
    // The constant 0 fills the place of an int that LoadRecord reads and ignores; dropping it
    // would shift every field after it.
    ar << 0 << count;
    for (int i = 0; i < count; ++i)
        ar << m_fValues[i];
    ar << (m_pTrade ? 1 : 0);
    if (m_pTrade) m_pTrade->Serialize(ar);
    ar << m_nReserved << m_bFollowBlock;
    if (m_bFollowBlock) ar << m_nBlockReserved << m_strBlockName;
    // Null entries are not written, so they are left out of the count as well; otherwise the
    // loader would read past the last item.
    int watched = 0;
    for (int i = 0; i < GetSize(); ++i)
        watched += GetStk(i) != nullptr ? 1 : 0;
    ar << watched;
    for (int i = 0; i < GetSize(); ++i)
        if (CAlertStk* item = GetStk(i)) item->Serialize(ar);
}

void CAlertCondition::LoadRecord(CArchive& ar)
{
    UINT version = 0;
    ar >> version >> m_strName >> m_nKind >> m_strFormulaName;
    if (version >= 0x101) ar >> m_strSoundFile;
    // A record older than 0x102 has no such field, so a new condition keeps the default block name
    // from its constructor.
    if (version >= 0x102) ar >> m_strOutputBlockName;
    UINT flags = 0;
    int reserved = 0;
    ar >> m_nPeriod >> flags;
    SetFlags(flags);
    if (flags & ALERT_FLAG_TIME_WINDOW) ar >> m_nStartTime >> m_nEndTime;
    ar >> reserved;
    LoadValues(ar);
    m_pTrade.reset();
    if (version >= 0x104) {
        int hasTrade = 0;
        ar >> hasTrade;
        // Any value but 0 or 1 shows that the reading is out of step with the fields, so the load
        // ends here.
        if (hasTrade == 1) {
            m_pTrade = std::make_unique<CAlertTrade>();
            m_pTrade->Serialize(ar);
        } else if (hasTrade != 0) {
            ThrowDamagedAlertFile(ar);
        }
    }
    ar >> m_nReserved >> m_bFollowBlock;
    if (m_bFollowBlock) ar >> m_nBlockReserved >> m_strBlockName;
    LoadWatched(ar, version);
}

void CAlertCondition::LoadValues(CArchive& ar)
{
    const int count = ReadAlertCount(ar, sizeof(float));
    // The writer never stores more than the slots; a longer list is read whole so that the
    // fields after it are still found, and the slots keep its first values.
    m_nValueCount = std::min(count, kAlertValueSlots);
    for (int i = 0; i < count; ++i) {
        float value = 0;
        ar >> value;
        if (i < kAlertValueSlots) m_fValues[i] = value;
    }
}

void CAlertCondition::LoadWatched(CArchive& ar, UINT version)
{
    DeleteAll();
    // Such records hold no list for a condition that follows a block; SyncWithBlock fills it from
    // the block in BindBlocks.
    if (version < 0x103 && m_bFollowBlock) return;
    const int count = ReadAlertCount(ar, kAlertStkMinBytes);
    for (int i = 0; i < count; ++i) {
        // Held by the smart pointer until it is added, so the item is freed when Serialize throws
        // or its security is missing.
        auto item = std::make_unique<CAlertStk>();
        item->Serialize(ar);
        // A security the store no longer holds is dropped.
        if (item->m_spStk) Add(item.release());
    }
}
