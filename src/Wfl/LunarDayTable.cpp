#include "Wfl/LunarDayTable.h"

#include <mutex>
#include <utility>

namespace {

constexpr int kSecondsPerDay = 86400;

std::mutex g_TableLock;
std::shared_ptr<const CLunarDayTable> g_spTable;

}  // namespace

CLunarDayTable::CLunarDayTable(time32_t baseTime, std::vector<tagLUNAR_DAY> days)
    : m_tBase(baseTime), m_Days(std::move(days))
{
}

int CLunarDayTable::GetDayIndex(time32_t t) const
{
    if (m_Days.empty())
        return -1;
    const long long index = (static_cast<long long>(t) - m_tBase) / kSecondsPerDay;
    if (index < 0)
        return 0;
    const long long last = static_cast<long long>(m_Days.size()) - 1;
    return static_cast<int>(index > last ? last : index);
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
    g_spTable = std::move(table);
}

std::shared_ptr<const CLunarDayTable> GetLunarDayTable()
{
    std::lock_guard<std::mutex> lock(g_TableLock);
    return g_spTable;
}
