#include "history/HisTextParser.h"

#include <algorithm>
#include <cfloat>
#include <cstdlib>
#include <ctime>

#include "foundation/PlainNumber.h"
#include "foundation/TextHelpers.h"

namespace {

constexpr int kFirstDayKind = 8;
constexpr int kDateFormatNumber = 3;
constexpr int kFirstYear = 1970, kLastYear = 2030;
constexpr int kCenturyPivot = 70;   // two-digit years below it are 20xx
constexpr int kLastShortYear = 199; // three-digit years up to it count from 1900
constexpr time32_t kFirstDatedTime = 86400;
constexpr int kMaxValues = 6;
constexpr const char* kMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

int FullYear(int year)
{
    if (year < kCenturyPivot)
        return 2000 + year;
    return year <= kLastShortYear ? 1900 + year : year;
}

// A month part: its number, else its English name; 0 when it is neither.
int MonthOf(const std::string& part)
{
    const int number = std::atoi(part.c_str());
    if (number != 0)
        return number;
    for (int i = 0; i < 12; ++i)
        if (part == kMonthNames[i])
            return i + 1;
    return 0;
}

}  // namespace

size_t CHisTextParser::DateField() const
{
    if (!m_format.bMultiStk)
        return 0;
    return m_format.bStkName ? 2 : 1;
}

void CHisTextParser::Detect(const std::vector<std::string>& fields, size_t p)
{
    const std::string& date = fields[p];
    if (m_format.nDateFormat != kDateFormatNumber)
        m_strDateSeparator.assign(1, date.find('-') != std::string::npos   ? '-'
                                     : date.find('.') != std::string::npos ? '.'
                                                                           : '/');
    if (date.find(':') != std::string::npos)
        m_bTimeInDate = true;
    else if (p + 1 < fields.size() && fields[p + 1].find(':') != std::string::npos)
        m_bTimeInNext = true;
    m_bDetected = true;
}

bool CHisTextParser::ReadDate(const std::string& field, int& year, int& month, int& day) const
{
    if (m_format.nDateFormat == kDateFormatNumber) {
        const long v = std::strtol(field.c_str(), nullptr, 10);
        year = static_cast<int>(v / 10000);
        month = static_cast<int>(v / 100 % 100);
        day = static_cast<int>(v % 100);
        return true;
    }
    std::vector<std::string> parts;
    SplitString(field, parts, m_strDateSeparator);
    if (parts.size() < 3)
        return false;
    static constexpr int kOrder[3][3] = {{0, 1, 2}, {2, 0, 1}, {2, 1, 0}};  // year, month, day
    const int* order = kOrder[std::clamp(m_format.nDateFormat, 0, 2)];
    year = std::atoi(parts[static_cast<size_t>(order[0])].c_str());
    month = MonthOf(parts[static_cast<size_t>(order[1])]);
    day = std::atoi(parts[static_cast<size_t>(order[2])].c_str());
    return month != 0;
}

void CHisTextParser::ReadTime(const std::vector<std::string>& fields, size_t p, int& hour, int& minute) const
{
    std::vector<std::string> pieces;
    if (m_bTimeInDate)
        SplitString(fields[p], pieces, ":");
    else if (m_bTimeInNext && p + 1 < fields.size())
        SplitString(fields[p + 1], pieces, ":");
    if (m_nKind >= kFirstDayKind || pieces.size() < 2)
        return;
    const std::string& first = pieces[0];
    hour = std::atoi((m_bTimeInDate && first.size() > 2 ? first.substr(first.size() - 2) : first).c_str());
    minute = std::atoi(pieces[1].c_str());
}

void CHisTextParser::ReadValues(const std::vector<std::string>& fields, size_t p, tagHISDATA& bar) const
{
    const size_t offset = m_bTimeInNext ? 2 : 1;
    float* values[kMaxValues] = {&bar.fOpen, &bar.fHigh, &bar.fLow, &bar.fClose, &bar.fVolume, &bar.fAmount};
    for (size_t j = 0; j < kMaxValues && p + offset + j < fields.size(); ++j)
        *values[j] = static_cast<float>(ParsePlainNumber(fields[p + offset + j]));
    if (bar.fOpen == 0 && bar.fHigh == 0 && bar.fLow == 0 && bar.fClose != 0)
        bar.fOpen = bar.fHigh = bar.fLow = bar.fClose;
    bar.fHigh = std::max({bar.fHigh, bar.fOpen, bar.fClose});
    bar.fLow = std::min({bar.fLow, bar.fOpen, bar.fClose});
    bar.fHigh = std::max(bar.fHigh, bar.fLow);
}

int CHisTextParser::ParseHisTextLine(const std::vector<std::string>& fields, tagHISDATA& bar)
{
    const size_t p = DateField();
    if (p >= fields.size())
        return 0;
    if (!m_bDetected)
        Detect(fields, p);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    if (!ReadDate(fields[p], year, month, day))
        return 0;
    year = FullYear(year);
    if (year < kFirstYear || year > kLastYear)
        return 0;
    ReadTime(fields, p, hour, minute);
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_isdst = 0;
    bar = tagHISDATA{};
    bar.time = MkTime32(&tm);
    if (bar.time < kFirstDatedTime)
        return 0;
    ReadValues(fields, p, bar);
    return bar.fClose >= FLT_MIN ? 1 : 0;
}
