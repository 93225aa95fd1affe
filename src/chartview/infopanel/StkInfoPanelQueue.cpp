// The broker cells of the last queue paint, shared with the double click, and the intraday bars
// of an index, from which the feed's repeats after the close are removed.
#include <algorithm>
#include <cstring>

#include "BaseObject/HisData.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarketBase.h"
#include "BaseObject/TradeTime.h"
#include "chartview/infopanel/StkInfoPanel.h"

namespace {

// Repeats of the own index count only this close to the end of the day.
constexpr time32_t kRepeatWindow = 20;

void RemoveBar(CStkHisData& bars, int i)
{
    const int later = bars.GetCount() - i - 1;
    std::memmove(&bars[i], &bars[i + 1], sizeof(tagHISDATA) * static_cast<size_t>(later));
    if (tagHISDATA_EXT* ext = bars.GetExtData())
        std::memmove(ext + i, ext + i + 1, sizeof(tagHISDATA_EXT) * static_cast<size_t>(later));
    bars.SetCount(bars.GetCount() - 1);
}

bool IsTrimmedMarket(const std::string& code)
{
    std::string upper = code;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    return upper == "TW" || upper == "TO";
}

}  // namespace

void CStkInfoPanel::SetBrokerQueue(BrokerCells cells)
{
    const std::lock_guard<std::mutex> lock(m_csBrokerCells);
    m_brokerCells = std::move(cells);
}

CStkInfoPanel::BrokerCells& CStkInfoPanel::GetBrokerQueue(BrokerCells& out) const
{
    const std::lock_guard<std::mutex> lock(m_csBrokerCells);
    out = m_brokerCells;
    return out;
}

void CStkInfoPanel::SetIntradayBars(CStkHisData* pBars)
{
    m_pIntradayBars = pBars;
    TrimAfterCloseBars();
}

void CStkInfoPanel::TrimAfterCloseBars()
{
    CStkHisData* bars = m_pIntradayBars;
    if (!bars || bars->GetCount() == 0 || !m_spStk || !m_pMarket)
        return;
    if (!m_spStk->IsIndex() || m_spStk->IsCustomIndex() || !IsTrimmedMarket(m_pMarket->GetMarketCode()))
        return;
    const std::shared_ptr<tagTRADE_TIME> hours = m_spStk->GetTradeTime();
    const int segments = hours ? TradeSegmentCount(*hours) : 0;
    if (segments == 0)
        return;
    const time32_t close = hours->tTimes[segments - 1][1];
    const bool own = IsMarketIndex();
    // Each bar after the close is held against the last bar kept before it.
    for (int i = 1; i < bars->GetCount();) {
        const tagHISDATA& bar = (*bars)[i];
        const tagHISDATA& kept = (*bars)[i - 1];
        bool repeat = false;
        if (bar.time > close && own)
            repeat = bar.time - close < kRepeatWindow && bar.fVolume == kept.fVolume && bar.fAmount == kept.fAmount &&
                     bar.fOpen == kept.fOpen;
        else if (bar.time > close)
            repeat = bar.fAmount == 0.0f || (bar.fVolume <= 0.0f && bar.fOpen == kept.fOpen);
        if (repeat)
            RemoveBar(*bars, i);
        else
            ++i;
    }
}
