/*
 * Turns the split fields of one text line into a bar, or into the reason for the user why there is
 * none. ParseHisTextLine goes through ReadBar, which finds the date field, then reads date, time
 * and values in that order and stops at the first reason. The first line to reach Detect fixes the
 * date separator and the place of the time for the whole run, so a parser must not be reused for
 * another file. Inside, an empty reason string means success.
 */
#include "history/HisTextParser.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <ctime>
#include <string_view>

#include "foundation/StdStringHelpers.h"
#include "foundation/TextHelpers.h"
#include "platform/base/CodePage.h"

namespace {

constexpr int kFirstDayKind = 8;
constexpr int kDateFormatNumber = 3;
constexpr int kFirstYear = 1970, kLastYear = 2030;
constexpr int kLastOneDigitYear = 9;   // 0 .. 9 are 2000 .. 2009
constexpr int kLastShortYear = 199;    // 10 .. 199 count from 1900
constexpr size_t kMaxWholeDigits = 9;
constexpr size_t kQuotedBytes = 24;    // of a field quoted in a reason
constexpr time32_t kFirstDatedTime = 86400;
constexpr size_t kMaxValues = 6;
constexpr const char* kMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr const char* kValueNames[kMaxValues] = {"開盤價", "最高價", "最低價", "收盤價", "成交量", "成交額"};

// 5 gives 2005, 98 gives 1998, 105 gives 2005 and 1998 stays as it is. A two-digit 24 gives 1924,
// which ReadDate then refuses.
int FullYear(int year)
{
    if (year <= kLastOneDigitYear)
        return 2000 + year;
    return year <= kLastShortYear ? 1900 + year : year;
}

bool IsCalendarDay(int year, int month, int day)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1)
        return false;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

std::string_view Trimmed(std::string_view text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Digits only (blanks around them allowed).
bool ReadWhole(std::string_view text, int& value)
{
    text = Trimmed(text);
    if (text.empty() || text.size() > kMaxWholeDigits
        || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    // Nine digits at most fit an int (999999999), so the conversion cannot overflow and its result
    // is not checked.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return true;
}

// A decimal number and nothing else (blanks around it and a '+' before it allowed) that a
// float holds.
bool ReadNumber(std::string_view text, float& value)
{
    text = Trimmed(text);
    // from_chars takes a leading '-' but no '+', so one '+' is dropped. "+-5" keeps its sign and
    // fails, where dropping it would read -5.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+')
        text.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return false;
    value = static_cast<float>(number);
    // from_chars also reads inf and nan, and a double such as 1e39 is beyond a float; these are
    // refused here.
    return std::isfinite(value);
}

// A month part: its number, else its English name.
bool ReadMonth(const std::string& part, int& month)
{
    if (ReadWhole(part, month))
        return true;
    for (int i = 0; i < 12; ++i)
        if (part == kMonthNames[i]) {
            month = i + 1;
            return true;
        }
    return false;
}

std::string Quote(std::string_view text)
{
    const std::string cut = CutToCp950Length(text, kQuotedBytes);
    return "「" + cut + (cut.size() < text.size() ? "…" : "") + "」";
}

}  // namespace

// Counts the fields before the date: none in a text of one security, the code in a text of many,
// the code and the name with bStkName.
size_t CHisTextParser::DateField() const
{
    if (!m_format.bMultiStk)
        return 0;
    return m_format.bStkName ? 2 : 1;
}

// The flags are set before the line is judged, so a first line that is then refused still decides
// for the file. A ':' in the date field wins over one in the next field.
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

// The date field without a time inside it (whose hour is the two characters before the ':').
std::string CHisTextParser::DateText(const std::string& field) const
{
    const size_t colon = m_bTimeInDate ? field.find(':') : std::string::npos;
    if (colon == std::string::npos)
        return field;
    // In "2024/01/05 09:30" the colon is at 13, so the first 11 characters are kept and trimmed to
    // "2024/01/05". With a one-digit hour the second character cut is the blank before it.
    return std::string(Trimmed(std::string_view(field).substr(0, colon < 2 ? 0 : colon - 2)));
}

std::string CHisTextParser::ReadDate(const std::string& field, int& year, int& month, int& day) const
{
    const std::string text = DateText(field);
    const std::string unreadable = "日期" + Quote(text) + "無法識別";
    if (m_format.nDateFormat == kDateFormatNumber) {
        int v = 0;
        if (!ReadWhole(text, v))
            return unreadable;
        // 20240105 gives 2024, 1 and 5; 50105 gives 5, 1 and 5, and FullYear makes the year 2005.
        year = v / 10000;
        month = v / 100 % 100;
        day = v % 100;
    } else {
        std::vector<std::string> parts;
        SplitString(text, parts, m_strDateSeparator);
        // A row holds positions in the split date: row 1 reads 01/05/2024 as 5 January, row 2
        // reads it as 1 May.
        static constexpr size_t kOrder[3][3] = {{0, 1, 2}, {2, 0, 1}, {2, 1, 0}};  // year, month, day
        const size_t* order = kOrder[std::clamp(m_format.nDateFormat, 0, 2)];
        if (parts.size() != 3 || !ReadWhole(parts[order[0]], year) || !ReadMonth(parts[order[1]], month)
            || !ReadWhole(parts[order[2]], day))
            return unreadable;
    }
    year = FullYear(year);
    if (year < kFirstYear || year > kLastYear)
        return FormatStdString("年份%d不在%d至%d之間", year, kFirstYear, kLastYear);
    if (!IsCalendarDay(year, month, day))
        return "日期" + Quote(text) + "不是有效的日期";
    return {};
}

std::string CHisTextParser::ReadTime(const std::vector<std::string>& fields, size_t p, int& hour, int& minute) const
{
    if (m_nKind >= kFirstDayKind)
        return {};
    std::vector<std::string> pieces;
    if (m_bTimeInDate)
        SplitString(fields[p], pieces, ":");
    else if (m_bTimeInNext && p + 1 < fields.size())
        SplitString(fields[p + 1], pieces, ":");
    if (pieces.size() < 2)
        return {};
    const std::string& first = pieces[0];
    // The first piece still holds the date, as in "2024/01/05 09", so its last two characters are
    // the hour. Pieces after the minutes, such as seconds, are ignored.
    const std::string hourText = m_bTimeInDate && first.size() > 2 ? first.substr(first.size() - 2) : first;
    if (!ReadWhole(hourText, hour) || !ReadWhole(pieces[1], minute) || hour > 23 || minute > 59)
        return "時間" + Quote(std::string(Trimmed(hourText)) + ":" + pieces[1]) + "不是有效的時間";
    return {};
}

std::string CHisTextParser::ReadValues(const std::vector<std::string>& fields, size_t p, tagHISDATA& bar) const
{
    const size_t first = p + (m_bTimeInNext ? 2 : 1);
    float* values[kMaxValues] = {&bar.fOpen, &bar.fHigh, &bar.fLow, &bar.fClose, &bar.fVolume, &bar.fAmount};
    // A line may end early: values without a field stay 0, as ReadBar cleared the bar, and fields
    // after the sixth value are ignored.
    for (size_t j = 0; j < kMaxValues && first + j < fields.size(); ++j)
        if (!ReadNumber(fields[first + j], *values[j]))
            return kValueNames[j] + Quote(fields[first + j]) + "不是數字";
    // A text with a close alone, say 0, 0, 0, 12.5, becomes a bar with all four prices 12.5.
    if (bar.fOpen == 0 && bar.fHigh == 0 && bar.fLow == 0 && bar.fClose != 0)
        bar.fOpen = bar.fHigh = bar.fLow = bar.fClose;
    // Widens the range to hold open and close: open 10, high 9, low 11, close 10.5 become high
    // 10.5 and low 10.
    bar.fHigh = std::max({bar.fHigh, bar.fOpen, bar.fClose});
    bar.fLow = std::min({bar.fLow, bar.fOpen, bar.fClose});
    bar.fHigh = std::max(bar.fHigh, bar.fLow);
    return bar.fClose >= FLT_MIN ? std::string() : "收盤價不是正數";
}

std::string CHisTextParser::ReadBar(const std::vector<std::string>& fields, tagHISDATA& bar)
{
    const size_t p = DateField();
    if (p >= fields.size())
        return "欄位不足";
    if (!m_bDetected)
        Detect(fields, p);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    std::string why = ReadDate(fields[p], year, month, day);
    if (why.empty())
        why = ReadTime(fields, p, hour, minute);
    if (!why.empty())
        return why;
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
        return "日期" + Quote(DateText(fields[p])) + "早於可存放的第一天";
    return ReadValues(fields, p, bar);
}

int CHisTextParser::ParseHisTextLine(const std::vector<std::string>& fields, tagHISDATA& bar, std::string* reason)
{
    const std::string why = ReadBar(fields, bar);
    if (reason)
        *reason = why;
    return why.empty() ? 1 : 0;
}
