/*
 * Works out daylight-saving windows as yyyymmdd numbers by stepping from fixed dates to a
 * neighbouring Sunday. CalcYear keeps one year's window in the object; IsInDst compares with it,
 * or computes another year's window into locals.
 */
#include "BaseObject/DstRule.h"

#include <array>

#include "BaseObject/SessionTime.h"

namespace {

// Days to the first Sunday on or after the date.
int DaysToSunday(int yyyymmdd)
{
    return (7 - WeekdayOfYmd(yyyymmdd)) % 7;
}

}  // namespace

void CDstRule::WindowOf(DWORD type, int year, int& start, int& end)
{
    start = end = 0;
    const int base = year * 10000;
    if (year <= 0)
        return;
    if (type == dstUsa && year == 2006) {
        start = base + 301 + DaysToSunday(base + 301);
        end = base + 1130 - WeekdayOfYmd(base + 1130);
    } else if (type == dstUsa && year > 2006) {
        // The second Sunday of March is the first plus 7 days: March 1, 2007 is a Thursday, so 308
        // + 3 gives 0311.
        start = base + 308 + DaysToSunday(base + 301);
        end = base + 1101 + DaysToSunday(base + 1101);
    } else if (type == dstEur) {
        // Stepping back by the weekday number, Sunday being 0, lands on the month's last Sunday.
        start = base + 331 - WeekdayOfYmd(base + 331);
        end = base + 1031 - WeekdayOfYmd(base + 1031);
    }
}

void CDstRule::CalcYear(int year)
{
    m_year = static_cast<WORD>(year > 0 && year <= 0xFFFF ? year : 0);
    WindowOf(m_type, m_year, m_start, m_end);
}

bool CDstRule::IsInDst(int yyyymmdd) const
{
    const int year = yyyymmdd / 10000;
    int start = m_start;
    int end = m_end;
    if (year != m_year)
        WindowOf(m_type, year, start, end);
    // Without the start test, date 0 would lie inside the empty window 0..0.
    return start != 0 && start <= yyyymmdd && yyyymmdd <= end;
}

const CDstRule& GetDstRule(int dst)
{
    static const std::array<CDstRule, 3> kRules{CDstRule(CDstRule::dstNone), CDstRule(CDstRule::dstUsa),
                                                CDstRule(CDstRule::dstEur)};
    return kRules[dst >= 0 && dst < 3 ? dst : 0];
}
