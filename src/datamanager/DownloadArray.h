// CDownloadArray: the after-hours download list, in the order the user added the packages; a
// file name is listed once. Owns its items. User-interface thread only.
#pragma once

#include <string>

#include "datamanager/DownloadItem.h"
#include "foundation/BaseArray.h"

class CDownloadArray : public CBaseArray {
public:
    CDownloadArray() = default;
    ~CDownloadArray() override = default;

    CDownloadItem* GetItem(int index) const { return static_cast<CDownloadItem*>(GetAt(index)); }
    // The index; -1, the item deleted, when its file name is listed already (case-sensitive).
    int Add(CDownloadItem* item);
    int Find(const std::string& fileName) const;

    int m_nCurrent = -1;
    std::string m_strBaseAddress;
    int m_nFlags = 0;
};
