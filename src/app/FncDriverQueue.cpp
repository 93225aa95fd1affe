#include "app/FncDriverQueue.h"

#include <cstring>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarketBase.h"
#include "platform/sys/SyncApi.h"
#include "quotedriver/STKDRV.h"

namespace {

constexpr UINT kQueueInterval = 1000;
constexpr size_t kLabelBytes = 32;
constexpr size_t kMarketBytes = 8;

// One queued request as it travels to the user-interface thread; a market request names its
// market and key.
struct tagQUEUED_REQUEST {
    int nKind;
    int nCode;
    char szLabel[kLabelBytes];
    char szMarket[kMarketBytes];
    char szKey[kLabelBytes];
};

std::string MarketOf(const CStk& stk)
{
    const CStkMarketBase* market = stk.GetMarket();
    return market != nullptr ? market->GetMarketCode() : std::string();
}

}  // namespace

bool CFncDriverQueue::Start()
{
    m_thread = GetCurrentThreadId();
    return Initialize(kQueueInterval) != FALSE;
}

void CFncDriverQueue::Request(Kind kind, const std::string& label, int code)
{
    Queue(kind, label, code, {}, {});
}

void CFncDriverQueue::RequestMarket(const std::string& market, const std::string& key, int code,
                                    const std::string& label)
{
    Queue(Kind::MarketExtHistory, label, code, market, key);
}

void CFncDriverQueue::Queue(Kind kind, const std::string& label, int code, const std::string& market,
                            const std::string& key)
{
    if (m_thread == GetCurrentThreadId()) {
        Send(kind, label, code, market, key);
        return;
    }
    if (label.size() >= kLabelBytes || market.size() >= kMarketBytes || key.size() >= kLabelBytes)
        return;
    tagQUEUED_REQUEST request{static_cast<int>(kind), code, {}, {}, {}};
    std::memcpy(request.szLabel, label.data(), label.size());
    std::memcpy(request.szMarket, market.data(), market.size());
    std::memcpy(request.szKey, key.data(), key.size());
    SendData(0, sizeof request, &request);
}

void CFncDriverQueue::OnData(int, int length, const void* data)
{
    if (length != static_cast<int>(sizeof(tagQUEUED_REQUEST)))
        return;
    tagQUEUED_REQUEST request;
    std::memcpy(&request, data, sizeof request);
    request.szLabel[kLabelBytes - 1] = '\0';
    request.szMarket[kMarketBytes - 1] = '\0';
    request.szKey[kLabelBytes - 1] = '\0';
    Send(static_cast<Kind>(request.nKind), request.szLabel, request.nCode, request.szMarket, request.szKey);
}

void CFncDriverQueue::Send(Kind kind, const std::string& label, int code, const std::string& market,
                           const std::string& key)
{
    const StkHandle stk = label.empty() ? nullptr : m_store.FindStkById(label);
    CSTKDRV& driver = GetStkDrv();
    if (kind == Kind::MarketExtHistory) {
        driver.RequestMktExtHist_V6(market, key, code, stk);
        return;
    }
    if (stk == nullptr)
        return;
    switch (kind) {
    case Kind::Data: driver.RequestStkData(stk, code, 0); break;
    case Kind::Quote: driver.RequestStkQuote(stk, nullptr); break;
    case Kind::Realtime: driver.SendStkRequest(stk); break;
    default: driver.RequestMktExtHist_V6(MarketOf(*stk), stk->GetCode(), code, nullptr); break;
    }
}
