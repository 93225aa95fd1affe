#include "quotedriver/BackfillCutoff.h"

#include <chrono>

#include "BaseObject/TradeSession.h"
#include "history/Timestamp.h"

LONGLONG GetBackfillCutoff(const CTradeSession& session)
{
    using namespace std::chrono;
    if (session.m_minuteSlots.empty())
        return 0;
    const TradeDateTime start = session.m_minuteSlots.front().first;
    bool dayBefore = false;
    if (session.m_lists.size() == 2)
        dayBefore = !session.m_lists[0].definitions.empty() &&
                    TimeOfDayOf(start) < session.m_lists[0].definitions.front().first;
    else
        dayBefore = session.m_clearJob < session.m_closeJob;
    const local_days day = floor<days>(start) - days(dayBefore ? 1 : 0);
    const int ymd = YmdOfDateTime(TradeDateTime(day));
    TimeOfDay close = session.m_closeJob;
    if (session.IsInDst(ymd))
        close -= hours(1);
    const auto t = duration_cast<seconds>(close).count();
    return MakeTimestamp(ymd, static_cast<int>(t / 3600 * 10000 + t / 60 % 60 * 100 + t % 60));
}
