// CLunarDayTable: the lunar calendar of consecutive days from a base time, one record per day.
// The market analysis tools load it; the formula engine reads it through the table installed
// with SetLunarDayTable. Immutable once built, so any thread may read it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/Clock.h"

#pragma pack(push, 1)
// One day of the lunar-date table (6 bytes).
struct tagLUNAR_DAY {
    std::uint16_t wYear;       // lunar year
    std::uint8_t byMonth;      // lunar month
    std::uint8_t byDay;        // lunar day
    std::uint8_t byReserved;
    std::uint8_t bySolarTerm;  // 1..24 on the day a solar term falls, else 0
};
#pragma pack(pop)
static_assert(sizeof(tagLUNAR_DAY) == 6);
static_assert(offsetof(tagLUNAR_DAY, byMonth) == 2 && offsetof(tagLUNAR_DAY, bySolarTerm) == 5);

class CLunarDayTable {
public:
    CLunarDayTable(time32_t baseTime, std::vector<tagLUNAR_DAY> days);

    time32_t GetBaseTime() const { return m_tBase; }
    int GetDayCount() const { return static_cast<int>(m_Days.size()); }
    // (t - base) / 86400, clamped to the table; -1 for an empty table.
    int GetDayIndex(time32_t t) const;
    // The record of a time (clamped as GetDayIndex), or null for an empty table.
    const tagLUNAR_DAY* GetDayRecord(time32_t t) const;
    const tagLUNAR_DAY* GetRecordAt(int index) const;

private:
    time32_t m_tBase;
    std::vector<tagLUNAR_DAY> m_Days;
};

// The table the engine reads; null (the start) means not loaded, and the calendar functions
// then give no value. Safe from any thread.
void SetLunarDayTable(std::shared_ptr<const CLunarDayTable> table);
std::shared_ptr<const CLunarDayTable> GetLunarDayTable();
