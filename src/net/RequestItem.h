// CRequestItem: one request the quote server has not answered yet, as it was sent: when, its
// code, sequence and count, and its security items. Remembers the socket it went out on.
#pragma once

#include <cstdint>
#include <memory>

#include "net/InetStockItem.h"

class CClientSocket;

class CRequestItem {
public:
    CRequestItem() = default;
    virtual ~CRequestItem() = default;
    CRequestItem(const CRequestItem&) = delete;
    CRequestItem& operator=(const CRequestItem&) = delete;

    // Takes a request body of nLength bytes (at least 13): its (nLength - 13) / 7 + 1 items
    // from offset 6. False, keeping what it held, when there is no memory for them.
    bool Record(const BYTE* pRequest, int nLength, const CClientSocket* pSocket);

    tagInetStockItem* GetItem(int nIndex) { return &m_pItems[static_cast<std::size_t>(nIndex)]; }
    int GetItemCount() const { return m_nItemCount; }

    std::int64_t m_tSentAt = 0;  // seconds
    WORD m_wCode = 0;
    // -1 matches no reply.
    int m_nSequence = -1;
    std::int16_t m_nCount = 0;
    int m_nItemCapacity = 0;
    const CClientSocket* m_pSocket = nullptr;

private:
    std::unique_ptr<tagInetStockItem[]> m_pItems;
    int m_nItemCount = 0;
};
