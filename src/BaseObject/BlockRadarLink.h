// CBlockRadarLink: what a block asks of the movement radar about the blocks it monitors, so that
// members of monitored blocks carry STK_FLAG_RADAR_BLOCK. The radar installs one for the run;
// without one no block is monitored. Called on the user-interface thread.
#pragma once

#include "BaseObject/StkArray.h"

class CStkBlock;

class CBlockRadarLink {
public:
    virtual ~CBlockRadarLink() = default;
    virtual bool IsBlockMonitored(const CStkBlock* block) const = 0;
    // Whether any monitored block still holds the security.
    virtual bool IsStockMonitored(const StkHandle& stk) const = 0;
};

// Null until one is set; the caller keeps it alive while it is set.
CBlockRadarLink* GetBlockRadarLink();
void SetBlockRadarLink(CBlockRadarLink* link);
