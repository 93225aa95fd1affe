// CLunarDayTable: the lunar calendar of consecutive days from a base time, one record per day.
// The market analysis tools load it; the formula engine and the chart date axis read it
// through the table installed with SetLunarDayTable. Immutable once built, so any thread may
// read it. Day i is the local calendar day i days after the base's, whatever the clock did.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/Clock.h"

#pragma pack(push, 1)
// One day of the lunar-date table (6 bytes, the record of lunar.dat).
struct tagLUNAR_DAY {
    std::int16_t nYear;        // lunar year
    std::uint8_t nMonth;       // lunar month 1..12; a leap month has the number it repeats
    std::uint8_t nDay;         // lunar day 1..30
    std::uint8_t nWeekDay;     // of the Gregorian date: 1 Sunday .. 7 Saturday
    std::uint8_t nSolarTerm;   // 1..24 on the day a solar term falls, else 0
};
#pragma pack(pop)
static_assert(sizeof(tagLUNAR_DAY) == 6);
static_assert(offsetof(tagLUNAR_DAY, nMonth) == 2 && offsetof(tagLUNAR_DAY, nDay) == 3);
static_assert(offsetof(tagLUNAR_DAY, nWeekDay) == 4 && offsetof(tagLUNAR_DAY, nSolarTerm) == 5);

class CLunarDayTable {
public:
    CLunarDayTable(time32_t baseTime, std::vector<tagLUNAR_DAY> days);

    time32_t GetBaseTime() const { return m_tBase; }
    int GetDayCount() const { return static_cast<int>(m_Days.size()); }
    // Calendar days from the base's local date to t's, clamped to the table; -1 for an empty
    // table.
    int GetDayIndex(time32_t t) const;
    // Whether the day of t is one of the table's.
    bool HasDay(time32_t t) const;
    // The record of a time (clamped as GetDayIndex), or null for an empty table.
    const tagLUNAR_DAY* GetDayRecord(time32_t t) const;
    const tagLUNAR_DAY* GetRecordAt(int index) const;

private:
    long long DayOffset(time32_t t) const;

    time32_t m_tBase;
    int m_nBaseDay;  // day number of the base's local date
    std::vector<tagLUNAR_DAY> m_Days;
};

// The table the engine reads; null (the start) means not loaded, and the calendar functions
// then give no value. Safe from any thread.
void SetLunarDayTable(std::shared_ptr<const CLunarDayTable> table);
std::shared_ptr<const CLunarDayTable> GetLunarDayTable();
