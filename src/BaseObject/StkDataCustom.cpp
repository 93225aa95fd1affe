// CStkData: the custom composite indices and the hot blocks.
#include <algorithm>

#include "BaseObject/CustomIndexBase.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkHisLink.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/StkMessages.h"
#include "BaseObject/TradeTime.h"
#include "foundation/BCGPRegImpl.h"
#include "foundation/FileHelpers.h"
#include "foundation/TextHelpers.h"
#include "platform/base/File.h"
#include "platform/sys/MessageApi.h"
#include "platform/sys/RegistryStore.h"
#include "platform/sys/UiService.h"

namespace {

// A real-time update within this long after the first open drops the ticks of a reset market.
constexpr time32_t kRealtimeTickWindow = 86370;

// Kind 3 and name "ABC" give "3,ABC;". LoadHotBlocks splits at the same two marks, and SetHotBlock
// searches for this exact text to remove a block.
std::string HotBlockItem(const CStkBlock& block)
{
    return std::to_string(block.GetKind()) + "," + block.GetName() + ";";
}

}  // namespace

// The store takes ownership in every case and the result is always true. An index left without a
// security stays in the list, but UpdateCustomIndices passes over it.
bool CStkData::AddCustomIndex(std::unique_ptr<CCustomIndexBase> index)
{
    CCustomIndexBase* added = m_customIndices.emplace_back(std::move(index)).get();
    // The name becomes the index file's name; one that cannot be gets no security.
    if (!IsValidFileName(added->m_strName.c_str())) return true;
    StkHandle stk = AddStk(m_pCustomIndexMarket, added->m_strName, added->m_strDescription, {});
    if (!stk) return true;
    stk->AddFlags(STK_FLAG_INDEX | STK_FLAG_CUSTOM_INDEX);
    if (added->m_nFormulaSetting != 0) stk->AddFlags(STK_FLAG_FORMULA_INDEX);
    added->m_pStk = stk;
    return true;
}

bool CStkData::IsCustomIndexName(std::string_view name) const
{
    return std::any_of(m_customIndices.begin(), m_customIndices.end(),
                       [name](const auto& index) { return index->m_strName == name; });
}

CCustomIndexBase* CStkData::FindCustomIndex(const StkHandle& stk) const
{
    for (const auto& index : m_customIndices)
        if (stk && index->m_pStk == stk) return index.get();
    return nullptr;
}

// Gives the first index whose description contains the text; an empty text matches the first index
// there is.
CCustomIndexBase* CStkData::FindCustomIndexByDescription(std::string_view text) const
{
    for (const auto& index : m_customIndices)
        if (index->m_strDescription.find(text) != std::string::npos) return index.get();
    return nullptr;
}

CCustomIndexBase* CStkData::GetCustomIndex(int i) const
{
    return i >= 0 && i < GetCustomIndexCount() ? m_customIndices[i].get() : nullptr;
}

// One pass over the indices that ask for this kind of update, followed by one message with the
// changes gathered since the last pass, its own and those added by other callers of
// AddCustomIndexChange.
void CStkData::UpdateCustomIndices(bool realtime)
{
    if (m_customIndices.empty()) return;
    const time32_t now = Time32Now();
    bool stopped = false;
    // The size and the element are fetched anew each round, because messages handled at the end of
    // a round may change the list.
    for (size_t i = 0; i < m_customIndices.size(); ++i) {
        CCustomIndexBase& index = *m_customIndices[i];
        if (!index.m_pStk || !(realtime ? index.m_bRealtime : index.m_bSecondUpdate)) continue;
        std::unique_lock<std::mutex> held(index.m_calcLock, std::try_to_lock);
        if (!held) continue;  // the worker recalculates it; the next cycle takes it
        if (realtime) {
            const CStkMarket* market = GetMarket(index.m_pStk->GetMarketIndex());
            const std::shared_ptr<tagTRADE_TIME> hours = index.m_pStk->GetTradeTime();
            // The window is 30 seconds short of a day: with a first open at 09:00:00 it lasts
            // until 08:59:30 the next day.
            if (market && market->m_nRealtimeResetStamp != 0 && market->GetTradeDate() < now && hours
                && now <= hours->tTimes[0][0] + kRealtimeTickWindow)
                if (CStkHisLink* link = GetStkHisLink()) link->DropStkTicks(index.m_pStk);
            index.UpdateRealtime();
        } else {
            index.Recalculate();
            AddCustomIndexChange(index.m_pStk);
        }
        // Released before messages are pumped, since a handler may want this same lock and a
        // std::mutex cannot be locked twice by one thread.
        held.unlock();
        PumpWaitingMessages();
        if (!m_bAppActive) {
            stopped = true;
            break;
        }
    }
    {
        std::lock_guard<std::mutex> guard(m_customPendingLock);
        // The swap takes the waiting changes in one step and the clear drops the previous batch,
        // so the lock is held only briefly.
        m_customChanges.swap(m_customPending);
        m_customPending.clear();
    }
    if (!stopped && m_hNotifyWnd && !m_customChanges.empty())
        PostMessage(m_hNotifyWnd, WM_STK_DATA_CHANGED, 0, reinterpret_cast<LPARAM>(&m_customChanges));
}

void CStkData::AddCustomIndexChange(const StkHandle& stk)
{
    std::lock_guard<std::mutex> guard(m_customPendingLock);
    m_customPending.push_back(stk);
}

// Returns 1 only if the index's file was deleted. 0 can mean an unknown index, but also one that
// was removed while its file was not.
int CStkData::RemoveCustomIndex(CCustomIndexBase* index)
{
    const auto found = std::find_if(m_customIndices.begin(), m_customIndices.end(),
                                    [index](const auto& held) { return held.get() == index; });
    if (found == m_customIndices.end()) return 0;
    // Only a plain file name may name the file to delete.
    const bool deleted = IsValidFileName(index->m_strName.c_str())
        && CFile::Remove(m_strBlockFolder + index->m_strName + "." + kCustomIndexExt);
    if (index->m_pStk) RemoveStk(index->m_pStk);
    // Must come last: it destroys the index, whose name and security are used above. The caller's
    // pointer is invalid afterwards.
    m_customIndices.erase(found);
    return deleted ? 1 : 0;
}

// Keeps the list of blocks and the saved text in step. With save false the text stays as it is,
// which LoadHotBlocks needs because its blocks come from that text.
void CStkData::SetHotBlock(CStkBlock* block, bool hot, bool save)
{
    if (!block) return;
    block->SetHot(hot);
    if (hot) {
        m_hotBlocks.push_back(block);
    } else if (const auto found = std::find(m_hotBlocks.begin(), m_hotBlocks.end(), block); found != m_hotBlocks.end()) {
        m_hotBlocks.erase(found);
    }
    if (!save) return;
    const std::string item = HotBlockItem(*block);
    if (hot) {
        m_strHotBlocks += item;
    } else if (const size_t at = m_strHotBlocks.find(item); at != std::string::npos) {
        m_strHotBlocks.erase(at, item.size());
    }
    SaveHotBlocks();
}

void CStkData::LoadHotBlocks()
{
    CBCGPRegImpl registry(m_pRegistryStore ? *m_pRegistryStore : CRegistryStore::CurrentUser());
    if (!registry.Open(kHotBlockKey, FALSE) && !registry.CreateKey(kHotBlockKey)) return;
    std::string text;
    if (registry.ReadString(kHotBlockValue, text))
        m_strHotBlocks = text;
    else
        registry.WriteString(kHotBlockValue, m_strHotBlocks.c_str());
    std::vector<std::string> items, parts;
    SplitString(m_strHotBlocks, items, ";");
    for (const std::string& item : items) {
        SplitString(item, parts, ",");
        // Blocks are found by name alone, so they must be loaded before this runs. SetHotBlock
        // ignores one that is not found, but its item stays in the text and is written back by
        // later saves.
        if (parts.size() >= 2) SetHotBlock(FindBlockByName(parts[1]), true, false);
    }
}

void CStkData::SaveHotBlocks()
{
    CBCGPRegImpl registry(m_pRegistryStore ? *m_pRegistryStore : CRegistryStore::CurrentUser());
    // If the key cannot be created, the list is kept in memory only.
    if (registry.CreateKey(kHotBlockKey)) registry.WriteString(kHotBlockValue, m_strHotBlocks.c_str());
}
