/*
 * Changes a time by way of its local calendar fields. The setters go through SetField, which
 * splits the held time into a tm, replaces one field and hands it to Rebuild; ParseTime fills a
 * fresh tm from text and ends in Rebuild too. Rebuild alone stores the result, and only after the
 * conversion succeeded.
 */
#include "foundation/MyTime.h"

#include <cstdlib>

#include "platform/base/Clock.h"

namespace {

// The text between `from` and the next `delimiter` (or the end); npos when from is npos.
std::string PartUpTo(const std::string& text, size_t from, char delimiter, size_t& next)
{
    if (from == std::string::npos) {
        next = std::string::npos;
        return {};
    }
    // from is a copy, so the caller may pass one variable as both from and next.
    const size_t end = text.find(delimiter, from);
    next = end == std::string::npos ? std::string::npos : end + 1;
    return text.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

}  // namespace

CMyTime::CMyTime() : m_time(Time32Now()) {}

bool CMyTime::Rebuild(std::tm tm)
{
    // The flag from the old date may not suit the new one: a summer flag kept for a January date
    // would shift the hour.
    tm.tm_isdst = -1;
    const time32_t t = MkTime32(&tm);
    if (t == -1)
        return false;
    m_time = t;
    return true;
}

bool CMyTime::SetField(int std::tm::*field, int value)
{
    std::tm tm{};
    // The range is checked before the cast, which would otherwise cut a larger 64-bit value down
    // to some other time.
    if (m_time < 0 || m_time > 0x7FFFFFFF || !LocalTime32(static_cast<time32_t>(m_time), &tm))
        return false;
    tm.*field = value;
    return Rebuild(tm);
}

bool CMyTime::SetYear(int year)
{
    return SetField(&std::tm::tm_year, year - 1900);
}

bool CMyTime::SetMonth(int month)
{
    // Each setter normalises at once, so the order of calls matters: from 31 January 2024,
    // SetMonth(2) gives 2 March, and SetDay(15) after it gives 15 March.
    return SetField(&std::tm::tm_mon, month - 1);
}

bool CMyTime::SetDay(int day)
{
    return SetField(&std::tm::tm_mday, day);
}

bool CMyTime::SetHour(int hour)
{
    return SetField(&std::tm::tm_hour, hour);
}

bool CMyTime::SetMinute(int minute)
{
    return SetField(&std::tm::tm_min, minute);
}

bool CMyTime::SetSecond(int second)
{
    return SetField(&std::tm::tm_sec, second);
}

bool CMyTime::ParseTime(const std::string& text)
{
    const size_t dash = text.find('-');
    if (dash == std::string::npos || dash == 0)
        return false;  // year 0 is before any time that can be held
    // For "2024-03-15" next goes from 8 to npos at the day, and the hour, minute and second then
    // read as 0.
    size_t next = 0;
    std::tm tm{};
    tm.tm_year = std::atoi(text.substr(0, dash).c_str()) - 1900;
    tm.tm_mon = std::atoi(PartUpTo(text, dash + 1, '-', next).c_str()) - 1;
    tm.tm_mday = std::atoi(PartUpTo(text, next, ' ', next).c_str());
    tm.tm_hour = std::atoi(PartUpTo(text, next, ':', next).c_str());
    tm.tm_min = std::atoi(PartUpTo(text, next, ':', next).c_str());
    tm.tm_sec = next == std::string::npos ? 0 : std::atoi(text.substr(next).c_str());
    return Rebuild(tm);
}
