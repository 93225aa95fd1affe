// CStkData: construction, the markets, the security lookups and the type and block lookups.
#include "BaseObject/StkData.h"

#include <algorithm>
#include <atomic>

#include <boost/algorithm/string/predicate.hpp>

#include "BaseObject/CustomIndexBase.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/StkMarketBase.h"
#include "BaseObject/StkType.h"
#include "storage/Storage.h"

namespace {

// Publishes the live store through one atomic pointer and answers the lookups for markets,
// securities, types and blocks. Securities are found by binary search, so the arrays must stay in
// CompareStkCode order; the other lookups are linear scans that return the first match. A type's
// position carries meaning: market types come first, then the extra types, then the category
// types, and the serial search and the step to the next block both compute their ranges from those
// counts.
std::atomic<CStkData*> g_current{nullptr};

// Handed to SetStkMarketLookup as a plain function, so it finds the store at each call and gives
// null when none is alive or the index is out of range.
CStkMarketBase* FindCurrentMarket(int index)
{
    const CStkData* store = g_current.load();
    return store ? store->GetMarket(index) : nullptr;
}

}  // namespace

CStkData* GetStkData()
{
    return g_current.load();
}

CCriticalSection& GetHistoryLock()
{
    static CCriticalSection lock;
    return lock;
}

CStkData::CStkData() : m_recall(Time32Now())
{
    // The pointer is published before the lookup is installed, because the lookup reads it; a
    // store built later takes the place of this one.
    g_current.store(this);
    SetStkMarketLookup(&FindCurrentMarket);
}

CStkData::~CStkData()
{
    CStkData* self = this;
    // Withdraws the pointer and the lookup only if this store is still the current one, so
    // destroying an older store leaves a newer one in place. The exchange overwrites its expected
    // value on failure, hence the local copy.
    if (g_current.compare_exchange_strong(self, nullptr)) SetStkMarketLookup(nullptr);
    // The hot list holds unowned block pointers, so it is emptied before the types are.
    m_hotBlocks.clear();
    m_markets.clear();
    m_stks.clear();
    m_types.clear();
    m_customIndices.clear();
}

void CStkData::SetFolders(const std::string& dataFolder, const std::string& blockFolder,
                          const std::string& installFolder)
{
    m_strDataFolder = dataFolder;
    m_strBlockFolder = blockFolder;
    m_strInstallFolder = installFolder;
}

CStkMarket* CStkData::GetMarket(int index) const
{
    return index >= 0 && index < GetMarketArraySize() ? m_markets[index].get() : nullptr;
}

CStkMarket* CStkData::FindMarket(std::string_view code) const
{
    // Only the leading market code is compared, so a whole label such as "TW2330" finds market
    // "TW".
    const std::string_view wanted = code.substr(0, kMarketCodeLength);
    for (const auto& market : m_markets)
        if (market->GetMarketCode() == wanted) return market.get();
    return nullptr;
}

void CStkData::OpenSplitCaches()
{
    for (const std::unique_ptr<CStkMarket>& market : m_markets) {
        const std::string code = market->GetMarketCode();
        CSplitCache& cache = *market->GetSplitCache();
        if ((code == "TW" || code == "TO") && market->GetConfig() && !cache.IsFinished()) cache.Open();
    }
}

CStkMarket* CStkData::AddMarket(std::unique_ptr<CStkMarket> market)
{
    // The size before the append is the position the market is about to get.
    market->SetMarketIndex(GetMarketArraySize());
    m_markets.push_back(std::move(market));
    return m_markets.back().get();
}

StkHandle CStkData::SearchStkArray(std::string_view code, const StkArray& array)
{
    const auto found = std::lower_bound(array.begin(), array.end(), code, [](const StkHandle& stk, std::string_view c) {
        return CompareStkCode(stk->GetCode(), c) < 0;
    });
    // lower_bound gives the first security not below the code, which may be a different one, so
    // equality is checked separately.
    return found != array.end() && CompareStkCode((*found)->GetCode(), code) == 0 ? *found : nullptr;
}

StkHandle CStkData::FindStk(std::string_view text, bool byLabel) const
{
    // A plain code match in any market wins; the text is read as a label only when that fails and
    // byLabel is set.
    StkHandle stk = SearchStkArray(text, m_stks);
    if (!stk && byLabel) stk = FindStkById(text);
    return stk;
}

StkHandle CStkData::FindStkInMarket(std::string_view code, const CStkMarket* market) const
{
    return market ? SearchStkArray(code, market->GetStks()) : nullptr;
}

StkHandle CStkData::FindStkById(std::string_view label) const
{
    // Shorter text has no market code, and the substr below would throw on it.
    if (label.size() < kMarketCodeLength) return nullptr;
    // Once a market matches, its answer is final, even when it is null; the "IF" form is tried
    // only if no market has that code.
    if (const CStkMarket* market = FindMarket(label)) return FindStkInMarket(label.substr(kMarketCodeLength), market);
    // "IF" + market code + "." + code.
    constexpr size_t kDotAt = 4;
    // In "IFTF.TXF1" the dot is at 4, the market code at 2 and 3, and the security code starts at
    // 5.
    if (label.substr(0, 2) == "IF" && label.size() > kDotAt && label[kDotAt] == '.')
        if (const CStkMarket* market = FindMarket(label.substr(2, kMarketCodeLength)))
            return FindStkInMarket(label.substr(kDotAt + 1), market);
    return nullptr;
}

StkHandle CStkData::FindStkByName(std::string_view name, const StkArray* array) const
{
    for (const StkHandle& stk : array ? *array : m_stks)
        if (stk->GetName() == name) return stk;
    return nullptr;
}

StkHandle CStkData::GetFirstStk() const
{
    return m_stks.empty() ? nullptr : m_stks.front();
}

void CStkData::InsertStk(const StkHandle& stk, CStkMarket& market)
{
    // Both arrays must get the handle: FindStk searches the store's, FindStkInMarket the market's.
    AddStkToArray(m_stks, stk, false);
    AddStkToArray(market.GetStks(), stk, false);
}

void CStkData::RaiseLatestQuoteTime(time32_t t)
{
    m_tLatestQuote = std::max(m_tLatestQuote, t);
}

CStkType* CStkData::GetType(int index) const
{
    return index >= 0 && index < GetTypeCount() ? m_types[index].get() : nullptr;
}

CStkType* CStkData::AddType(std::unique_ptr<CStkType> type)
{
    m_types.push_back(std::move(type));
    return m_types.back().get();
}

int CStkData::IndexOfType(const CStkType* type) const
{
    for (int i = 0; i < GetTypeCount(); ++i)
        if (m_types[i].get() == type) return i;
    return -1;
}

CStkType* CStkData::FindTypeByName(std::string_view name) const
{
    // Type names match without regard to case, and the first match wins.
    for (const auto& type : m_types)
        if (boost::algorithm::iequals(type->GetName(), name)) return type.get();
    return nullptr;
}

int CStkData::FindTypeOfBlock(const CStkBlock* block) const
{
    for (int i = 0; i < GetTypeCount(); ++i)
        if (m_types[i]->IndexOfBlock(block) >= 0) return i;
    return -1;
}

CStkBlock* CStkData::FindBlockByName(std::string_view name) const
{
    for (const auto& type : m_types)
        if (CStkBlock* block = type->FindBlock(name, false)) return block;
    return nullptr;
}

bool CStkData::FindBlockBySerial(int serial, bool otherMarkets, CStkType*& type, CStkBlock*& block) const
{
    // With 10 markets, 4 of them other markets, and 3 extra types, the search covers types 6 to 9,
    // or 13 to the end.
    const int first = otherMarkets ? m_nMarketCount - m_nOtherMarketCount : m_nMarketCount + m_nExtraTypeCount;
    const int end = otherMarkets ? m_nMarketCount : GetTypeCount();
    // The bounds also hold when there are fewer types than markets or the first index is negative.
    for (int t = std::max(first, 0); t < end && t < GetTypeCount(); ++t) {
        CStkType* candidate = m_types[t].get();
        for (int b = 0; b < candidate->GetBlockCount(); ++b) {
            if (candidate->GetBlock(b)->GetSerial() == serial) {
                type = candidate;
                block = candidate->GetBlock(b);
                return true;
            }
        }
    }
    // The outputs are overwritten on failure too, so callers cannot keep an earlier value in them.
    type = nullptr;
    block = nullptr;
    return false;
}

bool CStkData::IsHotStep(const CStkBlock* block, bool hotOnly) const
{
    return !hotOnly || block->IsHot();
}

CStkBlock* CStkData::GetNextBlock(const CStkBlock* block, bool hotOnly, bool wrapFromOtherTypes, CStkType** typeOut) const
{
    auto give = [typeOut](CStkType* type, CStkBlock* result) {
        // The type is reported only together with a block; typeOut itself may be null.
        if (typeOut) *typeOut = result ? type : nullptr;
        return result;
    };
    auto firstOfType0 = [&]() { return give(GetType(0), GetType(0) ? GetType(0)->GetBlock(0) : nullptr); };
    if (!block) {
        // Without a starting block the walk begins at the first type that has blocks, whatever
        // hotOnly says.
        for (const auto& type : m_types)
            if (type->GetBlockCount() > 0) return give(type.get(), type->GetBlock(0));
        return give(nullptr, nullptr);
    }
    const int t = FindTypeOfBlock(block);
    if (t < 0) return give(nullptr, nullptr);
    CStkType* type = m_types[t].get();
    const int b = type->IndexOfBlock(block);
    const bool last = b == type->GetBlockCount() - 1;
    if (wrapFromOtherTypes && t >= m_nMarketCount) return firstOfType0();
    // Inside the market types the step goes to the neighbouring block without looking at hotOnly.
    if (t < m_nMarketCount && !last) return give(type, type->GetBlock(b + 1));
    CStkType* following = GetType(t + 1);
    // The last block of a market leads to the first block of the next market's type, unless that
    // type is empty.
    if (t < m_nMarketCount - 1 && last && following && following->GetBlockCount() > 0)
        return give(following, following->GetBlock(0));
    // The scan starts after the current block in its own type and at 0 in later ones: from block 2
    // of 5 it tries 3 and 4, then the next type from its start.
    int from = b + 1;
    for (int i = t; i < GetTypeCount(); ++i, from = 0) {
        CStkType* candidate = m_types[i].get();
        for (int j = from; j < candidate->GetBlockCount(); ++j)
            if (IsHotStep(candidate->GetBlock(j), hotOnly)) return give(candidate, candidate->GetBlock(j));
    }
    // Nothing further on qualified, so the walk wraps to the first block of type 0, hot or not.
    return firstOfType0();
}
