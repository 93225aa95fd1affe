/*
 * Turns a session's local opening and closing times into UTC times of day, and trims records by
 * counting those stamped at such a time.
 */
#include "Wfl/OrderStatDays.h"

#include "BaseObject/TradeSession.h"
#include "platform/base/Clock.h"

namespace {

constexpr int kSecondsPerDay = 86400;

int UtcTimeOfDay(long long local)
{
    // The remainder of a negative value is negative, hence the added day: 01:00 local at zone +8
    // gives -25200, which becomes 61200, 17:00 UTC.
    return static_cast<int>(((local - GetTimeZoneHours() * 3600LL) % kSecondsPerDay + kSecondsPerDay) % kSecondsPerDay);
}

}  // namespace

int SessionStartUtc(const CTradeSession& session)
{
    const auto& first = session.m_lists.front().definitions;
    return UtcTimeOfDay(first.empty() ? 0 : first.front().first.count());
}

int SessionEndUtc(const CTradeSession& session)
{
    const auto& last = session.m_lists.back().definitions;
    return UtcTimeOfDay(last.empty() ? 0 : last.back().second.count());
}

void DropBeforeDayEnd(std::vector<tagORDER_STAT>& records, int n, int endOfDay, bool keepIt)
{
    int seen = 0;
    for (size_t k = records.size(); k-- > 0;) {
        // The count rises only for records stamped exactly at endOfDay, because the first test
        // short-circuits.
        if (records[k].time % kSecondsPerDay != endOfDay || ++seen < n)
            continue;
        records.erase(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(k) + (keepIt ? 0 : 1));
        return;
    }
}
