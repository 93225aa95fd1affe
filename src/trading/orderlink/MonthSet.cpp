#include "trading/orderlink/MonthSet.h"

#include <cstdlib>
#include <ctime>

namespace {

int Part(const std::string& text, std::size_t at, std::size_t count)
{
    return text.size() >= at + count ? std::atoi(text.substr(at, count).c_str()) : 0;
}

// The day after it lies in another month, on the local calendar.
bool IsLastDayOfMonth(int month, int day)
{
    std::tm when{};
    when.tm_year = month / 100 - 1900;
    when.tm_mon = month % 100 - 1;
    when.tm_mday = day + 1;
    when.tm_hour = 12;
    when.tm_isdst = -1;
    std::mktime(&when);
    return when.tm_mon != month % 100 - 1;
}

}  // namespace

int NextMonth(int month)
{
    const int year = month / 100, mon = month % 100;
    return (year + mon / 12) * 100 + mon % 12 + 1;
}

void BuildMonthSet(const std::string& first, const std::string& last, MonthSet& months)
{
    const int lastMonth = Part(last, 0, 6);
    int month = Part(first, 0, 6);
    if (month <= 0 || lastMonth <= 0)
        return;
    if (Part(first, 6, 2) != 1)
        month = NextMonth(month);
    for (; month < lastMonth; month = NextMonth(month))
        months.insert(month);
    // A first day past the last month's start leaves that month partly outside.
    if (month == lastMonth && IsLastDayOfMonth(lastMonth, Part(last, 6, 2)))
        months.insert(lastMonth);
}

std::string DayText(std::time_t when)
{
    std::tm local{};
    localtime_r(&when, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y%m%d", &local);
    return text;
}

MonthSet LastYearMonths(std::time_t now)
{
    constexpr std::time_t kYear = 365 * 24 * 3600;
    MonthSet months;
    const std::string today = DayText(now);
    BuildMonthSet(DayText(now - kYear), today, months);
    months.insert(std::atoi(today.substr(0, 6).c_str()));
    return months;
}
