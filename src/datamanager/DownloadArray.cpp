#include "datamanager/DownloadArray.h"

int CDownloadArray::Add(CDownloadItem* item)
{
    if (item == nullptr) return -1;
    if (Find(item->m_strFileName) >= 0) {
        delete item;
        return -1;
    }
    return CBaseArray::Add(item);
}

int CDownloadArray::Find(const std::string& fileName) const
{
    for (int i = 0; i < GetSize(); ++i)
        if (GetItem(i)->m_strFileName == fileName) return i;
    return -1;
}
