#include "net/RequestQueue.h"

#include <algorithm>

CRequestQueue& GetRequestQueue()
{
    static CRequestQueue queue;
    return queue;
}

CRequestItem& GetQuoteRequest()
{
    static CRequestItem request;
    return request;
}

void ClearRequestQueue(int nFlags)
{
    if ((nFlags & CLEAR_QUEUED_REQUESTS) != 0)
        GetRequestQueue().clear();
    if ((nFlags & CLEAR_QUOTE_REQUEST) != 0)
        GetQuoteRequest().m_nSequence = -1;
}

void ClearRequestsOf(const CClientSocket* pSocket)
{
    std::erase_if(GetRequestQueue(), [pSocket](const auto& pItem) { return pItem->m_pSocket == pSocket; });
}
