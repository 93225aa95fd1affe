// CBrowseGridHost: what the browse grid needs of the window that hosts it: the owner its cells
// are made with, the switch to another entry of the paging list, the driver requests of a page
// and a device context for painting cells at once. The chart view is the program's host;
// tests and the benchmark bring their own. User-interface thread.
#pragma once

#include "BaseObject/StkArray.h"

class CChartOwner;
class CDC;
struct tagDRV_BATCH_LIST;
struct tagDRV_MIXED_LIST;

class CBrowseGridHost {
public:
    virtual ~CBrowseGridHost() = default;

    virtual CChartOwner* GetCellOwner() = 0;
    // The host shows entry nIndex of the paging list; the grid's PlaceStock follows.
    virtual void ShowGridStock(int nIndex) = 0;
    // The host's own data request (posted to itself) of a kind for a security.
    virtual void PostGridRequest(const StkHandle& stk, int nKind) = 0;
    // One driver request for a page's securities, and one with a kind per entry.
    virtual void RequestGridBatch(const tagDRV_BATCH_LIST& list) = 0;
    virtual void RequestGridList(const tagDRV_MIXED_LIST& list) = 0;
    // A context on the grid's window for painting at once; null while nothing is shown.
    virtual CDC* GetGridDC() = 0;
    virtual void ReleaseGridDC(CDC* pDC) = 0;
};
