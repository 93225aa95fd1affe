#include "net/RequestItem.h"

#include <cstring>
#include <new>

#include "net/InetFrame.h"
#include "platform/base/Clock.h"

bool CRequestItem::Record(const BYTE* pRequest, int nLength, const CClientSocket* pSocket)
{
    tagInetRequest head;
    std::memcpy(&head, pRequest, sizeof head);
    const int count = (nLength - kInetRequestSize) / static_cast<int>(sizeof(tagInetStockItem)) + 1;
    if (count > m_nItemCapacity) {
        std::unique_ptr<tagInetStockItem[]> pItems(new (std::nothrow) tagInetStockItem[static_cast<std::size_t>(count)]);
        if (pItems == nullptr)
            return false;
        m_pItems = std::move(pItems);
        m_nItemCapacity = count;
    }
    std::memcpy(m_pItems.get(), pRequest + offsetof(tagInetRequest, item), sizeof(tagInetStockItem) * static_cast<std::size_t>(count));
    m_nItemCount = count;
    m_tSentAt = Time32Now();
    m_wCode = head.wCode;
    m_nSequence = head.wSequence;
    m_nCount = head.nCount;
    m_pSocket = pSocket;
    return true;
}
