/*
 * Grants or refuses a request by the time of the last one granted for the same label and kind.
 */
#include "Wfl/RequestThrottle.h"

#include "Wfl/WflLimits.h"

bool CRequestThrottle::TakeTurn(const std::string& label, int kind, time32_t now)
{
    std::lock_guard<std::mutex> guard(m_lock);
    const auto [it, inserted] = m_lastRequest.try_emplace({label, kind}, now);
    if (inserted)
        return true;
    const time32_t last = it->second;
    // A refusal leaves the stored time alone, so repeated asking does not postpone the next turn.
    if (now >= last && now - last < kRequestSpacingSeconds)
        return false;
    it->second = now;
    return true;
}

void CRequestThrottle::Clear()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_lastRequest.clear();
}
