/*
 * Turns the count of days kept into two cutoffs fixed at construction, a yyyymmdd number for
 * folder names and a time in seconds for files, so that each later test is a plain comparison.
 */
#include "news/NewsExpiry.h"

#include <algorithm>

#include "foundation/TimeHelpers.h"
#include "news/NewsPaths.h"
#include "settings/OptionSlots.h"

namespace {

constexpr long long kDaySeconds = 24 * 60 * 60;

}  // namespace

CNewsExpiry::CNewsExpiry(int nDaysKept, time32_t tNow) : m_nDaysKept(std::clamp(nDaysKept, 0, kMaxDaysKept))
{
    // Integer division drops the remainder: 5 days kept give 7 calendar days, 3 give 4.
    const long long calendarDays = m_nDaysKept * 7 / 5;
    m_nCutoffDay = TimeToDateInt(static_cast<time32_t>(tNow - calendarDays * kDaySeconds), 1);
    m_tCutoff = tNow - m_nDaysKept * kDaySeconds;
}

CNewsExpiry CNewsExpiry::FromOptions()
{
    return CNewsExpiry(GetOptionInt(EOption::NewsDaysKept), Time32Now());
}

bool CNewsExpiry::IsExpiredDay(const std::string& name) const
{
    const int day = NewsDayValue(name);
    return IsOn() && day > kOldestExpiringDay && day < m_nCutoffDay;
}

bool CNewsExpiry::IsExpiredFile(long long tWrite) const
{
    return IsOn() && tWrite < m_tCutoff;
}
