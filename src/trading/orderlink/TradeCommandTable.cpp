#include "trading/orderlink/TradeCommandTable.h"

#include <algorithm>

#include "platform/sys/SingleLock.h"

int CTradeCommandTable::GetSize() const
{
    CSingleLock lock(&m_lock, TRUE);
    return static_cast<int>(m_rows.size());
}

bool CTradeCommandTable::GetRow(int row, CTradeCommand& command) const
{
    CSingleLock lock(&m_lock, TRUE);
    if (row < 0 || static_cast<size_t>(row) >= m_rows.size())
        return false;
    command = m_rows[static_cast<size_t>(row)];
    return true;
}

int CTradeCommandTable::Add(const CTradeCommand& command)
{
    CSingleLock lock(&m_lock, TRUE);
    m_rows.push_back(command);
    return static_cast<int>(m_rows.size()) - 1;
}

bool CTradeCommandTable::Update(const CTradeCommand& command)
{
    CSingleLock lock(&m_lock, TRUE);
    auto row = std::find_if(m_rows.begin(), m_rows.end(),
                            [&](const CTradeCommand& shown) { return shown.idx == command.idx; });
    if (row == m_rows.end())
        return false;
    *row = command;
    return true;
}
