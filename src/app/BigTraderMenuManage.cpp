#include "app/BigTraderMenuManage.h"

void CBigTraderMenuManage::SetEntry(int id, const std::string& text)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_entries[id] = text;
}

void CBigTraderMenuManage::Clear()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_entries.clear();
}

int CBigTraderMenuManage::HasEntryValue(int id, const std::string& text) const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_entries.find(id);
    return found != m_entries.end() && found->second == text ? 1 : 0;
}

CBigTraderMenuManage& GetBigTraderMenuManage()
{
    static CBigTraderMenuManage table;
    return table;
}
