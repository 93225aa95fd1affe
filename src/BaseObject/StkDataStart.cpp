// CStkData: the store's start-up and shut-down, the custom indices found at start-up, and the
// clearing of every market's real-time data.
#include <algorithm>

#include "BaseObject/CustomIndexBase.h"
#include "BaseObject/OptionListLink.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkHisLink.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/StkReloadBroadcast.h"
#include "BaseObject/StkType.h"
#include "foundation/FileHelpers.h"
#include "platform/sys/UiService.h"

namespace {

constexpr const char* kStartFailed = "調入市場失敗";
constexpr const char* kInitAllQuestion = "是否初始化所有市場即時行情數據?\r\n";
constexpr const char* kOptionRatesFile = "rates.xml";

}  // namespace

// Later steps use what earlier ones built, so the order of the calls matters. A false return comes
// from a failed BuildMarkets or from history files that did not open. Release is still needed
// after it, because the purge thread may already be running.
bool CStkData::Start(std::vector<tagMARKET_INFO>& rows, int otherMarketCount, const std::string& lastBuild)
{
    CStkHisLink* link = GetStkHisLink();
    if (link) {
        link->OpenGlobalTables(*this);
        link->StartPurgeThread(*this);
    }
    m_recall.SetStartTime(Time32Now());
    m_tLatestQuote = 0;
    if (BuildMarkets(rows, otherMarketCount) < 1) {
        AfxMessageBox(kStartFailed);
        return false;
    }
    CreateSystemTypes();
    if (COptionListLink* options = GetOptionListLink()) options->LoadOptionRates(m_strDataFolder + kOptionRatesFile);
    LoadMarketFiles();
    LoadCustomIndices();
    if (m_pCustomIndexMarket) m_pCustomIndexMarket->LoadSecurityFiles();
    LoadSystemBlocks();
    LoadCategoryBlocks();
    LoadUserTypes();
    LoadTickLabels();
    // Has to wait for the blocks loaded above: an index that follows a block looks it up by name,
    // and would be removed here if that block were not loaded yet.
    CheckCustomIndices();
    LoadHotBlocks();
    m_steps.loadResultBlocks.Each();
    // Without a history link the start counts as complete. If the history files fail to open,
    // m_bStarted stays false, and that keeps Release from saving.
    m_bStarted = !link || link->OpenAllHisFiles(*this, lastBuild);
    return m_bStarted;
}

// The importer and the purge thread are stopped before anything is saved or closed, and the
// history files are closed after the last save.
bool CStkData::Release()
{
    m_steps.stopDownloadImporter.Each();
    CStkHisLink* link = GetStkHisLink();
    if (link) link->StopPurgeThread();
    // Files that a failed start did not load must not be written over.
    if (m_bStarted) {
        if (link) link->ShutdownTickWriter();
        SaveMarkets();
        SaveCustomIndices();
        SaveModifiedBlocks();
    } else if (link) {
        link->StopTickWriter();
    }
    if (link) {
        link->CloseAllHisFiles(*this);
        if (IsHistoryRecall()) link->ResetMarketsRealtime(*this, 1);
    }
    m_storageMap.clear();
    m_bStarted = false;
    return true;
}

void CStkData::SaveMarkets()
{
    // One slot per market, at the market's own index. The name stays empty when the market has no
    // type or no current block.
    m_rememberedBlocks.assign(m_markets.size(), std::string());
    for (size_t i = 0; i < m_markets.size(); ++i) {
        CStkMarket& market = *m_markets[i];
        if (market.HasUnsavedChanges()) market.SaveStkFiles();
        if (const CStkBlock* current = market.GetType() ? market.GetType()->GetCurrentBlock() : nullptr)
            m_rememberedBlocks[i] = current->GetName();
        market.SaveEntrustCache();
    }
}

// The modified flag is cleared after a successful Save, so an index whose save failed is tried
// again at the next call.
void CStkData::SaveCustomIndices()
{
    for (const auto& index : m_customIndices)
        if (index->m_bModified && index->Save()) index->m_bModified = false;
}

void CStkData::SaveModifiedBlocks()
{
    // With 3 markets and 4 extra types the walk starts at type 5; the types before that are not
    // saved here. The lower bound of 0 covers small counts.
    for (int t = std::max(m_nMarketCount + m_nExtraTypeCount - 2, 0); t < GetTypeCount(); ++t) {
        CStkType& type = *m_types[t];
        for (int b = 0; b < type.GetBlockCount(); ++b)
            if (CStkBlock* block = type.GetBlock(b); block->IsModified()) block->Save(false);
    }
}

void CStkData::OpenFinanceStores()
{
    for (const std::unique_ptr<CStkMarket>& market : m_markets) {
        const std::string code = market->GetMarketCode();
        CFinanceLoader& loader = market->GetFinanceLoader();
        // A loader that is already loaded is passed over, so a repeated call does not open its
        // store twice.
        if ((code == "TW" || code == "TO") && market->GetConfig() && !loader.IsLoaded()) loader.OpenStore(false);
    }
}

int CStkData::LoadCustomIndices()
{
    // Without a registered loader step no title could become an index, so the folder is not even
    // listed.
    if (m_steps.loadCustomIndex.IsEmpty()) return 0;
    int kept = 0;
    for (const std::string& title : ListFileTitles(m_strBlockFolder, kCustomIndexExt)) {
        std::unique_ptr<CCustomIndexBase> index = m_steps.loadCustomIndex.FirstAnswer(
            [](const std::unique_ptr<CCustomIndexBase>& made) { return made != nullptr; }, title);
        // An empty index is dropped unless it follows a block, because CheckCustomIndices ties
        // such an index to its block later in the start.
        if (!index || (!index->m_bFollowBlock && index->GetMembers().empty())) continue;
        // Taken before the move, which leaves index null.
        CCustomIndexBase* added = index.get();
        AddCustomIndex(std::move(index));
        ++kept;
        if (added->m_pStk && m_pSystemType)
            if (CStkBlock* indices = m_pSystemType->GetBlock(kIndexSystemBlock)) indices->AddStk(added->m_pStk, true);
    }
    return kept;
}

void CStkData::CheckCustomIndices()
{
    // Runs from the last index to the first, so a removal does not shift the entries still to be
    // visited.
    for (int i = GetCustomIndexCount() - 1; i >= 0; --i) {
        CCustomIndexBase* index = m_customIndices[i].get();
        bool remove = !index->m_pStk;
        if (index->m_bFollowBlock) {
            CStkBlock* block = FindBlockByName(index->m_strBlockName);
            if (!block || block->GetStkCount() == 0)
                remove = true;
            else
                index->m_pBlock = block;
        }
        if (remove) RemoveCustomIndex(index);
    }
}

bool CStkData::AskInitAllRealtime(bool resetMode)
{
    if (AfxMessageBox(kInitAllQuestion, MB_OKCANCEL | MB_ICONQUESTION) != IDOK) return false;
    ClearAllRealtime(resetMode);
    BroadcastStkReload({EStkReload::listReload, nullptr, nullptr});
    return true;
}

void CStkData::ClearAllRealtime(bool resetMode)
{
    // Read once, so that all markets get the same trade date even if the loop runs past midnight.
    const time32_t now = Time32Now();
    for (const std::unique_ptr<CStkMarket>& market : m_markets) {
        market->ClearRealtime(resetMode, true);
        market->SetTradeDate(now);
    }
}
