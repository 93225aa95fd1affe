// CFncDrawArray: the drawing and order records of a runner, with the number the last run used
// (records 0 .. GetUsedCount() - 1 belong to it; the rest are kept for reuse). Owns its records;
// not thread-safe.
#pragma once

#include "Wfl/FncDrawItem.h"
#include "foundation/BaseArray.h"

class CFncDrawArray : public CBaseArray {
public:
    CFncDrawItem* GetItem(int i) const { return static_cast<CFncDrawItem*>(GetAt(i)); }
    // The record of the run's next drawing call: a new one, or the next kept one reset.
    CFncDrawItem& NextItem();
    // A new run: every record loses its values and text, and none is used yet.
    void BeginRun();
    int GetUsedCount() const { return m_nUsed; }

private:
    int m_nUsed = 0;
};
