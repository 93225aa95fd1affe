// CHotFocus: the hot-sector scan of "熱點聚焦": the stocks of a range of blocks ranked by up to
// four quote fields (change, volume ratio, amount, turnover), the stocks in every chosen ranking's
// top list, and the industry, concept and raw-material blocks in which the top gainers gather.
// It reads and writes the "Hot_Focus" options it is given, which must outlive it. User-interface
// thread only; quotes are read from the shared securities without a lock.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "BaseObject/StkArray.h"
#include "settings/OptionRecords.h"

class CStkBlock;
struct tagSTK_REPORT;

struct tagHOT_STKBLOCK {
    CStkBlock* pBlock;
    int nCount;  // top gainers it holds
};

class CHotFocus {
public:
    static constexpr int kRankings = tagHOT_FOCUS_OPTIONS::kRankings;
    static constexpr int kMinHits = 3;  // a sector is hot from this many top gainers
    static constexpr const char* kDefaultRange = "上市股票;上櫃股票;";

    explicit CHotFocus(tagHOT_FOCUS_OPTIONS& options) : m_options(options) {}

    // The range from the options' text (the default when empty); when it names no block, the
    // first block of the store's first node.
    void LoadRange();
    std::vector<CStkBlock*>& GetRange() { return m_range; }
    // The range's text, written back to the options.
    std::string UpdateRangeText();
    // Every security of the range's blocks, once each.
    void CollectStocks();
    // The rankings' result and the hot sectors; nothing changes without stocks.
    void Scan();

    // Quote field of ranking i: 0 change percent, 1 volume ratio, 2 amount, 3 turnover.
    static float RankingValue(int ranking, const tagSTK_REPORT& quote);
    // Descending by the ranking's value, securities without a last price after the priced ones,
    // equal values by code: a strict weak order.
    static void SortByRanking(StkArray& stocks, int ranking);

    const StkArray& GetStocks() const { return m_stocks; }
    const StkArray& GetResult() const { return m_result; }
    const std::vector<tagHOT_STKBLOCK>& GetHotBlocks() const { return m_hotBlocks; }

private:
    StkArray TopOf(int ranking, int count) const;
    void CountSectors(const StkArray& gainers);
    void ApplyRanking(int ranking, bool& resultSet);

    tagHOT_FOCUS_OPTIONS& m_options;
    std::vector<CStkBlock*> m_range;
    StkArray m_stocks;
    StkArray m_result;
    std::vector<tagHOT_STKBLOCK> m_hotBlocks;
};
