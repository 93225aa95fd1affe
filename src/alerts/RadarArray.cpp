#include "alerts/RadarArray.h"

#include <algorithm>

#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "alerts/RadarToday.h"

namespace {

CUserDataFile::Options FileOptions()
{
    CUserDataFile::Options options;
    options.versionName = CRadarArray::kVersionName;
    options.noBackup = true;
    return options;
}

}  // namespace

CRadarArray::CRadarArray(int listKind, tagRADAR_OPTIONS& rules, const std::string& userFolder)
    : m_bRunning(rules.bAutoRun),
      m_nListKind(listKind),
      m_rules(rules),
      m_strListName(listKind == kWatchList ? kWatchListName : ""),
      m_file(userFolder + (listKind == kWatchList ? kWatchFile : kMarketFile), kFileTypeRadar, FileOptions())
{
}

void CRadarArray::AddHit(const StkHandle& stk, time32_t time, int kind, float value)
{
    Add(new CRadarItem(stk, time, kind, value));
    ++m_nBatchNewHits;
}

// The hits are in time order: the older ones are a leading run.
void CRadarArray::RemoveBeforeToday()
{
    const time32_t today = TodayStart();
    int first = 0;
    for (int last = GetSize(); first < last;) {
        const int middle = first + (last - first) / 2;
        if (GetHit(middle)->m_tTime < today)
            first = middle + 1;
        else
            last = middle;
    }
    if (first == 0)
        return;
    std::vector<CBaseObject*> hits;
    for (int i = 0; i < GetSize(); ++i)
        hits.push_back(GetAt(i));
    RemoveAll();
    for (int i = 0; i < static_cast<int>(hits.size()); ++i) {
        if (i < first)
            delete hits[static_cast<std::size_t>(i)];
        else
            Add(hits[static_cast<std::size_t>(i)]);
    }
}

void CRadarArray::MonitorBlocks(std::vector<CStkBlock*> blocks)
{
    UnmarkMonitoredStocks();
    m_blocks = std::move(blocks);
    MarkMonitoredStocks();
    m_bModified = 1;
}

bool CRadarArray::IsBlockMonitored(const CStkBlock* block) const
{
    return std::find(m_blocks.begin(), m_blocks.end(), block) != m_blocks.end();
}

bool CRadarArray::IsStockMonitored(const CStkBlock* excluded, const StkHandle& stk) const
{
    return std::any_of(m_blocks.begin(), m_blocks.end(),
                       [&](const CStkBlock* block) { return block != excluded && block->FindStk(stk) >= 0; });
}

void CRadarArray::MarkMonitoredStocks() const
{
    for (const CStkBlock* block : m_blocks)
        for (const StkHandle& stk : block->GetStks())
            if (stk)
                stk->AddFlags(STK_FLAG_RADAR_BLOCK);
}

void CRadarArray::UnmarkMonitoredStocks() const
{
    for (const CStkBlock* block : m_blocks)
        for (const StkHandle& stk : block->GetStks())
            if (stk)
                stk->RemoveFlags(STK_FLAG_RADAR_BLOCK);
}
