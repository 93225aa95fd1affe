// CRequestThrottle: when formula runs may ask the driver link for fresher data again: one request
// per security and request kind in every kRequestSpacingSeconds. The times are kept per
// security label; all calls are thread-safe: runners on several threads share the program's
// one throttle (CProgramObject<CRequestThrottle>, made by the application context). Without
// it no run asks for fresher data.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "platform/base/Clock.h"

class CRequestThrottle {
public:
    // True, and now noted as the request's time, when no request of the kind was made for the
    // label, or the last one is at least the spacing old (or lies in the future).
    bool TakeTurn(const std::string& label, int kind, time32_t now);
    void Clear();

private:
    std::mutex m_lock;
    std::map<std::pair<std::string, int>, time32_t> m_lastRequest;
};
