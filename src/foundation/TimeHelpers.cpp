/*
 * Compares and searches times by chart period, and converts between 32-bit times, date integers
 * and date texts. CompareTimeInCycle settles equal times, ticks and bare times of day first, then
 * asks SamePeriod, and uses plain order when the periods differ. FindTimeIndex is a binary search
 * built on that comparison, with local calendar days. The date readers fill local calendar fields
 * and hand them to MkTime32.
 */
#include "foundation/TimeHelpers.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "foundation/StdStringHelpers.h"
#include "foundation/TextHelpers.h"

namespace {

constexpr int kCycleTrend = 1;
constexpr int kCycleTick = 2;
constexpr int kCycleMin1 = 3;
constexpr int kCycleMin5 = 4;
constexpr int kCycleMin60 = 7;
constexpr int kCycleDay = 8;
constexpr int kCycleWeek = 9;
constexpr int kCycleMonth = 10;
constexpr int kCycleYear = 11;
constexpr int kCycleQuarter = 15;
constexpr int kCycleHalfYear = 16;
constexpr time32_t kFirstSundayUtc = 259200;  // 1970-01-04 00:00 UTC
constexpr time32_t kWeekSeconds = 604800;

// Has no result for equal times, so callers must catch those first.
int Order(time32_t a, time32_t b)
{
    return a < b ? -1 : 1;
}

// Must hold for each cycle where SamePeriod reads ta or tb: without a conversion both stay zeroed
// and would compare equal. The minute cycles skip the conversion.
bool NeedsCalendar(int cycle, int dayByEpoch)
{
    return (dayByEpoch == 0 && cycle > kCycleMin60) || (cycle >= kCycleWeek && cycle <= kCycleYear)
           || cycle == kCycleQuarter || cycle == kCycleHalfYear;
}

bool SamePeriod(time32_t a, time32_t b, int cycle, int dayByEpoch, const std::tm& ta, const std::tm& tb)
{
    if (cycle == kCycleDay || (cycle >= 20 && cycle <= 24)) {
        // UTC days turn over at 08:00 local time in a UTC+8 zone, so 07:59 and 08:01 there are
        // different days by this test and the same day by the calendar one.
        if (dayByEpoch)
            return a / 86400 == b / 86400;
        return ta.tm_year == tb.tm_year && ta.tm_yday == tb.tm_yday;
    }
    switch (cycle) {
    case kCycleTrend:
    case kCycleMin1:
        return a / 60 == b / 60;
    case kCycleMin5:
    case kCycleMin5 + 1:
    case kCycleMin5 + 2:
    case kCycleMin60:
        // Cycles 4 to 7 share five-minute blocks that include their closing second: 89701 to 90000
        // give 299, and 90001 gives 300.
        return (a - 1) / 300 == (b - 1) / 300;
    case kCycleWeek:
        // Counting from a Sunday makes weeks turn over on Sunday 00:00 UTC: 863999 gives week 0,
        // 864000 week 1.
        return (a - kFirstSundayUtc) / kWeekSeconds == (b - kFirstSundayUtc) / kWeekSeconds;
    case kCycleMonth:
        return ta.tm_year == tb.tm_year && ta.tm_mon == tb.tm_mon;
    case kCycleYear:
        return ta.tm_year == tb.tm_year;
    case kCycleQuarter:
        // tm_mon counts from 0, so January to March give 0 and April gives 1.
        return ta.tm_year == tb.tm_year && ta.tm_mon / 3 == tb.tm_mon / 3;
    case kCycleHalfYear:
        return ta.tm_year == tb.tm_year && ta.tm_mon / 6 == tb.tm_mon / 6;
    default:
        // Cycles without a rule, such as 12 to 14, have no shared period, so different times fall
        // back on plain order.
        return false;
    }
}

time32_t RecordTime(const void* records, int stride, unsigned index)
{
    time32_t t = 0;
    // Copied bytewise because a record at an arbitrary stride need not be aligned for a 32-bit
    // read.
    std::memcpy(&t, static_cast<const char*>(records) + static_cast<size_t>(index) * stride, sizeof t);
    return t;
}

time32_t LocalMidnight(int year, int month, int day, int isDst)
{
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_isdst = isDst;
    return MkTime32(&tm);
}

// One field of a free-form date: skips to the next digit, then takes the digits up to the
// first separator when that lies within [minLength, maxLength], else maxLength bytes.
bool ReadField(const std::string& text, size_t& pos, const char* separators, size_t minLength, size_t maxLength,
               int& value)
{
    // The cast matters for UTF-8 text: isdigit is undefined for negative char values.
    while (pos < text.size() && !std::isdigit(static_cast<unsigned char>(text[pos])))
        ++pos;
    if (pos >= text.size())
        return false;
    const size_t separator = text.find_first_of(separators, pos);
    const size_t length = separator == std::string::npos ? std::string::npos : separator - pos;
    // With limits 2 and 4, "2007-3-15" takes the four digits before the dash; "20070315" has no
    // separator and also takes four, leaving "0315" for the month and day.
    const size_t taken = length >= minLength && length <= maxLength ? length : maxLength;
    value = std::atoi(text.substr(pos, taken).c_str());
    // May move pos past the end of the text; the size check of the next call catches that.
    pos += taken;
    return true;
}

std::string TrimBlanks(const char* text)
{
    return TrimWhiteStd(text ? text : "");
}

}  // namespace

int CompareTimeInCycle(time32_t a, time32_t b, int cycle, int dayByEpoch)
{
    if (a == b)
        return 0;
    if (cycle == kCycleTick)
        return Order(a, b);
    if (a <= 86400)
        return -1;
    if (b <= 86400)
        return 1;
    std::tm ta{};
    std::tm tb{};
    // Times that do not break down still get a definite order, but never count as the same period.
    if (NeedsCalendar(cycle, dayByEpoch) && (!LocalTime32(a, &ta) || !LocalTime32(b, &tb)))
        return Order(a, b);
    return SamePeriod(a, b, cycle, dayByEpoch, ta, tb) ? 0 : Order(a, b);
}

int FindTimeIndex(int cycle, const void* records, int stride, int count, time32_t t, int takeEarlier, int exactOnly)
{
    if (count <= 0 || !records)
        return -1;
    unsigned base = 0;
    unsigned n = static_cast<unsigned>(count);
    // Records before base lie before t, and the record ending the range is not before t unless it
    // is the last of all. So the loop ends on the first record of t's period or after it. With
    // times on days 1, 3 and 5 and t on day 4, base goes 0, 1, 2.
    while (n > 1) {
        const unsigned half = n / 2;
        if (CompareTimeInCycle(RecordTime(records, stride, base + half - 1), t, cycle, 0) < 0) {
            base += half;
            n -= half;
        } else {
            n = half;
        }
    }
    const int found = static_cast<int>(base);
    const int c = CompareTimeInCycle(RecordTime(records, stride, base), t, cycle, 0);
    if (c == 0)
        return found;
    if (exactOnly)
        return -1;
    // Only the last record can still be before t here, so there is no later neighbour to give.
    if (c < 0)
        return takeEarlier ? found : -1;
    // When t lies before the first record, found is 0 and the earlier neighbour becomes -1, the
    // value for none.
    return takeEarlier ? found - 1 : found;
}

int CompareCycleType(int a, int b)
{
    // The rank is the position in this table: 14 comes before 1, and 12 between 8 and 9. A code
    // that is not listed ranks with 0, the finest.
    static constexpr std::array<int, 15> kOrder{0, 2, 14, 1, 3, 13, 4, 5, 6, 7, 8, 12, 9, 10, 11};
    auto position = [](int cycle) {
        for (size_t i = 0; i < kOrder.size(); ++i)
            if (kOrder[i] == cycle)
                return static_cast<int>(i);
        return 0;
    };
    const int pa = position(a);
    const int pb = position(b);
    return pa > pb ? 1 : pa < pb ? -1 : 0;
}

int TimeToDateInt(time32_t t, int fullYear)
{
    std::tm tm{};
    if (!LocalTime32(t, &tm))
        return 0;
    const int year = fullYear ? tm.tm_year + 1900 : tm.tm_year;
    // 15 March 2007 gives 20070315 with fullYear and 1070315 without.
    return year * 10000 + (tm.tm_mon + 1) * 100 + tm.tm_mday;
}

time32_t DateIntToTime(int date, int fullYear)
{
    const int yearFrom1900 = fullYear ? date / 10000 - 1900 : date / 10000;
    // This also catches the 0 that TimeToDateInt returns on failure.
    if (yearFrom1900 < 70)
        return Time32Now();
    return LocalMidnight(yearFrom1900 + 1900, date / 100 % 100, date % 100, 0);
}

time32_t ParseDateText(const std::string& text)
{
    std::string separator;
    for (const char* candidate : {"-", "/"}) {
        const size_t at = text.find(candidate);
        // A separator counts only when at least two characters stand before it.
        if (at != std::string::npos && at >= 2) {
            separator = candidate;
            break;
        }
    }
    // Length tells the integer forms apart: "20070315" has eight characters and a full year,
    // "1070315" has seven and a year counted from 1900.
    if (separator.empty())
        return DateIntToTime(std::atoi(text.c_str()), text.size() > 7);
    std::vector<std::string> pieces;
    SplitString(text, pieces, separator);
    if (pieces.size() < 3)
        return -1;
    int year = std::atoi(pieces[0].c_str());
    // Short years are widened: 7 becomes 2007, 99 becomes 1999 and 107 becomes 2007.
    if (year < 10)
        year += 2000;
    else if (year < 200)
        year += 1900;
    if (year < 1970 || year > 2030)
        return -1;
    return LocalMidnight(year, std::atoi(pieces[1].c_str()), std::atoi(pieces[2].c_str()), 0);
}

time32_t ParseDateTimeZone(const char* text, int zoneMinutes)
{
    const std::string s = TrimBlanks(text);
    if (s.size() < 8)
        return 0;
    constexpr const char* kDateSeparators = "- \\/,";
    constexpr const char* kTimeSeparators = ":- \\/,";
    size_t pos = 0;
    int year = 0;
    int month = 0;
    int day = 0;
    if (!ReadField(s, pos, kDateSeparators, 2, 4, year) || !ReadField(s, pos, kDateSeparators, 1, 2, month)
        || !ReadField(s, pos, kDateSeparators, 1, 2, day))
        return 0;
    int clock[3] = {0, 0, 0};
    // The clock is optional: reading stops at the first absent field and the rest stay 0.
    for (int& field : clock)
        if (!ReadField(s, pos, kTimeSeparators, 1, 2, field))
            break;
    // The two-digit split lies at 50: 50 becomes 2050, 51 becomes 1951.
    if (year < 100)
        year += year <= 50 ? 2000 : 1900;
    if (year < 1900 || month < 1 || month > 12 || day < 1 || day > 31 || clock[0] > 23 || clock[1] > 59
        || clock[2] > 59)
        return 0;
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = clock[0];
    tm.tm_min = clock[1];
    tm.tm_sec = clock[2];
    tm.tm_isdst = -1;
    const time32_t local = MkTime32(&tm);
    if (local == -1)
        return 0;
    if (zoneMinutes > 1440)
        return local;
    // Removes the local offset, then applies the requested one. With a bias of -480 and
    // zoneMinutes of 480 the two cancel out.
    return local - GetTimeZoneBias() * 60 - zoneMinutes * 60;
}

std::string FormatTimeOfDay(int hhmmss)
{
    char text[40];
    // 93005 splits into 9, 30 and 5 and gives "09:30:05:".
    std::snprintf(text, sizeof text, "%02d:%02d:%02d:", hhmmss / 10000, hhmmss % 10000 / 100, hhmmss % 100);
    return text;
}

std::string FormatLocalTime(time32_t t, const char* format)
{
    std::tm tm{};
    if (!LocalTime32(t, &tm)) return {};
    char text[64];
    // strftime returns 0 when the text does not fit the buffer, whose content is then unspecified,
    // so an empty string is returned instead.
    return std::strftime(text, sizeof text, format, &tm) ? text : std::string();
}
