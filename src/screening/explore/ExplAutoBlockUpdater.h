// CExplAutoBlockUpdater: the block tree's way to refill automatic blocks: the blocks it queues
// are handed to the screening window, opened for them, which updates them one after the other.
// Busy while the window runs a search or an update. User-interface thread only.
#pragma once

#include <vector>

#include "BaseObject/AutoBlockUpdater.h"

class CExplAutoBlockUpdater : public CAutoBlockUpdater {
public:
    DWORD GetAutoUpdateFlags(const CStkBlock& block) const override;
    bool HasCondition(const CStkBlock& block) const override;
    bool IsBusy() const override;
    void Queue(CStkBlock* block) override;
    void StartAutoBlockUpdate() override;

private:
    std::vector<CStkBlock*> m_queued;
};
