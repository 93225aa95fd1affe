// The requests of the internet quote connections that wait for their answers, oldest first,
// and the quote request: the quote socket's latest quote sweep, kept apart and never queued.
// Both live for the whole run; user-interface thread only.
#pragma once

#include <memory>
#include <vector>

#include "net/RequestItem.h"

enum : int {
    CLEAR_QUEUED_REQUESTS = 1,  // deletes every queued request
    CLEAR_QUOTE_REQUEST = 2,    // the quote request's sequence becomes -1
};

using CRequestQueue = std::vector<std::unique_ptr<CRequestItem>>;

CRequestQueue& GetRequestQueue();
CRequestItem& GetQuoteRequest();
void ClearRequestQueue(int nFlags);
// Deletes the queued requests that went out on that socket only.
void ClearRequestsOf(const CClientSocket* pSocket);
