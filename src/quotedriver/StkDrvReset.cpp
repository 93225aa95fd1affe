// CSTKDRV: a market reset (V6 kind 10), after which everything the open windows show of the
// market is asked for again, and the post-close refresh of the charts' history.
#include <set>

#include "BaseObject/Stk.h"
#include "foundation/DebugOutput.h"
#include "quotedriver/DriverCommands.h"
#include "quotedriver/STKDRV.h"
#include "quotedriver/StkDrvData.h"

namespace {

constexpr const char* kExchangeRateMarket = "WH";
constexpr int kTickRequestKey = -2;
constexpr int kEntrustRequestKey = -3;
constexpr int kCompanyTextKind = 1014;
// The day's bars are asked for this many minutes after a session closed.
constexpr time32_t kRefreshMinutes = 3;
constexpr int kStoredMin5 = 4;
constexpr int kStoredDay = 8;

// The history a chart period's stored kind is asked for with.
struct tagHISTORY_REQUEST {
    int nStoredKind;
    int nKey;   // the request-time key, also the storage's file kind
    int nType;  // the V6 request type
};
// One history has three numbers: stored kind 8, the day bars, keeps its request time under key 4
// and goes out as V6 type 4, while kind 4 uses key 3 and type 3. A stored kind without a row here
// cannot be asked for.
constexpr tagHISTORY_REQUEST kHistoryRequests[] = {{3, 2, 10}, {4, 3, 3}, {8, 4, 4}, {27, 7, 1006}};

const tagHISTORY_REQUEST* FindHistoryRequest(int storedKind)
{
    for (const tagHISTORY_REQUEST& request : kHistoryRequests)
        if (request.nStoredKind == storedKind)
            return &request;
    return nullptr;
}

}  // namespace

// Turns a stored kind into a V6 history request over the range that KeyRange fills in. False means
// nothing was sent: the handle is empty, or the kind has no row in the table.
bool CSTKDRV::RequestStoredHistory(const StkHandle& stk, int storedKind, bool stampKey)
{
    const tagHISTORY_REQUEST* request = FindHistoryRequest(storedKind);
    if (request == nullptr || !stk)
        return false;
    if (stampKey && m_pStore) {
        time32_t asked = 0;
        // Only a time already on record under this key is renewed. IsRecentRequest measures a
        // reply's age from these times.
        if (m_pStore->GetRequestTime(*stk, request->nKey, asked))
            m_pStore->SetRequestTime(*stk, request->nKey, Time32Now());
    }
    const std::string market = MarketOf(*stk);
    LONGLONG first = 0;
    LONGLONG last = 0;
    // KeyRange takes the storage's file kind, while the record and the send take the V6 type. For
    // stored kind 27 these are 7 and 1006, so the two must not be exchanged.
    KeyRange(market, stk->GetCode(), request->nKey, first, last);
    const tagDRV_REQUEST_LONG record = CDriverCommands::LongRecord(market, stk->GetCode(), {}, request->nType, first, last);
    GetStkDrvData().SendResendRequest(request->nType, &record, 0, sizeof record);
    return true;
}

void CSTKDRV::RequestRealtimeAgain(const StkHandle& stk)
{
    const tagDRV_REQUEST_LONG record = CDriverCommands::LongRecord(MarketOf(*stk), stk->GetCode(), {}, DRV_REQ_REALTIME, 0, 0);
    GetStkDrvData().SendResendRequest(DRV_REQ_REALTIME, &record, 0, sizeof record);
}

void CSTKDRV::OnMarketResetV6(const std::string& market)
{
    // Comes before the market look-up, so these times are cleared even when the store holds no
    // driver market of this code.
    if (market == kExchangeRateMarket) m_entries.clearFormulaRequestTimes.Each();
    CDriverMarket* found = m_pStore ? m_pStore->FindDriverMarket(market) : nullptr;
    if (found == nullptr)
        return;
    OutputDebugLine("Driver market reset: " + market);
    // The old state has to go before the requests below, because some of them record new request
    // times that a later clearing would wipe out.
    for (const StkHandle& stk : found->GetAllStks()) {
        m_pStore->ResetEntrustState(*stk);
        m_pStore->ClearRequestTimes(*stk);
    }
    // Without a host this stays empty, and the loops over it send nothing.
    tagSHOWN_HISTORY needs;
    if (m_pHost)
        m_pHost->CollectShownHistory(false, needs);
    auto inMarket = [&](const StkHandle& stk) { return stk && MarketOf(*stk) == market; };
    const time32_t now = Time32Now();
    // A security can be both shown and a companion; the set lets askRealtime send one request for
    // it and skip the second.
    std::set<StkHandle> asked;
    auto askRealtime = [&](const StkHandle& stk) {
        if (!asked.insert(stk).second)
            return;
        RequestRealtimeAgain(stk);
        m_Subscribed[Label(*stk)] = stk;
    };
    for (const StkHandle& stk : needs.shown)
        if (inMarket(stk))
            askRealtime(stk);
    for (const StkHandle& stk : needs.companions) {
        if (!inMarket(stk))
            continue;
        m_pStore->SetRequestTime(*stk, kTickRequestKey, now);
        askRealtime(stk);
    }
    for (const StkHandle& stk : needs.entrust)
        if (inMarket(stk))
            SendStkRequest(stk);
    for (const StkHandle& stk : needs.companyText)
        if (inMarket(stk))
            RequestMktExtHist_V6(market, stk->GetCode(), kCompanyTextKind, nullptr);

    StkSet shown;
    StkSet used;
    if (m_pHost)
        m_pHost->CollectShownStocks(shown, used);
    for (const StkHandle& stk : used) {
        if (!inMarket(stk))
            continue;
        RequestRealtimeAgain(stk);
        m_pStore->SetRequestTime(*stk, kTickRequestKey, now);
        time32_t asked = 0;
        if (m_pStore->GetRequestTime(*stk, kEntrustRequestKey, asked)) {
            SendStkRequest(stk);
            m_pStore->SetRequestTime(*stk, kEntrustRequestKey, now);
        }
    }
    // The history requests go out without renewing a request time, unlike those of the minute
    // timer.
    for (const auto& [stk, kind] : needs.history)
        if (inMarket(stk))
            RequestStoredHistory(stk, kind, false);
}

// Acts at most once in a clock minute, however often the timer fires, and refreshes the shown
// histories whose session closed kRefreshMinutes earlier.
void CSTKDRV::OnMinuteTimer(time32_t now)
{
    const int minute = static_cast<int>(now / 60);
    // The first call, with -1 held, only notes the minute, so a refresh needs a change of minute
    // seen by this object.
    if (m_nLastMinute == -1 || m_nLastMinute == minute) {
        m_nLastMinute = minute;
        return;
    }
    m_nLastMinute = minute;
    if (m_pHost == nullptr || m_pStore == nullptr)
        return;
    tagSHOWN_HISTORY needs;
    m_pHost->CollectShownHistory(true, needs);
    for (const auto& [stk, kind] : needs.history) {
        CDriverMarket* market = stk ? m_pStore->FindDriverMarket(MarketOf(*stk)) : nullptr;
        if (market == nullptr)
            continue;
        const time32_t close = market->GetSessionCloseTime(stk, now);
        // Equality makes the refresh happen in a single minute: a session closing at 13:45 is
        // refreshed at 13:48, not at 13:47 or 13:49. A negative close time means there is none to
        // count from.
        if (close < 0 || minute - static_cast<int>(close / 60) != kRefreshMinutes)
            continue;
        // For these two kinds the bars in memory are dropped before the request goes out; the
        // other kinds keep theirs.
        if (kind == kStoredMin5 || kind == kStoredDay)
            stk->FreePeriodData(kind);
        RequestStoredHistory(stk, kind, true);
    }
}
