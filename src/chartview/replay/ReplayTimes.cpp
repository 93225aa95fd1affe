/*
 * Turns speeds, step counts, bar times and random numbers into plain values for the replay,
 * mapping a speed or unit outside its range to a usable one instead of refusing it.
 */
#include "chartview/replay/ReplayTimes.h"

#include <chrono>

#include "BaseObject/SessionTime.h"
#include "BaseObject/TradeDayTime.h"
#include "BaseObject/TradeSession.h"

namespace {

constexpr time32_t kSecondsPerUnit[] = {1, 60, 86400};

}  // namespace

int AdvanceTimerMs(int speed)
{
    return speed > 0 ? 60000 / speed : 60000;
}

time32_t StepSpan(int count, int unit)
{
    const int index = unit < 0 ? 0 : unit > 2 ? 2 : unit;
    return count * kSecondsPerUnit[index];
}

time32_t DayBarClose(time32_t barTime, const CTradeSession* session)
{
    if (!session || session->m_lists.empty() || session->m_lists.back().segments.empty())
        return MakeTradeDayEndTime(barTime, kNoZoneShift);
    using namespace std::chrono;
    const auto& first = session->m_lists.front().segments;
    const TradeDateTime lastEnd = session->m_lists.back().segments.back().second;
    time32_t close = barTime + static_cast<time32_t>(TimeOfDayOf(lastEnd).count());
    const TradeDateTime firstStart = first.empty() ? lastEnd : first.front().first;
    // A session from 15:00 to 05:00 the next day adds 18000 seconds for the end's clock time,
    // which alone would fall before the opening; the extra 86400 makes it barTime + 104400.
    if (!session->IsTwoSegment() && floor<days>(firstStart) != floor<days>(lastEnd)) close += 86400;
    return close;
}

float RandomPriceFactor(unsigned r)
{
    return static_cast<float>(1.0 + (static_cast<int>(r % 100) - 50) / 100.0);
}
