/*
 * Turns a time into an index by subtracting local calendar day numbers rather than dividing
 * seconds, so a day of 23 or 25 hours still counts as one. The time lookups all go through
 * DayOffset and differ in how they treat a time outside the table. One shared table is swapped and
 * read under a lock.
 */
#include "Wfl/LunarDayTable.h"

#include <ctime>
#include <mutex>
#include <utility>

namespace {

// Days since 1970-01-01 of a local date (proleptic Gregorian).
int DayNumberOf(const std::tm& tm)
{
    const int y = tm.tm_year + 1900 - (tm.tm_mon < 2 ? 1 : 0);
    const int era = y / 400;
    const int yearOfEra = y - era * 400;
    const int m = tm.tm_mon + 1;
    // Months count from March, so a leap day ends the year: 1 April gives (153 + 2) / 5 = 31 days
    // before it.
    const int dayOfYear = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + tm.tm_mday - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// The local day number of t; below every table's base for a time that does not convert.
int LocalDayNumber(time32_t t)
{
    std::tm tm{};
    return LocalTime32(t, &tm) ? DayNumberOf(tm) : -1;
}

std::mutex g_TableLock;
std::shared_ptr<const CLunarDayTable> g_spTable;

}  // namespace

CLunarDayTable::CLunarDayTable(time32_t baseTime, std::vector<tagLUNAR_DAY> days)
    : m_tBase(baseTime), m_nBaseDay(LocalDayNumber(baseTime)), m_Days(std::move(days))
{
}

long long CLunarDayTable::DayOffset(time32_t t) const
{
    return t < m_tBase ? -1 : LocalDayNumber(t) - m_nBaseDay;
}

int CLunarDayTable::GetDayIndex(time32_t t) const
{
    if (m_Days.empty())
        return -1;
    const long long index = DayOffset(t);
    // A time before the base reads as the first day, so a caller that has to know asks HasDay.
    if (index < 0)
        return 0;
    const long long last = static_cast<long long>(m_Days.size()) - 1;
    return static_cast<int>(index > last ? last : index);
}

bool CLunarDayTable::HasDay(time32_t t) const
{
    const long long index = DayOffset(t);
    return index >= 0 && index < static_cast<long long>(m_Days.size());
}

const tagLUNAR_DAY* CLunarDayTable::GetDayRecord(time32_t t) const
{
    return GetRecordAt(GetDayIndex(t));
}

const tagLUNAR_DAY* CLunarDayTable::GetRecordAt(int index) const
{
    if (index < 0 || index >= GetDayCount())
        return nullptr;
    return &m_Days[static_cast<std::size_t>(index)];
}

void SetLunarDayTable(std::shared_ptr<const CLunarDayTable> table)
{
    std::lock_guard<std::mutex> lock(g_TableLock);
    // A reader that already took the former table keeps it alive through its own pointer.
    g_spTable = std::move(table);
}

std::shared_ptr<const CLunarDayTable> GetLunarDayTable()
{
    std::lock_guard<std::mutex> lock(g_TableLock);
    return g_spTable;
}
