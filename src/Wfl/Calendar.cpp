/*
 * Turns dates into lunar fields and stem-branch numbers, and numbers into names and five-element
 * codes. Date numbers have the form (year - 1900) x 10000 + month x 100 + day; LocalTimeOfDate and
 * DateNumberOf convert between them and 32-bit times, which the lunar-day table is searched with.
 * GetSolarTermDate walks that table, and GetGanZhiIndex uses it to find where a year or month
 * starts. The rest is lookup in constant tables whose row order carries meaning, so rows must not
 * be reordered. The one shared variable is an atomic flag; GetGanZhiIndex takes the same choice as
 * an argument and does not read it.
 */
#include "Wfl/Calendar.h"

#include <atomic>
#include <cstddef>
#include <ctime>

#include "Wfl/LunarConvert.h"

namespace {

constexpr const char* kStems[10] = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
constexpr const char* kBranches[12] = {"子", "丑", "寅", "卯", "辰", "巳",
                                       "午", "未", "申", "酉", "戌", "亥"};
constexpr const char* kAnimals[12] = {"鼠", "牛", "虎", "免", "龍", "蛇",
                                      "馬", "羊", "猴", "雞", "狗", "豬"};
// Upper and lower trigram both count in the order 乾 兌 離 震 巽 坎 艮 坤. Index 40 = 5 x 8 + 0 is 坎 over
// 乾, 水天需.
constexpr const char* kHexagrams[64] = {
    "干為天", "天澤履", "天火同人", "天雷無妄", "天風姤", "天水訟", "天山遁", "天地否",
    "澤天夬", "兌為澤", "澤火革", "澤雷隨", "澤風大過", "澤水困", "澤山鹹", "澤地萃",
    "火天大有", "火澤睽", "離為火", "火雷噬嗑", "火風鼎", "火水未濟", "火山旅", "火地晉",
    "雷天大壯", "雷澤歸妹", "雷火豐", "震為雷", "雷風恆", "雷水解", "雷山小過", "雷地豫",
    "風天小畜", "風澤中孚", "風火家人", "風雷益", "巽為風", "風水渙", "風山漸", "風地觀",
    "水天需", "水澤節", "水火既濟", "水雷屯", "水風井", "坎為水", "水山蹇", "水地比",
    "山天大畜", "山澤損", "山火賁", "山雷頤", "山風蠱", "山水蒙", "艮為山", "山地剝",
    "地天泰", "地澤臨", "地火明夷", "地雷復", "地風升", "地水師", "地山謙", "坤為地"};
// Two terms fall in each calendar month, beginning in January; GetSolarTermDate relies on this to
// choose its starting month.
constexpr const char* kSolarTerms[24] = {
    "小寒", "大寒", "立春", "雨水", "驚蟄", "春分", "清明", "谷雨", "立夏", "小滿", "芒種", "夏至",
    "小暑", "大暑", "立秋", "處暑", "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至"};
constexpr const char* kMonthChars[10] = {"正", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
constexpr const char* kDayPrefixes[4] = {"初", "十", "廿", "三"};
constexpr const char* kDigits[10] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};

// Element codes follow the generating cycle, in which each element generates the next and 4 leads
// back to 0. GetWuXingRelation depends on this order.
constexpr int kStemElement[10] = {2, 2, 3, 3, 4, 4, 0, 0, 1, 1};
constexpr int kBranchElement[12] = {1, 4, 2, 2, 4, 3, 3, 4, 0, 0, 4, 1};
constexpr int kTrigramElement[8] = {0, 0, 3, 2, 2, 1, 4, 4};
// Each row holds the five elements once, so within a season no two strengths share an element.
constexpr int kSeasonElement[5][5] = {
    {4, 0, 1, 3, 2}, {0, 1, 2, 4, 3}, {2, 3, 4, 1, 0}, {3, 4, 0, 2, 1}, {1, 2, 3, 0, 4}};

struct tagPAIR {
    int a;
    int b;
};
// Pairs of branch numbers 0..11. Clash and harm pairs stand here in one order and are searched in
// both.
constexpr tagPAIR kClashPairs[] = {{0, 6}, {2, 8}, {3, 9}, {5, 11}, {1, 7}, {4, 10}};
constexpr tagPAIR kHarmPairs[] = {{0, 7}, {1, 6}, {2, 5}, {3, 4}, {8, 11}, {9, 10}};
// Punishment has a direction and is searched as written, so a mutual pair such as 0 and 3 needs
// two entries.
constexpr tagPAIR kPunishPairs[] = {{2, 5}, {5, 8}, {8, 2}, {0, 3}, {3, 0}, {1, 7},
                                    {7, 10}, {10, 1}, {4, 4}, {6, 6}, {9, 9}, {11, 11}};
// The row number is the resulting element: {4, 9} in row 0 gives metal. The sixth pair gives earth
// like the fifth.
constexpr tagPAIR kSixCombinations[] = {{4, 9}, {5, 8}, {2, 11}, {3, 10}, {0, 1}, {6, 7}};
// The row number is the element here too; -1 fills the fourth place of a group of three.
constexpr int kMultiCombinations[5][4] = {
    {5, 9, 1, -1}, {8, 0, 4, -1}, {11, 3, 7, -1}, {2, 6, 10, -1}, {1, 4, 7, 10}};

constexpr int kSecondsPerDay = 86400;
// Has the form of an ordinary date number, 1 January 2000, so callers must compare with it to
// notice a failure.
constexpr int kUnconvertedDate = 1000101;

std::atomic<bool> g_bGanZhiAtSolarTerms{false};

// The % operator keeps the sign of a, so -1 % 12 is -1; this gives 11. m must be positive.
int FloorMod(int a, int m)
{
    const int r = a % m;
    return r < 0 ? r + m : r;
}

template <std::size_t N>
bool HasPair(const tagPAIR (&pairs)[N], int a, int b, bool eitherOrder)
{
    for (const tagPAIR& p : pairs) {
        if ((p.a == a && p.b == b) || (eitherOrder && p.a == b && p.b == a))
            return true;
    }
    return false;
}

// Local time of a date number at the given hour; -1 when it does not convert.
time32_t LocalTimeOfDate(int date, int hour)
{
    std::tm tm = {};
    // The year part of a date number already counts from 1900, as tm_year does.
    tm.tm_year = date / 10000;
    tm.tm_mon = (date / 100) % 100 - 1;
    tm.tm_mday = date % 100;
    tm.tm_hour = hour;
    // -1 lets the C library find out whether summer time applies on that date.
    tm.tm_isdst = -1;
    return MkTime32(&tm);
}

int DateNumberOf(time32_t t)
{
    std::tm tm = {};
    if (!LocalTime32(t, &tm))
        return kUnconvertedDate;
    return tm.tm_year * 10000 + (tm.tm_mon + 1) * 100 + tm.tm_mday;
}

template <typename Field>
int DayField(const CLunarDayTable& table, time32_t t, Field tagLUNAR_DAY::*field)
{
    const tagLUNAR_DAY* day = table.GetDayRecord(t);
    return day != nullptr ? day->*field : 0;
}

// The stem-branch year counted from the solar term 立春.
int SolarYear(const CLunarDayTable& table, int date)
{
    // Days before term 3 still belong to the previous year: 3 February 2024 gives 2023 and 4
    // February gives 2024.
    const int year = date / 10000;
    return year + 1900 - (date < GetSolarTermDate(table, year, 3) ? 1 : 0);
}

}  // namespace

void SetGanZhiAtSolarTerms(bool on) { g_bGanZhiAtSolarTerms = on; }
bool IsGanZhiAtSolarTerms() { return g_bGanZhiAtSolarTerms; }

int GetLunarYear(const CLunarDayTable& table, time32_t t) { return DayField(table, t, &tagLUNAR_DAY::nYear); }
int GetLunarMonth(const CLunarDayTable& table, time32_t t) { return DayField(table, t, &tagLUNAR_DAY::nMonth); }
int GetLunarDay(const CLunarDayTable& table, time32_t t) { return DayField(table, t, &tagLUNAR_DAY::nDay); }
int GetSolarTermOfDay(const CLunarDayTable& table, time32_t t)
{
    return DayField(table, t, &tagLUNAR_DAY::nSolarTerm);
}

std::string GetGanZhiName(int index)
{
    // The two cycles run side by side: 40 has stem 0 and branch 4, which is 甲辰.
    if (index < 0 || index >= 60)
        return {};
    return std::string(kStems[index % 10]) + kBranches[index % 12];
}

std::string GetHexagramName(int index)
{
    return index >= 0 && index < 64 ? kHexagrams[index] : std::string();
}

std::string GetSolarTermName(int term)
{
    return term >= 1 && term <= 24 ? kSolarTerms[term - 1] : std::string();
}

std::string FormatGanZhiYear(int year, bool shortForm)
{
    // Year 4 starts a cycle of 60. For 2024 the difference 2020 gives stem 0 and branch 4;
    // FloorMod also covers years before 4.
    const int b = year - 4;
    std::string text = std::string(kStems[FloorMod(b, 10)]) + kBranches[FloorMod(b, 12)];
    if (!shortForm)
        text += std::string(" ") + kAnimals[FloorMod(b, 12)] + "年";
    return text;
}

std::string FormatLunarMonth(int month, bool firstMonth, bool shortForm)
{
    if (month < 1 || month > 12)
        return {};
    if (month >= 11) {
        // The long form of 11 and 12 leaves out 月 and takes two narrow spaces, so it is as wide as
        // the other months with their one wide space.
        const char* name = month == 11 ? "十一" : "十二";
        return shortForm ? std::string(name) : std::string("  ") + name;
    }
    const char* name = (month == 1 && !firstMonth) ? "一" : kMonthChars[month - 1];
    return shortForm ? std::string(name) : std::string("　") + name + "月";
}

std::string FormatLunarDay(int day)
{
    if (day < 1 || day > 30)
        return {};
    // The general rule below would give 十十 for 20 and 廿十 for 30.
    if (day == 20)
        return "二十";
    if (day == 30)
        return "三十";
    return std::string(kDayPrefixes[(day - 1) / 10]) + kDigits[(day - 1) % 10];
}

int GetSolarTermDate(const CLunarDayTable& table, int year, int term)
{
    if (term < 1 || term > 24 || table.GetDayCount() == 0)
        return kUnconvertedDate;
    const int month = (term - 1) / 2 + 1;
    const time32_t start = LocalTimeOfDate(year * 10000 + month * 100 + 1, 0);
    if (start < 0)
        return kUnconvertedDate;
    int index = table.GetDayIndex(start);
    const int last = table.GetDayCount() - 1;
    // Searches day by day from the first of the month for the term. The bound keeps the index
    // inside the table.
    while (index < last && table.GetRecordAt(index)->nSolarTerm != term)
        ++index;
    // Computed in 64 bits, because an index above 24855 days times 86400 no longer fits in an int.
    const long long t = static_cast<long long>(table.GetBaseTime())
                        + static_cast<long long>(index) * kSecondsPerDay;
    if (t < 0 || t > 0x7FFFFFFFLL)
        return kUnconvertedDate;
    return DateNumberOf(static_cast<time32_t>(t));
}

int GetGanZhiIndex(const CLunarDayTable& table, bool atSolarTerms, int date, int time, int kind)
{
    const int hour = (time / 10000) % 23;
    const time32_t t = LocalTimeOfDate(date, hour);
    const tagLUNAR_DAY* day = t < 0 ? nullptr : table.GetDayRecord(t);
    if (day == nullptr)
        return -1;
    // Day pillars run on unbroken from 辛巳 (17) on 1970-01-01, whatever day the table starts on.
    const int dayPillar = FloorMod(DaysBetween(date / 10000 + 1900, (date / 100) % 100, date % 100, 1970, 1, 1) + 17, 60);
    switch (kind) {
    case 0:
        // 1924 begins a cycle, so 2024 gives index 40.
        return FloorMod((atSolarTerms ? SolarYear(table, date) : day->nYear) - 1924, 60);
    case 1: {
        // Month pillars repeat after five years of 12 months. The first month has branch 2, so the
        // first month of 2024 gives 0 x 12 + 1 + 1 = 2.
        if (!atSolarTerms)
            return FloorMod(FloorMod(day->nYear - 4, 5) * 12 + day->nMonth + 1, 60);
        int year = date / 10000;
        int p = (date / 100) % 100 - 1;
        // The first solar term of a calendar month opens the new pillar month. On 4 February 2024
        // p becomes 0 and the index 2; a day earlier p is -1, which wraps to month 11 of 2023 and
        // gives index 1.
        p -= date >= GetSolarTermDate(table, year, 2 * p + 1) ? 1 : 2;
        if (p < 0) {
            p += 12;
            --year;
        }
        return FloorMod(FloorMod(year + 1900 - 4, 5) * 12 + p + 2, 60);
    }
    case 2:
        return dayPillar;
    case 3: {
        const int stem = dayPillar % 10;
        // Five day stems times 12 two-hour branches give 60 hour pillars. At 12:00 on a day with
        // stem 1 the index is 12 + 13 / 2 = 18.
        return (stem % 5) * 12 + FloorMod(hour + 1, 24) / 2;
    }
    default:
        return -1;
    }
}

int GetWuXing(int code, int kind)
{
    switch (kind) {
    case 0: return code >= 0 && code < 10 ? kStemElement[code] : 0;
    case 1: return code >= 0 && code < 12 ? kBranchElement[code] : 0;
    case 2: return code >= 1 && code <= 8 ? kTrigramElement[code - 1] : 0;
    default: return 0;
    }
}

// Compares the places of two elements, 0..4, in the generating cycle, where the +5 carries over
// the wrap: earth 4 and metal 0 are one step apart and give 1. Two steps mean overcoming.
int GetWuXingRelation(int a, int b)
{
    if (a == b)
        return 0;
    if (b - a == 1 || b + 5 - a == 1)
        return 1;
    if (b - a == 2 || b + 5 - a == 2)
        return 2;
    if (a - b == 2 || a + 5 - b == 2)
        return 3;
    return 4;
}

// Named pairs are tested before the elements and win: 0 and 6 are a clash, though their elements
// alone would give 2.
int GetBranchRelation(int a, int b)
{
    if (HasPair(kClashPairs, a, b, true))
        return 3;
    if (HasPair(kHarmPairs, a, b, true))
        return 4;
    if (HasPair(kPunishPairs, a, b, false))
        return 5;
    const int relation = GetWuXingRelation(GetWuXing(a, 1), GetWuXing(b, 1));
    // Element results 3 and 4 are dropped, since those numbers mean clash and harm here. Branches
    // 9 and 0 thus give 1, while 0 and 9 give 0.
    if (relation == 1 || relation == 2)
        return relation;
    if (a - b == 6 || a - b == -6)
        return 3;
    return 0;
}

int GetBranchCombination(int a, int b, int c, int d)
{
    // A negative c asks for a pair, which matches in either order, and d is ignored. Groups of
    // three or four must match their row exactly, with d = -1 for three.
    if (c < 0) {
        for (int pass = 0; pass < 2; ++pass) {
            for (int i = 0; i < 6; ++i) {
                const tagPAIR& p = kSixCombinations[i];
                if ((pass == 0 && p.a == a && p.b == b) || (pass == 1 && p.a == b && p.b == a))
                    return i < 5 ? i : 4;
            }
        }
        return -1;
    }
    for (int i = 0; i < 5; ++i) {
        const int* e = kMultiCombinations[i];
        if (e[0] == a && e[1] == b && e[2] == c && e[3] == d)
            return i;
    }
    return -1;
}

int GetWuXingBySeason(int season, int strength)
{
    if (season < 0 || season > 4 || strength < 0 || strength > 4)
        return 0;
    return kSeasonElement[season][strength];
}

int GetBranchOfStage(int element, int stage)
{
    // Each element starts its twelve stages at its own branch and counts on around the circle:
    // fire at stage 3 gives (3 + 11) % 12 = 2. Invalid input gives 0, which is also a branch
    // number.
    if (stage < 0 || stage > 11)
        return 0;
    switch (element) {
    case 0: return (stage + 2) % 12;
    case 1: case 4: return (stage + 5) % 12;
    case 2: return (stage + 8) % 12;
    case 3: return (stage + 11) % 12;
    default: return 0;
    }
}
