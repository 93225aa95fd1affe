/*
 * Answers the driver link's questions from the market data store, finding a security's market by
 * its index and a market by its code on each call. When the market is not found, its code, quote
 * date, index code and driver market come back as empty text, 0 or null. The order-book calls
 * share EntrustOf, which picks the book they read or change. Driver markets are cached by the
 * address of the store's market, so those objects must stay in place while this one lives.
 */
#include "quotedriver/StkDataDriverStore.h"

#include <cstring>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "app/MarketInfos.h"
#include "foundation/TimeHelpers.h"
#include "history/Entrust.h"
#include "history/MarketStorage.h"
#include "history/StkStreamDecode.h"

namespace {

constexpr int kDayCycle = 8;

int DateOf(time32_t t)
{
    // A time of 0 or below means no date and gives 0.
    return t > 0 ? TimeToDateInt(t, 1) : 0;
}

}  // namespace

CStkDataDriverStore::CStkDataDriverStore(CStkData& store, const CMarketInfos& definitions)
    : m_store(store), m_definitions(definitions)
{
}

CStkMarket* CStkDataDriverStore::MarketOf(const CStk& stk) const
{
    return m_store.GetMarket(stk.GetMarketIndex());
}

std::vector<CDriverStore::tagMARKET_ROW> CStkDataDriverStore::GetMarketRows()
{
    std::vector<tagMARKET_ROW> rows;
    for (int i = 0; i < m_store.GetMarketArraySize(); ++i) {
        const CStkMarket& market = *m_store.GetMarket(i);
        tagMARKET_ROW row {market.GetMarketCode(), market.GetName(), {}};
        // The first definition with the same code wins; a market without one keeps an empty
        // category text.
        for (const tagMARKET_INFO& definition : m_definitions.Infos)
            if (definition.strCode == row.strCode) {
                row.strTypes = definition.strSubType;
                break;
            }
        rows.push_back(std::move(row));
    }
    return rows;
}

StkHandle CStkDataDriverStore::FindStkById(const std::string& label)
{
    return m_store.FindStkById(label);
}

std::string CStkDataDriverStore::GetMarketCode(const CStk& stk)
{
    const CStkMarket* market = MarketOf(stk);
    return market ? market->GetMarketCode() : std::string();
}

int CStkDataDriverStore::GetQuoteDate(const CStk& stk)
{
    const CStkMarket* market = MarketOf(stk);
    return market ? DateOf(market->GetTradeDate()) : 0;
}

std::string CStkDataDriverStore::GetIndexCode(const std::string& market)
{
    const CStkMarket* found = m_store.FindMarket(market);
    // An unknown market and a market without an index security both end in an empty code.
    const StkHandle index = found ? found->GetIndexStk() : nullptr;
    return index ? index->GetCode() : std::string();
}

// A code no market has ("00") names the tables that belong to no market.
bool CStkDataDriverStore::HasStorage(const std::string& market, int fileKind)
{
    return GetMarketStorage(m_store.FindMarket(market), fileKind) != nullptr;
}

// The table's key information: the last record key and the change stamp, from which the
// driver sends what changed.
void CStkDataDriverStore::GetKeyRange(const std::string& market, const std::string& code, int fileKind,
                                      LONGLONG& first, LONGLONG& last)
{
    // Both start at 0, so a query that fills in nothing yields the range 0, 0.
    ULONGLONG lastKey = 0;
    ULONGLONG stamp = 0;
    QueryStkStorage(m_store.FindMarket(market), code, fileKind, &lastKey, &stamp);
    first = static_cast<LONGLONG>(lastKey);
    last = static_cast<LONGLONG>(stamp);
}

int CStkDataDriverStore::GetLastDayBarDate(const CStk& stk)
{
    return DateOf(stk.GetBarStats().nLastDayTime);
}

bool CStkDataDriverStore::GetRequestTime(const CStk& stk, int key, time32_t& when)
{
    const auto found = stk.GetRequestTimes().find(key);
    // The caller's time stays untouched for a key never stamped.
    if (found == stk.GetRequestTimes().end())
        return false;
    when = found->second;
    return true;
}

void CStkDataDriverStore::SetRequestTime(CStk& stk, int key, time32_t when)
{
    stk.GetRequestTimes()[key] = when;
}

void CStkDataDriverStore::ClearRequestTimes(CStk& stk)
{
    // The keys stay and only their times become 0, so GetRequestTime still finds them and returns
    // true with time 0.
    for (auto& entry : stk.GetRequestTimes())
        entry.second = 0;
}

CEntrust* CStkDataDriverStore::EntrustOf(CStk& stk)
{
    if (!stk.IsIndex()) {
        // Called for its effect, not its result: a missing book is made here before the object is
        // fetched on the next line.
        stk.GetEntrust();
        return stk.GetEntrustObject().get();
    }
    CStkMarket* market = MarketOf(stk);
    if (market == nullptr)
        return nullptr;
    // All indices of a market share this one book, so a mark set through one index shows for the
    // others.
    market->InitEntrusts();
    return market->GetMarketEntrust().get();
}

bool CStkDataDriverStore::IsEntrustRequested(CStk& stk)
{
    const CEntrust* book = EntrustOf(stk);
    return book && book->IsHistoryRequested();
}

void CStkDataDriverStore::SetEntrustRequested(CStk& stk)
{
    if (CEntrust* book = EntrustOf(stk))
        book->SetHistoryRequested(true);
}

void CStkDataDriverStore::ResetEntrustRequest(CStk& stk)
{
    // Clears the requested mark along with the snapshot, so IsEntrustRequested answers false
    // afterwards.
    if (CEntrust* book = EntrustOf(stk)) {
        book->SetHistoryRequested(false);
        std::memset(book->GetSnapshot(), 0, kEntrustSnapshotBytes);
    }
}

void CStkDataDriverStore::ResetEntrustState(CStk& stk)
{
    // Unlike ResetEntrustRequest, this leaves the requested mark as it is and clears the pre-open
    // state instead.
    if (CEntrust* book = EntrustOf(stk)) {
        book->SetPreOpen(false);
        std::memset(book->GetSnapshot(), 0, kEntrustSnapshotBytes);
    }
}

CDriverMarket* CStkDataDriverStore::FindDriverMarket(const std::string& code)
{
    CStkMarket* market = code.size() == kMarketCodeLength ? m_store.FindMarket(code) : nullptr;
    if (market == nullptr)
        return nullptr;
    // Indexing the map adds an empty entry on first use, filled just below. The object is held by
    // pointer, so the address handed out stays the same as further markets are added.
    std::unique_ptr<CStoreDriverMarket>& entry = m_driverMarkets[market];
    if (!entry)
        entry = std::make_unique<CStoreDriverMarket>(m_store, *market);
    return entry.get();
}

std::shared_ptr<stg::CStorage> CStkDataDriverStore::GetSharedStorage(int fileKind)
{
    // The null market selects the tables that belong to no market.
    return GetMarketStorage(nullptr, fileKind);
}

// The last close becomes the previous close of the day the markets start afresh on.
void CStkDataDriverStore::OfferRealtimeRestart()
{
    const CStkMarket* first = m_store.GetMarket(0);
    // The first market's trade date decides for all of them. The question is put only when that
    // date compares as different from now, and a refusal leaves every market unchanged.
    if (first == nullptr || CompareTimeInCycle(Time32Now(), first->GetTradeDate(), kDayCycle, 0) == 0 ||
        !m_store.AskInitAllRealtime(true))
        return;
    for (int i = 0; i < m_store.GetMarketArraySize(); ++i) {
        CStkMarket& market = *m_store.GetMarket(i);
        market.InitRealtime(true);
        // Saved after the restart, so the files receive the state InitRealtime leaves.
        market.SaveStkFiles();
    }
}
