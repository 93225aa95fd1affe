/*
 * Turns a range of blocks into a list of distinct stocks, ranks copies of that list by quote
 * fields, and intersects the top lists of the chosen rankings. LoadRange fills the range,
 * CollectStocks flattens it and Scan works on the stocks so collected, so a change to the range
 * reaches the result only after CollectStocks and Scan run again. The sector counts come from the
 * change ranking's top list alone.
 */
#include "analysis/market/HotFocus.h"

#include <algorithm>
#include <set>

#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkType.h"
#include "analysis/market/BlockRange.h"

namespace {

// The nodes whose blocks count as sectors, by a part of their name.
constexpr const char* kSectorNodeWords[] = {"產業", "概念", "原物料"};

bool IsSectorNode(const CStkType& type)
{
    const std::string& name = type.GetName();
    return std::any_of(std::begin(kSectorNodeWords), std::end(kSectorNodeWords),
                       [&](const char* word) { return name.find(word) != std::string::npos; });
}

// The first node after the per-market nodes and the system node.
int FirstOwnNode(const CStkData& store)
{
    const CStkType* system = store.GetSystemType();
    return system ? store.IndexOfType(system) + 1 : store.GetMarketCount();
}

bool IsPriced(const CStk& stk) { return stk.GetReport().fLast > 0; }

}  // namespace

void CHotFocus::LoadRange()
{
    std::string& text = m_options.strStkBlocks;
    // text refers to the options' own string, so the default is stored there as well as used here.
    if (text.empty()) text = kDefaultRange;
    m_range = BlocksOfText(text);
    const CStkData* store = GetStkData();
    if (!m_range.empty() || !store || store->GetTypeCount() == 0) return;
    const CStkType* first = store->GetType(0);
    if (first && first->GetBlockCount() > 0) m_range.push_back(first->GetBlock(0));
}

std::string CHotFocus::UpdateRangeText()
{
    m_options.strStkBlocks = BlockRangeText(m_range);
    return m_options.strStkBlocks;
}

void CHotFocus::CollectStocks()
{
    m_stocks.clear();
    std::set<const CStk*> seen;
    // The set drops a stock that an earlier block already gave, while m_stocks keeps the order of
    // first appearance. The range must hold no null block.
    for (const CStkBlock* block : m_range)
        for (const StkHandle& stk : block->GetStks())
            if (stk && seen.insert(stk.get()).second) m_stocks.push_back(stk);
}

float CHotFocus::RankingValue(int ranking, const tagSTK_REPORT& quote)
{
    switch (ranking) {
    case 0: return quote.fChangeRate;
    case 1: return quote.fVolumeRatio;
    case 2: return quote.fAmount;
    default: return quote.fTurnover;
    }
}

void CHotFocus::SortByRanking(StkArray& stocks, int ranking)
{
    std::sort(stocks.begin(), stocks.end(), [ranking](const StkHandle& a, const StkHandle& b) {
        const bool pricedA = IsPriced(*a), pricedB = IsPriced(*b);
        // Decided before the values, so a stock without a price and with change 0 still ranks
        // below a priced one at -3.
        if (pricedA != pricedB) return pricedA;
        const float va = RankingValue(ranking, a->GetReport()), vb = RankingValue(ranking, b->GetReport());
        if (va != vb) return va > vb;
        return a->GetCode() < b->GetCode();
    });
}

StkArray CHotFocus::TopOf(int ranking, int count) const
{
    StkArray sorted = m_stocks;
    SortByRanking(sorted, ranking);
    // A negative count is raised to 0 before the cast, which would otherwise make it huge and keep
    // the whole list.
    sorted.resize(std::min(sorted.size(), static_cast<size_t>(std::max(0, count))));
    return sorted;
}

void CHotFocus::CountSectors(const StkArray& gainers)
{
    const CStkData* store = GetStkData();
    if (!store) return;
    const int first = FirstOwnNode(*store);
    for (const StkHandle& stk : gainers)
        for (int t = first; t < store->GetTypeCount(); ++t) {
            const CStkType* type = store->GetType(t);
            if (!type || !IsSectorNode(*type)) continue;
            for (int b = 0; b < type->GetBlockCount(); ++b) {
                CStkBlock* block = type->GetBlock(b);
                if (!block || block->FindStk(stk) < 0) continue;
                auto hit = std::find_if(m_hotBlocks.begin(), m_hotBlocks.end(),
                                        [block](const tagHOT_STKBLOCK& h) { return h.pBlock == block; });
                if (hit != m_hotBlocks.end()) ++hit->nCount;
                else m_hotBlocks.push_back({block, 1});
            }
        }
}

void CHotFocus::ApplyRanking(int ranking, bool& resultSet)
{
    const StkArray top = TopOf(ranking, m_options.nParams[ranking]);
    if (!resultSet) {
        m_result = top;
        resultSet = true;
        return;
    }
    const std::set<const CStk*> inTop = [&] {
        std::set<const CStk*> s;
        for (const StkHandle& stk : top) s.insert(stk.get());
        return s;
    }();
    // Erasing keeps the order of the first ranking applied: A B C D cut by a top list of D B
    // leaves B D.
    std::erase_if(m_result, [&](const StkHandle& stk) { return !inTop.contains(stk.get()); });
}

void CHotFocus::Scan()
{
    if (m_stocks.empty()) return;
    m_hotBlocks.clear();
    // Taken even when ranking 0 is switched off, because the sectors are counted from it.
    const StkArray gainers = TopOf(0, m_options.nParams[0]);
    CountSectors(gainers);
    // Bit i switches ranking i on, but a count of 0 or less switches it off again: nOption 5 means
    // rankings 0 and 2.
    const auto on = [this](int i) { return (m_options.nOption >> i & 1) != 0 && m_options.nParams[i] > 0; };
    bool resultSet = on(0);
    m_result = resultSet ? gainers : StkArray();
    // An intersection can only shrink, so the loop ends once the result is empty. resultSet tells
    // that case from a result no ranking has filled yet.
    for (int i = 1; i < kRankings && !(resultSet && m_result.empty()); ++i)
        if (on(i)) ApplyRanking(i, resultSet);
    // Stable, so sectors with equal counts stay in the order they were first hit.
    std::stable_sort(m_hotBlocks.begin(), m_hotBlocks.end(),
                     [](const tagHOT_STKBLOCK& a, const tagHOT_STKBLOCK& b) { return a.nCount > b.nCount; });
    std::erase_if(m_hotBlocks, [](const tagHOT_STKBLOCK& h) { return h.nCount < kMinHits; });
}
