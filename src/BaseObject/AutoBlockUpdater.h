// CAutoBlockUpdater: how the block tree has screening refill automatic blocks (blocks whose
// members a screening condition finds). Screening installs the program's updater
// (CProgramObject<CAutoBlockUpdater>); while none is installed the update commands stay grey.
// User-interface thread only.
#pragma once

#include "foundation/ProgramObject.h"
#include "platform/base/WinTypes.h"

class CStkBlock;

class CAutoBlockUpdater {
public:
    virtual ~CAutoBlockUpdater() = default;

    // The block's automatic-update flags; 0 for a block no condition refills.
    virtual DWORD GetAutoUpdateFlags(const CStkBlock& block) const = 0;
    virtual bool HasCondition(const CStkBlock& block) const = 0;
    // The screening window is running a search or an update: nothing may be queued.
    virtual bool IsBusy() const = 0;
    virtual void Queue(CStkBlock* block) = 0;
    // Shows the screening window (its advanced part folded) and updates the queued blocks.
    virtual void StartAutoBlockUpdate() = 0;

    static CAutoBlockUpdater* Get() { return CProgramObject<CAutoBlockUpdater>::Get(); }
};
