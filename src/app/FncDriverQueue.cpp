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

// One queued request as it travels to the user-interface thread.
struct tagQUEUED_REQUEST {
    int nKind;
    int nCode;
    char szLabel[kLabelBytes];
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
    if (m_thread == GetCurrentThreadId()) {
        Send(kind, label, code);
        return;
    }
    if (label.size() >= kLabelBytes)
        return;
    tagQUEUED_REQUEST request{static_cast<int>(kind), code, {}};
    std::memcpy(request.szLabel, label.data(), label.size());
    SendData(0, sizeof request, &request);
}

void CFncDriverQueue::OnData(int, int length, const void* data)
{
    if (length != static_cast<int>(sizeof(tagQUEUED_REQUEST)))
        return;
    tagQUEUED_REQUEST request;
    std::memcpy(&request, data, sizeof request);
    request.szLabel[kLabelBytes - 1] = '\0';
    Send(static_cast<Kind>(request.nKind), request.szLabel, request.nCode);
}

void CFncDriverQueue::Send(Kind kind, const std::string& label, int code)
{
    const StkHandle stk = m_store.FindStkById(label);
    if (stk == nullptr)
        return;
    CSTKDRV& driver = GetStkDrv();
    switch (kind) {
    case Kind::Data: driver.RequestStkData(stk, code, 0); break;
    case Kind::Quote: driver.RequestStkQuote(stk, nullptr); break;
    case Kind::Realtime: driver.SendStkRequest(stk); break;
    case Kind::ExtHistory: driver.RequestMktExtHist_V6(MarketOf(*stk), stk->GetCode(), code, nullptr); break;
    }
}
